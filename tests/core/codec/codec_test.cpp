/*
 * Checks the codecs in two ways: fixed answers made by other tools pin the formats, while round
 * trips and bad input pin the limits. Stored values are layers of cipher, Base64 and salt; answer
 * frames are compressed and then scrambled. The sample, its cipher text and the secret serve
 * several tests, so changing one of them upsets fixed answers and sizes further down.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "core/codec/json.h"
#include "core/codec/text_cipher.h"
#include "core/codec/unicode.h"
#include "core/utils.h"
#include "engine/utf8.h"

// The fixed answers were made with Python's hashlib, hmac and zlib and the openssl command.
namespace {

using namespace codec;

const std::string sample = R"({"userName":"彗星 é","allCoin":-3})";
const std::string sampleCipher = "NV/QqEKNwTjQzQWEC3yL8pr6+Pzjl+UI2d5nv66Vb6Y63Grw+Kdwjg==";
// Its length of 32 matters: the filler test counts rounds of this key.
const std::string secret = "ExampleOnly0123456789abcdefghijk";

TEST(Codec, DigestsMatchTheirKnownAnswers) {
    EXPECT_EQ(toHex(md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toHex(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The signed text is a whole request, in which line breaks and empty lines count like other
    // characters.
    const std::string request =
        "POST\n\nT6dnDdkoyYe4uLwya7et2Q==\napplication/octet-stream; charset=UTF-8\n\nX-Ca-Key:123456789\n"
        "X-Ca-Nonce:aB3dE6gH9jK2\nX-Ca-Signature-Method:HmacSHA256\nX-Ca-Timestamp:1798243200000\nX-Ca-Version:1\n/"
        "login";
    EXPECT_EQ(toBase64(hmacSha256(secret, request)), "t+3ZZt5OeuPLsoA6UWzDG35ozmvVtvaN/tFVEaaAvtA=");
}

TEST(Codec, Base64IsStrictButForWhiteSpace) {
    // Lengths 0 to 4 bring every padding case, and the last sample has bytes above the ASCII
    // range.
    for (const char* bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"}) EXPECT_EQ(fromBase64(toBase64(bytes)), bytes);
    EXPECT_EQ(fromBase64(" YW\r\nJj "), "abc");
    // The cases are a wrong length, a foreign character, padding in the middle, two values joined,
    // and too much padding. In "YWé" the last letter takes two bytes, so the length of 4 is right
    // and only the alphabet is wrong.
    for (const char* bad : {"YWJ", "YW*j", "Y=Jj", "YQ==YQ==", "Y===", "====", "=", "YWé"}) {
        EXPECT_THROW(fromBase64(bad), Error) << bad;
    }
}

TEST(Codec, RandomTextUsesItsWholeAlphabetAndNothingElse) {
    // The alphabet is 62 letters and digits plus the given "é". Over 5000 draws each should turn
    // up about 79 times, so a missing one points to the code and not to chance.
    const std::u32string text = engine::decodeUtf8(randomText(5000, "é"));
    EXPECT_EQ(text.size(), 5000u);
    // The set sorts by code point, which gives the order of the expected string.
    const std::set used(text.begin(), text.end());
    EXPECT_EQ(engine::encodeUtf8(std::u32string(used.begin(), used.end())),
              "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzé");
}

TEST(Codec, ReadsTheThreeTextFormatsAsAnotherImplementationWroteThem) {
    EXPECT_EQ(encryptText(sample, "k3Y9aB1c", "V8c7o2Rz"), sampleCipher);
    EXPECT_EQ(decodeStoredValue("-azNZOWFCxMWNmaWxsxTlYvUXFFxS053VGpRxelFXRUMzxeUw4cHI2xK1B6amwrxVUkyZDVuxdjY2VmI2xWTYz"
                                "R3J3xK0tkd2pnxPT1MTElGxVjhjN28yxUno=")
                  .text,
              sample);
    EXPECT_EQ(decodeNativeText("azNZOWFCxMWNOVi9RxcUVLTndUxalF6UVdFxQzN5TDhwxcjYrUHpqxbCtVSTJkxNW52NjZWxYjZZNjNHxcncrS2"
                               "R3xamc9PVY4xYzdvMlJ6")
                  .text,
              sample);
    EXPECT_EQ(decodeLanguageText("iSlhw2F6xIMrWjNZGxJ9b5iA==", "0123456789"), "Pontuação:α");
}

TEST(Codec, WritesTheThreeTextFormatsSoThatTheyReadBack) {
    // Runs through every size from 2 to 39 bytes, so the ends of salt blocks and the different
    // paddings are all met, with a two-byte letter always present.
    for (std::string text = "é"; text.size() < 40; text += 'x') {
        EXPECT_EQ(decodeStoredValue(encodeStoredValue(text)).text, text);
        EXPECT_EQ(decodeNativeText(encodeNativeText(text)).text, text);
        EXPECT_EQ(decodeLanguageText(encodeLanguageText(text, "0123456789"), "0123456789"), text);
    }
    // Encoding one text twice gives different results, so stored values can be compared only after
    // decoding.
    EXPECT_NE(encodeStoredValue(sample), encodeStoredValue(sample));
}

TEST(Codec, SaltFollowsOnlyBlocksThatAreNotTheLast) {
    // A block is 8 characters, and one more follows each block but the last: 16 is two blocks and
    // grows to 17, while 17 is two blocks and a rest and grows to 19.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {8, 8}, {9, 10}, {16, 17}, {17, 19}};
    for (auto [length, salted] : cases) {
        const std::string text = secret.substr(0, length);
        EXPECT_EQ(addSalt(text).size(), salted);
        EXPECT_EQ(cutSalt(addSalt(text)), text);
    }
}

TEST(Codec, ADamagedValueComesBackAsFarAsItWasRead) {
    // Wraps any content in the outer layers of a stored value, so that decoding fails at a chosen
    // depth.
    const auto stored = [](const std::string& inner) { return "-" + addSalt(toBase64(inner)); };
    // The first case loses its salt, the "X" after eight characters, and then fails as Base64. The
    // second gets through Base64 but is too short to hold its keys. The third has a wrong key, so
    // its cipher text comes back undeciphered.
    const std::pair<std::string, std::string> cases[] = {
        {"-not BaseX64!", "not Base64!"},
        {stored("too short"), "too short"},
        {stored("wrongKeyfill" + sampleCipher + "fillV8c7o2Rz"), sampleCipher},
    };
    for (const auto& [damaged, partial] : cases) {
        const Decoded decoded = decodeStoredValue(damaged);
        EXPECT_EQ(decoded.text, partial);
        EXPECT_TRUE(decoded.error) << damaged;
    }
}

TEST(Codec, ReadsAnAnswerFrameOfAnotherImplementation) {
    const std::string frame = Utils::StrToHexByte(
        "3de4ca3b5a422c6347412f82636201060566e569692ba82ccd6114ccfd2340605a173983ac36a29409682a39a4afaaa82eaaa56e643b33"
        "35ff3e6df4525c6968285ad5382b0f394e3d6c36e9ec728593b295bbb496b9680d0f0e4965688e7488");
    // The layers come off from the outside in: unscrambling first, then inflation.
    EXPECT_EQ(
        inflate(unscramble(frame, secret)),
        R"({"status": "200", "body": {"type": "S2C_202202game_list", "seq": "100001", "data": {"list": [101, 102]}}})");
}

TEST(Codec, AFillerFollowsEveryCompleteRoundOfTheKey) {
    // With a key of 32 bytes, 31 bytes get no filler and 32 get one at the very end, unlike the
    // salt. 65 bytes hold two full rounds, hence 67.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {31, 31}, {32, 33}, {64, 66}, {65, 67}};
    for (auto [length, scrambled] : cases) {
        const std::string bytes = randomBytes(length);
        EXPECT_EQ(scramble(bytes, secret).size(), scrambled);
        // The reader is not told the filler: it drops the byte by its position.
        EXPECT_EQ(unscramble(scramble(bytes, secret, '#'), secret), bytes);
    }
    EXPECT_THROW(scramble("bytes", ""), std::invalid_argument);
}

TEST(Codec, InflationRefusesWhatIsDamagedCutShortOrTooLarge) {
    const std::string stream = compress(sample);
    // Every proper prefix is tried, from the empty one to the stream without its last byte.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THROW(inflate(stream.substr(0, length)), Error) << length;
    }
    EXPECT_THROW(inflate(compressRaw(sample)), Error);
    // The limit itself is allowed, 16 MiB or 16,777,216 bytes; one byte more is refused.
    EXPECT_EQ(inflate(compress(std::string(maxInflatedBytes, 0))).size(), 16u << 20);
    EXPECT_THROW(inflate(compress(std::string(maxInflatedBytes + 1, 0))), Error);
}

TEST(Codec, TheSettingsBlockMayBeBrokenIntoLines) {
    // The break is the character "↵" itself. The later position is filled first, so both count
    // from the unbroken text.
    EXPECT_EQ(unpackText(packText(sample).insert(21, "↵↵").insert(3, "↵")), sample);
}

TEST(Codec, JsonFromOutsideMayNest128DeepAndNoMore) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(parseJson(nested(128)));
    EXPECT_THROW(parseJson(nested(129)), std::length_error);
    // The string here is an escaped backslash, and the quote after it closes the string, so the
    // brackets that follow count. In the next case the quote is escaped, and the 200 brackets are
    // plain text.
    EXPECT_THROW(parseJson(R"(["\\",)" + nested(100000) + "]"), std::length_error);
    EXPECT_NO_THROW(parseJson(R"("\")" + nested(200) + '"'));
    // Written four levels into another text, a value has four fewer.
    EXPECT_NO_THROW(checkJson(nested(124), 4));
    EXPECT_THROW(checkJson(nested(125), 4), std::length_error);
    // Members keep the order they were given in, and a byte that is not UTF-8 is replaced.
    EXPECT_EQ(dumpJson({{"z", "\xff"}, {"a", 1}}), "{\"z\":\"\uFFFD\",\"a\":1}");
}

TEST(Codec, JsonTooWideToReadInAMomentIsRefused) {
    const auto repeated = [](const std::string& part, int count) {
        std::string parts = part;
        while (--count > 0) parts += "," + part;
        return parts;
    };
    // The name contains a colon and a comma, which must not be counted as structure. All members
    // share it, so the limit of 2000 applies to members as written, not to distinct names.
    const auto record = [&](int members) { return "{" + repeated(R"("a:,":{"b":0})", members) + "}"; };
    // Three full records side by side still pass, so that limit holds for each object by itself.
    EXPECT_NO_THROW(parseJson("[" + repeated(record(2000), 3) + "]"));
    EXPECT_THROW(parseJson(record(2001)), std::length_error);
    EXPECT_NO_THROW(parseJson("[" + repeated("0", 49'999) + "]"));
    EXPECT_THROW(parseJson("[" + repeated("0", 50'000) + "]"), std::length_error);
}

TEST(Codec, CountsAndCutsInSixteenBitUnits) {
    // The emoji takes two units and the other three characters one each.
    EXPECT_EQ(utf16Length("aé彗😀"), 5u);
    // A cut at 4 would split the emoji's pair, so the result stops at 3 units.
    EXPECT_EQ(utf16Prefix("aé彗😀", 4), "aé彗");
    EXPECT_EQ(toUtf16("é😀"), u"é😀");
    // In turn: a stray continuation byte, a sequence cut short, an overlong form, a surrogate, and
    // a value above U+10FFFF. Each becomes a single replacement character, however many bytes it
    // has, and the "a" after it survives.
    for (const char* bad : {"\x80", "\xE5\xBD", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(validUtf8(bad + std::string("a")), "\uFFFDa");
    }
}

}  // namespace
