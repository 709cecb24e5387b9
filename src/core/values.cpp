#include "core/values.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/numbers.h"
#include "core/string_utility.h"

namespace values {
namespace {

[[noreturn]] void throwWrongKind(const Json& value, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("This {} cannot be read as {}", value.type_name(), wanted));
}

template <class Narrow>
Narrow narrowed(auto number) {
    if (!std::in_range<Narrow>(number)) {
        throw std::overflow_error(fmt::format("{} is out of the integer's range", number));
    }
    return Narrow(number);
}

}  // namespace

int toInt(const Json& value) { return narrowed<int>(toLong(value)); }

std::int64_t toLong(const Json& value) {
    if (value.is_number_unsigned()) return narrowed<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) return numbers::parseLong(value.get_ref<const std::string&>());
    return numbers::roundToLong(toDouble(value));
}

double toDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return numbers::parseDouble(value.get_ref<const std::string&>());
    if (value.is_structured()) throwWrongKind(value, "a number");
    return value == true;
}

bool toFlag(const Json& value) {
    if (value.is_primitive() && !value.is_string()) return toDouble(value) != 0;
    const std::string text = StringUtility::ToUpper(toText(value));
    if (text != "TRUE" && text != "FALSE") throwWrongKind(value, "a flag");
    return text == "TRUE";
}

std::string toText(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return numbers::plain(value.get<bool>());
    if (value.is_number_float()) return numbers::plain(value.get<double>());
    return codec::dumpJsonIndented(value);
}

std::vector<int> toInts(const Json& list) {
    if (!list.is_array() && !list.is_null()) throwWrongKind(list, "a list");
    std::vector<int> numbers;
    for (const Json& element : list) numbers.push_back(toInt(element));
    return numbers;
}

const Json& member(const Json& record, std::string_view key) {
    static const Json none;
    const auto found = record.find(key);
    return found == record.end() ? none : *found;
}

}  // namespace values
