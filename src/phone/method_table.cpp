/*
 * Stores methods under their names with sample arguments, and hands calls from the engine to the
 * one whose types match.
 */
#include "phone/method_table.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace phone {

using engine::java::Arguments;
using engine::java::Value;

void MethodTable::define() && {
    // The name is copied first because the table, className_ included, is moved away in the next
    // statement.
    std::string name = className_;
    engine::java::defineClass(std::move(name), std::bind_front(&MethodTable::call, std::move(*this)));
}

void MethodTable::insert(std::string name, Arguments sample, Boxed body) {
    methods_.emplace(std::move(name), Method{std::move(sample), std::move(body)});
}

void MethodTable::insertLogged(const std::string& name, Arguments sample, Value result) {
    insert(name, std::move(sample), [name, result](const Arguments& arguments) {
        engine::log::info("[Phone] " + engine::java::describe(name, arguments));
        return result;
    });
}

Value MethodTable::call(std::string_view named, const Arguments& arguments) const {
    // As in Java, the name and the arguments' types pick the method; a signature named with the call adds nothing.
    const std::string_view name = engine::java::nameOf(named);
    const auto sameType = [](const Value& a, const Value& b) { return a.index() == b.index(); };
    // One name can have several overloads. Comparing length and types before the call is what lets
    // the body unpack its arguments without checks of its own; the values in the sample play no
    // part.
    for (auto [method, end] = methods_.equal_range(name); method != end; ++method) {
        if (std::ranges::equal(method->second.sample, arguments, sameType)) return method->second.body(arguments);
    }
    throw engine::java::Error(className_ + " has no method " + std::string(name) + " for these arguments");
}

}  // namespace phone
