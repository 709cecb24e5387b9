/*
 * Wraps OpenSSL's encodings, digests, ciphers and random source in functions that take and return
 * whole strings. `in` and `out` convert the pointers, and `check` turns a failed call into an
 * Error. Result buffers are sized before each call, since OpenSSL writes through a bare pointer,
 * and are trimmed where the final length is known only afterwards.
 */
#include "core/codec/bytes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/utf8.h"

namespace codec {
namespace {

constexpr std::size_t desBlock = 8;
constexpr std::string_view digitsAndLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// One word of state, so seeding it costs nothing.
using CheapGenerator = std::linear_congruential_engine<std::uint64_t, 6364136223846793005u, 1442695040888963407u, 0>;

// An empty view may carry a null pointer, which some OpenSSL calls take to mean that the argument
// was not given. Such a view gets a valid address instead.
const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void check(bool succeeded, const char* failure) {
    if (!succeeded) throw Error(failure);
}

// Plain ASCII ranges, so unlike isalnum the answer does not depend on the locale.
bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    // The digest fills the buffer exactly: 16 bytes for MD5, 32 for SHA-256.
    std::string result(EVP_MD_get_size(kind), 0);
    check(EVP_Digest(in(bytes), bytes.size(), out(result), nullptr, kind, nullptr), "The digest is not available");
    return result;
}

/// Triple DES under one key three times is single DES, which OpenSSL keeps only in its legacy provider.
std::string des(std::string_view bytes, std::string_view key, std::string_view vector, bool encrypting) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so the lengths must
    // be checked before the call.
    check(key.size() == desBlock && vector.size() == desBlock, "A DES key and vector have 8 bytes each");
    // Fetched on the first call and kept for the life of the process. If the fetch fails this
    // stays null, and the initialisation below fails with it.
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Triple DES encrypts, decrypts and encrypts again; with the same 8 bytes three times over,
    // the first two steps cancel out.
    const std::string keys = fmt::format("{0}{0}{0}", key);
    check(context && EVP_CipherInit_ex2(context.get(), cipher, in(keys), in(vector), encrypting, nullptr),
          "DES is not available");

    // Padding adds 1 to 8 bytes, so one spare block is enough: 8 bytes of plain text become 16,
    // while 5 become 8.
    std::string result(bytes.size() + desBlock, 0);
    int body = 0, tail = 0;
    // The final call handles the padding. When decrypting, it fails if the padding is wrong or the
    // length is not a multiple of 8.
    check(EVP_CipherUpdate(context.get(), out(result), &body, in(bytes), int(bytes.size())) &&
              EVP_CipherFinal_ex(context.get(), out(result) + body, &tail),
          "The cipher text does not decrypt under this key");
    result.resize(body + tail);
    return result;
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Four digits for every three bytes begun, and one more for the NUL that EVP_EncodeBlock
    // writes. For 4 bytes that is 9; the returned length, 8, leaves the NUL out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(out(text), in(bytes), int(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL reads "=" as a zero wherever it stands, so the shape is checked here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
    // Only the one or two final "=" are exempt from the digit test, so one anywhere else is
    // refused. Empty text passes and gives no bytes.
    check(digits.size() % 4 == 0 && std::all_of(digits.begin(), digits.end() - padding, isBase64Digit),
          "The text is not Base64");

    std::string bytes(digits.size() / 4 * 3, 0);
    EVP_DecodeBlock(out(bytes), in(digits), int(digits.size()));
    // Each "=" was decoded as a zero and left a surplus byte at the end: "Zg==" decodes to three
    // bytes, and dropping two leaves "f".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    // The bytes are formatted as unsigned numbers, so 0xff gives "ff" and 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::string md5(std::string_view bytes) { return digest(EVP_md5(), bytes); }

std::string sha256(std::string_view bytes) { return digest(EVP_sha256(), bytes); }

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    std::string result(EVP_MD_get_size(EVP_sha256()), 0);
    check(HMAC(EVP_sha256(), in(key), int(key.size()), in(bytes), bytes.size(), out(result), nullptr),
          "HMAC is not available");
    return result;
}

bool equalSecrets(std::string_view a, std::string_view b) {
    // The length test also keeps the comparison within both buffers. CRYPTO_memcmp takes a time
    // that depends on the length, not on the contents.
    return a.size() == b.size() && CRYPTO_memcmp(in(a), in(b), a.size()) == 0;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, 0);
    // RAND_bytes can also return -1, which would count as true, hence the comparison with 1.
    check(RAND_bytes(out(bytes), int(count)) == 1, "The system's random source failed");
    return bytes;
}

std::string randomText(std::size_t length, std::string_view extra) {
    std::uint32_t seed = 0;
    // Each byte enters at the top and pushes the earlier ones down, so 01 02 03 04 gives
    // 0x04030201.
    for (const unsigned char byte : randomBytes(sizeof seed)) seed = seed >> 8 | std::uint32_t(byte) << 24;
    CheapGenerator generator(seed);

    // Decoded to code points, so a character of several bytes counts as one draw and `length`
    // counts characters, not bytes. A character that occurs twice in the combined alphabet is
    // drawn twice as often. The 62 digits and letters keep the alphabet from being empty.
    const std::u32string alphabet = engine::decodeUtf8(extra).append(digitsAndLetters.begin(), digitsAndLetters.end());
    std::uniform_int_distribution<std::size_t> place(0, alphabet.size() - 1);
    std::u32string text(length, 0);
    for (char32_t& c : text) c = alphabet[place(generator)];
    return engine::encodeUtf8(text);
}

std::string desEncrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
    return des(bytes, key, vector, true);
}

std::string desDecrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
    return des(bytes, key, vector, false);
}

}  // namespace codec
