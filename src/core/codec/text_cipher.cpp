/*
 * Turns plain texts into salted, DES-enciphered Base64 and back for the three formats. Encoding
 * enciphers first, wraps the result and adds the salt last, so decoding has to cut the salt before
 * anything else. The stored and native formats share `seal` and `unseal` and differ in the filler
 * length and the marker, while the language format carries no key and needs the same constant on
 * both sides. Failures are reported in two ways: the first two hand back a `Decoded` with an
 * error, the language format hands back its input.
 */
#include "core/codec/text_cipher.h"

#include "core/codec/bytes.h"
#include "core/codec/unicode.h"

namespace codec {
namespace {

// Encoder and decoder share these lengths, so changing one makes texts already written unreadable.
constexpr std::size_t saltEvery = 8, keyLength = 8, storedFillerLength = 4;

/// Salted Base64 of key, filler, cipher text, filler and vector, all but the cipher text drawn anew.
std::string seal(std::string_view text, std::size_t fillerLength) {
    // Both are kept in variables because they are needed twice, for the cipher and for the
    // envelope that carries them.
    const std::string key = randomText(keyLength), vector = randomText(keyLength);
    return addSalt(
        toBase64(key + randomText(fillerLength) + encryptText(text, key, vector) + randomText(fillerLength) + vector));
}

Decoded unseal(std::string_view sealed, std::size_t fillerLength) {
    // Each step below overwrites `text` only once it has succeeded, so after an error it still
    // holds the outcome of the last good step.
    Decoded result{cutSalt(sealed)};
    try {
        result.text = validUtf8(fromBase64(result.text));
        const std::size_t margin = keyLength + fillerLength;
        // Without this check the subtraction below could wrap around. Stored values need at least
        // 2 * (8 + 4) = 24 bytes, native ones 16; exactly that many leaves an empty cipher text,
        // which `decryptText` refuses.
        if (result.text.size() < 2 * margin) throw Error("The text is too short to hold its key and vector");

        const std::string key = result.text.substr(0, keyLength);
        const std::string vector = result.text.substr(result.text.size() - keyLength);
        result.text = result.text.substr(margin, result.text.size() - 2 * margin);
        result.text = decryptText(result.text, key, vector);
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    return result;
}

std::string_view languageKey(std::string_view constant) { return constant.substr(0, keyLength); }
// Overlaps the key: the constant "0123456789" gives the key "01234567" and the vector "23456789".
std::string_view languageVector(std::string_view constant) { return constant.substr(2, keyLength); }

}  // namespace

std::string addSalt(std::string_view text) {
    // The size is unsigned, so `size() - 1` below would wrap around for an empty text.
    if (text.empty()) return {};
    std::string salted;
    salted.reserve(text.size() + text.size() / saltEvery);
    // The minus one keeps salt from ending the text: 16 characters get one salt character and 17
    // get two.
    for (const char salt : randomText((text.size() - 1) / saltEvery)) {
        salted.append(text.substr(0, saltEvery)) += salt;
        text.remove_prefix(saltEvery);
    }
    return salted.append(text);
}

std::string cutSalt(std::string_view salted) {
    std::string text;
    text.reserve(salted.size());
    // A group is followed by salt only when more than 8 characters are left, which mirrors
    // `addSalt`. Of 17 characters it keeps 8, skips one and appends the last 8.
    for (; salted.size() > saltEvery; salted.remove_prefix(saltEvery + 1)) text += salted.substr(0, saltEvery);
    return text.append(salted);
}

std::string encryptText(std::string_view text, std::string_view key, std::string_view vector) {
    if (text.empty()) throw std::invalid_argument("The string which needs to be encrypted can not be null.");
    return toBase64(desEncrypt(text, key, vector));
}

std::string decryptText(std::string_view cipher, std::string_view key, std::string_view vector) {
    if (cipher.empty()) throw std::invalid_argument("The string which needs to be decrypted can not be null.");
    return validUtf8(desDecrypt(fromBase64(cipher), key, vector));
}

std::string encodeStoredValue(std::string_view value) { return storedMarker + seal(value, storedFillerLength); }

Decoded decodeStoredValue(std::string_view stored) {
    if (!stored.starts_with(storedMarker)) return {std::string(stored)};
    return unseal(stored.substr(1), storedFillerLength);
}

std::string encodeNativeText(std::string_view text) { return seal(text, 0); }

Decoded decodeNativeText(std::string_view encoded) { return unseal(encoded, 0); }

std::string encodeLanguageText(std::string_view text, std::string_view constant) {
    return text.empty() ? "" : addSalt(encryptText(text, languageKey(constant), languageVector(constant)));
}

std::string decodeLanguageText(std::string_view encoded, std::string_view constant) {
    try {
        return decryptText(cutSalt(encoded), languageKey(constant), languageVector(constant));
    } catch (const std::exception&) {
        // The input goes back with its salt still in place. An empty text also ends here, since
        // `decryptText` raises for it.
        return std::string(encoded);
    }
}

}  // namespace codec
