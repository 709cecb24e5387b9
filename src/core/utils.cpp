#include "core/utils.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/chrono.h>

#include "core/codec/bytes.h"
#include "core/delayed_process.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"

namespace {

Json withShape(const Json& value, Json::value_t shape) {
    if (value == "") return {};
    Json result = value.is_string() ? codec::parseJson(value.get_ref<const std::string&>()) : value;
    if (!result.is_null() && result.type() != shape) {
        throw std::invalid_argument(
            fmt::format("Expected a JSON {}, but found this: {}", Json(shape).type_name(), result.type_name()));
    }
    return result;
}

Json recordOf(const Json& value, auto convert) {
    Json record = Utils::getDictionaryFromObj(value);
    for (Json& member : record) member = convert(member);
    return record;
}

void mergeInto(Json& to, const Json& from);

void mergeObjects(Json& to, const Json& from) {
    for (const auto& [key, value] : from.items()) {
        Json& present = to[key];
        if (present.is_structured() && present.type() == value.type()) {
            mergeInto(present, value);
        } else if (!value.is_null()) {
            present = value;
        }
    }
}

void mergeLists(Json& to, const Json& from) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        Json& present = to[i];
        if (present.is_structured()) {
            mergeInto(present, from[i]);
        } else if (!from[i].is_null()) {
            present = from[i];
        }
    }
}

/// A value of another kind leaves `to` as it is.
void mergeInto(Json& to, const Json& from) {
    if (to.is_object() && from.is_object()) mergeObjects(to, from);
    if (to.is_array() && from.is_array()) mergeLists(to, from);
}

}  // namespace

Json Utils::getDictionaryFromObj(const Json& value) { return withShape(value, Json::value_t::object); }

Json Utils::getDictionaryFrom(const Json& value) { return recordOf(value, values::toInt); }

Json Utils::getDictionaryDoubleFrom(const Json& value) { return recordOf(value, values::toDouble); }

Json Utils::getDictionaryBoolFrom(const Json& value) { return recordOf(value, values::toFlag); }

Json Utils::getArrayListFromObj(const Json& value) { return withShape(value, Json::value_t::array); }

Json Utils::mergeFrom(const Json& to, const Json& from) {
    if (!to.is_object() || !from.is_object()) {
        UtilsLog::log("mergeFrom::err");
        return {};
    }
    Json merged = to;
    mergeObjects(merged, from);
    return merged;
}

Json Utils::safeGetObjectFromDic(const Json& record, std::string_view key) { return values::member(record, key); }

std::string Utils::GetTimeStamp() { return std::to_string(engine::clock::unixMillis()); }

std::int64_t Utils::currentTime() {
    const std::int64_t now = engine::clock::unixMillis();
    return heartTime != 0 && lastTime != 0 ? heartTime + (now - lastTime) : now;
}

int Utils::currentSecond() { return int(currentTime() / 1000); }

void Utils::updateHeartTime(std::int64_t serverMillis) {
    heartTime = serverMillis;
    lastTime = engine::clock::unixMillis();
}

std::tm Utils::GetDateTime(std::int64_t seconds) { return fmt::localtime(std::time_t(seconds)); }

int Utils::Date2Int(std::int64_t seconds) {
    return numbers::parseInt(fmt::format("{:%Y%m%d}", GetDateTime(seconds == 0 ? currentSecond() : seconds)));
}

std::string Utils::formatShortDate(std::int64_t seconds) { return fmt::format("{:%Y.%m.%d}", GetDateTime(seconds)); }

std::string Utils::formatLongDate(std::int64_t seconds) {
    return fmt::format("{:%m.%d %H:%M:%S}", GetDateTime(seconds));
}

void Utils::delayRun(int millis, std::string tag, engine::Action action) {
    const auto run = [action = std::move(action)](const DelayedProcess<>::Result& result) {
        if (result.IsSuccess && action) action();
    };
    DelayedProcess<>().SetTimeout(millis, run, {.request = std::move(tag)});
}

std::string Utils::GetRandomString(int length, std::string_view extra) {
    return codec::randomText(std::max(length, 0), extra);
}

double Utils::randomNumber(double begin, double end, int decimals) {
    if (begin == end) return begin;
    const double fraction = engine::Generator(engine::clock::ticks()).fraction();
    return numbers::roundEven(std::min(begin, end) + std::abs(end - begin) * fraction, decimals);
}

double Utils::randomFromList(const Json& bounds, int decimals) {
    return randomNumber(values::toDouble(bounds.at(0)), values::toDouble(bounds.at(1)), decimals);
}

int Utils::getNormalityNumByRandom(std::span<const int> weights) {
    double draw = engine::chance().fraction() * std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 0 && weights[i] > 0) return int(i);
    }
    return 0;
}

int Utils::randomPercent(int zeros, int ones, Json& state) {
    if (zeros <= 0 || ones <= 0) return ones > 0;
    const int divisor = hcf(zeros, ones);
    std::vector<int> dealt = values::toInts(values::member(state, "list"));
    if (std::ssize(dealt) >= zeros / divisor + ones / divisor) dealt.clear();

    const auto left = [&](int count, int value) {
        return std::max(count / divisor - int(std::ranges::count(dealt, value)), 0);
    };
    dealt.push_back(getNormalityNumByRandom(std::array{left(zeros, 0), left(ones, 1)}));
    state["hcf"] = divisor;
    state["list"] = dealt;
    return dealt.back();
}

int Utils::hcf(int m, int n) { return std::min(m, n) > 0 ? std::gcd(m, n) : 0; }

engine::Color Utils::GetColorFromHex(std::string_view html) {
    return engine::Color::parse(html).value_or(engine::Color{0, 0, 0, 0});
}

std::string Utils::getPlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "IOS";
#else
    return "browser";
#endif
}
