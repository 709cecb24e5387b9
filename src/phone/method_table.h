#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/java.h"

namespace phone {

/// The static methods of one Java class. As in Java, a call must match a method's name and its parameters' types.
class MethodTable {
public:
    explicit MethodTable(std::string className) : className_(std::move(className)) {}

    /// `body` takes the parameters that are named here: `add<std::string, int>("name", ...)`.
    template <class... Parameters, class Body>
    void add(std::string name, Body body) {
        insert(std::move(name), {Parameters{}...}, [body](const engine::java::Arguments& arguments) {
            return unbox<Parameters...>(body, arguments, std::index_sequence_for<Parameters...>{});
        });
    }

    /// A method that does nothing but write its call to the log, and gives a fixed result.
    template <class... Parameters>
    void addLogged(const std::string& name, engine::java::Value result = {}) {
        insertLogged(name, {Parameters{}...}, std::move(result));
    }

    /// Hands the class to the engine. The table no longer changes, so any thread may call into it.
    void define() &&;

private:
    using Boxed = std::function<engine::java::Value(const engine::java::Arguments&)>;

    struct Method {
        engine::java::Arguments sample;  ///< One value of each parameter's type.
        Boxed body;
    };

    template <class... Parameters, std::size_t... places>
    static engine::java::Value unbox(const auto& body, const engine::java::Arguments& arguments,
                                     std::index_sequence<places...>) {
        if constexpr (std::is_void_v<decltype(body(Parameters{}...))>) {
            body(std::get<Parameters>(arguments[places])...);
            return {};
        } else {
            return body(std::get<Parameters>(arguments[places])...);
        }
    }

    void insert(std::string name, engine::java::Arguments sample, Boxed body);
    void insertLogged(const std::string& name, engine::java::Arguments sample, engine::java::Value result);
    engine::java::Value call(std::string_view name, const engine::java::Arguments& arguments) const;

    std::string className_;
    std::multimap<std::string, Method, std::less<>> methods_;
};

}  // namespace phone
