#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "core/codec/json.h"
#include "engine/action.h"
#include "engine/math.h"

/// The toolbox that every part of the game shares. A record or list that is none is null; bytes travel as std::string.
class Utils {
public:
    // Records. A text is parsed as JSON first; the empty text and null give none. A value of another shape raises.

    static Json getDictionaryFromObj(const Json& value);
    /// These three also convert every member: to a 32-bit integer, a double, a flag.
    static Json getDictionaryFrom(const Json& value);
    static Json getDictionaryDoubleFrom(const Json& value);
    static Json getDictionaryBoolFrom(const Json& value);
    static Json getArrayListFromObj(const Json& value);

    /// `to` with `from` laid over it, objects key by key and lists element by element. A null replaces nothing. None
    /// when either record is missing.
    static Json mergeFrom(const Json& to, const Json& from);
    static Json safeGetObjectFromDic(const Json& record, std::string_view key);

    // The clock

    /// The server's time at its last heartbeat answer and the device's time then, in milliseconds; 0 before the first.
    static inline std::int64_t heartTime = 0, lastTime = 0;

    /// The device's milliseconds since 1970.
    static std::string GetTimeStamp();
    /// The server's time since 1970, as well as we know it.
    static std::int64_t currentTime();
    static int currentSecond();
    static void updateHeartTime(std::int64_t serverMillis);

    /// In the device's time zone.
    static std::tm GetDateTime(std::int64_t seconds);
    /// 20261220. 0 seconds means now.
    static int Date2Int(std::int64_t seconds = 0);
    /// "2026.12.20"
    static std::string formatShortDate(std::int64_t seconds);
    /// "12.20 18:05:09"
    static std::string formatLongDate(std::int64_t seconds);

    /// Runs the action once, that much later. There is no taking it back.
    static void delayRun(int millis, std::string tag, engine::Action action);

    // Chance

    /// Digits, letters and the extra characters.
    static std::string GetRandomString(int length, std::string_view extra = {});
    /// Between the bounds, in either order. Seeded by the tick counter: calls in one millisecond draw the same
    /// fraction.
    static double randomNumber(double begin, double end, int decimals);
    static double randomFromList(const Json& bounds, int decimals);
    /// An index, each as likely as its weight; 0 when there is no weight at all.
    static int getNormalityNumByRandom(std::span<const int> weights);
    /// 0 or 1, dealt from a hand that holds them in the given proportion. `state` keeps the hand between calls.
    static int randomPercent(int zeros, int ones, Json& state);
    /// The greatest common divisor; 0 unless both are positive.
    static int hcf(int m, int n);

    // The wire. Damaged input raises codec::Error.

    /// The most 16-bit units that one request frame carries, its envelope included.
    static constexpr std::size_t maxRequestLength = 8192;
    /// Raises std::invalid_argument for a text of more than `maxRequestLength` 16-bit units.
    static std::string DeflateCompress(std::string_view text);
    static std::string InDeflate(std::string_view bytes);
    /// Reads the server's settings block.
    static std::string uncompress(std::string_view text);
    static std::string midata(std::string_view data, std::string_view key);
    static std::string unmidata(std::string_view scrambled, std::string_view key);
    /// Every byte as "%" and its hexadecimal digits, unpadded: a line feed is "%a".
    static std::string UrlEncode(std::string_view text);

    // Digests and encodings

    /// Each call of Adler32 goes on from the last.
    static inline std::uint32_t checksum = 1;

    static std::uint32_t Adler32(std::string_view bytes, std::size_t start, std::size_t count);
    static std::string getMd5(std::string_view text);
    static std::string SHA256(std::string_view text);
    static std::string GetHexChar(std::string_view decimal);
    static std::string ConvertHex(std::string_view decimal);
    static std::string StrToHexByte(std::string_view hex);
    /// `encoding` is a name such as "utf-8" or "utf-16le"; an unknown one raises. Input that cannot be converted is
    /// returned as it is.
    static std::string EncodeBase64(const std::string& encoding, std::string_view text);
    static std::string DecodeBase64(const std::string& encoding, std::string_view base64);

    /// All four channels are 0 for a text that is no colour.
    static engine::Color GetColorFromHex(std::string_view html);
    static std::string getPlatformName();
};

/// Bare DEFLATE data, without the header and trailer of a zlib stream.
class CompressHelper {
public:
    static std::string CompressString(std::string_view text) { return CompressBytes(text); }
    static std::string CompressBytes(std::string_view bytes);
};
