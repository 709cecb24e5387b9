#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/codec/json.h"

/// A method that the event centre can call by its name.
struct NamedHandler {
    using Values = std::span<const Json>;

    std::string_view name;
    std::size_t parameterCount = 0;
    /// The caller has checked the count. A value of the wrong type raises Json::type_error before the method runs.
    std::function<void(void* subscriber, Values values)> call;
};

/// A handler of `Class`: an instance or static method that takes nothing, or one Json, flag, number or text.
template <class Class>
struct Handler : NamedHandler {
    template <class Result, class Base, class... Parameter>
    Handler(std::string_view methodName, Result (Base::*method)(Parameter...))
        : NamedHandler{methodName, sizeof...(Parameter), [method](void* subscriber, [[maybe_unused]] Values values) {
                           (static_cast<Class*>(subscriber)->*method)(argument<Parameter>(values)...);
                       }} {
        static_assert(sizeof...(Parameter) <= 1);
    }

    template <class Result, class... Parameter>
    Handler(std::string_view methodName, Result (*method)(Parameter...))
        : NamedHandler{methodName, sizeof...(Parameter),
                       [method](void*, [[maybe_unused]] Values values) { method(argument<Parameter>(values)...); }} {
        static_assert(sizeof...(Parameter) <= 1);
    }

private:
    template <class Parameter>
    static decltype(auto) argument(Values values) {
        using Value = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<Value, Json>) {
            return values.front();
        } else {
            return values.front().template get<Value>();
        }
    }
};

/// The table of a class that subscribes to events. The class declares it in public; the methods may be private.
///
///     static Handlers<HeadContrl> handlers();
///
///     Handlers<HeadContrl> HeadContrl::handlers() {
///         return {
///             {"setFlag", &HeadContrl::setFlag},
///             {"setGameLevel", &HeadContrl::setGameLevel},
///         };
///     }
template <class Class>
using Handlers = std::vector<Handler<Class>>;
