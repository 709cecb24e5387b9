/*
 * Checks outside values against a model, the built-in value that shows which kind is wanted.
 * `fitting` walks the members of a record and hands each to `convert`, which works down through
 * lists and maps; a nested map comes back to `fitting`. A conversion that raises is caught at the
 * nearest enclosing member, so that member is lost and its neighbours stay. `takeSetting` guards
 * the reading of a single setting in the same way.
 */
#include "data/record_kinds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/utils.h"
#include "core/values.h"
#include "engine/platform/log.h"

namespace records {
namespace {

void logLeftOut(std::string_view key, const std::exception& error) {
    engine::log::warning(fmt::format("The value of \"{}\" is left out: {}", key, error.what()));
}

Json convert(const Json& model, const Json& value);

/// Null, which a merge skips, for a value that does not fit.
Json convertOrSkip(const Json& model, const Json& value, std::string_view key) {
    try {
        return convert(model, value);
    } catch (const std::exception& error) {
        logLeftOut(key, error);
        return {};
    }
}

// The conversion doubles as the check. A value that is already a number is returned as it came
// once it has passed, and only another form, such as a text, is replaced by the converted number.
Json convertNumber(const Json& model, const Json& value) {
    const Json converted = model.is_number_float() ? Json(values::toDouble(value)) : Json(values::toInt(value));
    if (!std::isfinite(converted.get<double>())) throw std::invalid_argument("not a finite number");
    return value.is_number() ? value : converted;
}

/// A list that is longer than the built-in one goes on in the kind of its last element.
Json convertList(const Json& model, const Json& list) {
    if (model.empty()) return list;
    Json result = Json::array();
    for (const Json& element : list) {
        const std::size_t place = std::min(result.size(), model.size() - 1);
        // Past the end of the model a null becomes the model's last element; within it, null
        // stays. With the model [1, 2], the list [5, null, null] gives [5, null, 2].
        result.push_back(element.is_null() && place < result.size() ? model.back() : convert(model[place], element));
    }
    return result;
}

/// A map of one kind of value is read as a whole, so its further members must be of that kind too.
Json convertMap(const Json& model, const Json& map) {
    Json kinds = model;
    const auto isLikeFirst = [&](const Json& member) { return member.type() == model.front().type(); };
    if (!model.empty() && std::all_of(model.begin(), model.end(), isLikeFirst)) {
        // Without this a further member would have no model and pass unchecked. With the model
        // {"a": 1, "b": 2}, a member "c" is now read as a number too.
        for (const auto& member : map.items()) kinds[member.key()] = model.front();
    }
    return fitting(kinds, map);
}

Json convert(const Json& model, const Json& value) {
    if (value.is_null() || model.is_null()) return value;
    if (model.is_object()) return convertMap(model, Utils::getDictionaryFromObj(value));
    if (model.is_array()) return convertList(model, Utils::getArrayListFromObj(value));
    if (model.is_number()) return convertNumber(model, value);
    if (model.is_boolean()) return values::toFlag(value);
    if (value.is_structured()) throw std::invalid_argument("not a text");
    return values::toText(value);
}

}  // namespace

Json fitting(const Json& builtIn, const Json& given) {
    Json result = Json::object();
    if (!given.is_object()) return result;
    for (const auto& [key, value] : given.items()) {
        const Json& model = values::member(builtIn, key);
        Json converted = convertOrSkip(model, value, key);
        // A null here means either a null that was given or a failed conversion, and for a
        // built-in key both are dropped. A key without a model keeps even its null.
        if (model.is_null() || !converted.is_null()) result[key] = std::move(converted);
    }
    return result;
}

void merge(Json& info, const Json& builtIn, const Json& given) {
    info = Utils::mergeFrom(info, fitting(builtIn, given));
}

void takeSetting(const Json& settings, std::string_view key, const std::function<void(const Json&)>& take) {
    try {
        // A null member counts as absent. What `take` has changed before it raises stays changed.
        if (const Json& value = values::member(settings, key); !value.is_null()) take(value);
    } catch (const std::exception& error) {
        logLeftOut(key, error);
    }
}

}  // namespace records
