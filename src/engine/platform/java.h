#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The way to the phone's Java side and back: calls by name on classes and their instances in one direction, messages
/// to scene objects in the other. Everything here may be used on any thread.
namespace engine::java {

/// A missing class, a missing method, or a result of another type than the caller asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A boxed argument or result. The result of a void method holds nothing.
using Value = std::variant<std::monostate, bool, std::int32_t, float, double, std::string>;
using Arguments = std::vector<Value>;

/// A method is named by its name alone, or, where the caller names the Java method's type signature, by the name with
/// the signature after it: `put(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;`.
std::string_view nameOf(std::string_view method);
std::string_view signatureOf(std::string_view method);

/// A call with its arguments' types showing, as in `vibrator(30, 1)` or `getNumberValue("speed", 0.5f)`, and the
/// signature after it when the call names one.
std::string describe(std::string_view method, const Arguments& arguments);

/// Answers every static call of one class, on the caller's thread. A class that picks its methods by name and
/// argument types reads the method's `nameOf` and may leave its signature aside.
using Implementation = std::function<Value(std::string_view method, const Arguments& arguments)>;

/// A later definition of a name replaces the earlier one for the handles made after it.
void defineClass(std::string name, Implementation implementation);
bool hasClass(std::string_view name);

/// A handle on a class. Making one for a class that is not there raises Error.
class Class {
public:
    explicit Class(std::string_view name);

    /// Whatever the method raises reaches the caller.
    Value invoke(std::string_view method, const Arguments& arguments) const;

    template <class Result = void>
    Result call(std::string_view method, const Arguments& arguments = {}) const {
        [[maybe_unused]] const Value result = invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) {
            if (!std::holds_alternative<Result>(result)) throwWrongResult(method);
            return std::get<Result>(result);
        }
    }

private:
    [[noreturn]] void throwWrongResult(std::string_view method) const;

    std::string name_;
    std::shared_ptr<const Implementation> implementation_;
};

/// An instance of a class. The class answers its constructor as the method "<init>", whose result is the new
/// instance's number, and each of the instance's methods with that number before the arguments.
class Object {
public:
    /// Raises Error when the class or the constructor is not there.
    explicit Object(std::string_view className, const Arguments& arguments = {});

    template <class Result = void>
    Result call(std::string_view method, const Arguments& arguments = {}) const {
        return class_.call<Result>(method, withInstance(arguments));
    }

    /// The method of that name and Java type signature, as in `("put", "(Ljava/lang/Object;)Ljava/lang/Object;")`.
    template <class Result = void>
    Result call(std::string_view name, std::string_view signature, const Arguments& arguments) const {
        return call<Result>(std::string(name) + std::string(signature), arguments);
    }

private:
    Arguments withInstance(const Arguments& arguments) const;

    Class class_;
    std::int32_t number_;
};

/// Reaches Component::onMessage of the active object of that name at the start of a later frame, in the order of
/// sending. A message that nobody takes is logged as a warning.
void sendMessage(std::string objectName, std::string method, std::string argument);

}  // namespace engine::java
