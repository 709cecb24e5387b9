#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// The byte-level formats that the game, the phone's side, the server and the build share. Bytes travel as
/// std::string.
namespace codec {

/// Raised for input that is not what its format promises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The standard alphabet with "=" padding. The reader skips white space and raises Error for anything else.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// Digests are raw bytes.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);
/// Takes as long wherever the two differ; for checking a signature.
bool equalSecrets(std::string_view a, std::string_view b);

/// From the system's cryptographic source.
std::string randomBytes(std::size_t count);
/// Characters drawn evenly from `extra`, the digits and the letters, by a generator that each call seeds with 32 bits
/// of the cryptographic source.
std::string randomText(std::size_t length, std::string_view extra = {});

/// DES in CBC mode with PKCS#7 padding. Key and vector are 8 bytes each. Wrong padding raises Error.
std::string desEncrypt(std::string_view bytes, std::string_view key, std::string_view vector);
std::string desDecrypt(std::string_view bytes, std::string_view key, std::string_view vector);

}  // namespace codec
