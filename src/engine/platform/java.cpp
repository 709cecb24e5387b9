/*
 * Passes calls by name to registered functions, and queues messages for scene objects until a
 * poller delivers them. One mutex guards both the classes and the inbox. It is held only to look
 * up, swap or move data, not while an implementation or a component runs, so those may call back
 * into this code.
 */
#include "engine/platform/java.h"

#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/frame.h"
#include "engine/scene/scene.h"

namespace engine::java {
namespace {

struct Message {
    std::string objectName, method, argument;
};

struct Bridge {
    std::mutex mutex;
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, std::shared_ptr<const Implementation>, std::less<>> classes;
    std::vector<Message> inbox;
};

/// Never freed, since another thread may still call while the program ends.
Bridge& bridge() {
    static auto* const one = new Bridge;
    return *one;
}

// The shared pointer keeps the implementation alive after the lock is gone, even if the class is
// defined again meanwhile.
std::shared_ptr<const Implementation> findClass(std::string_view name) {
    const std::scoped_lock lock(bridge().mutex);
    const auto found = bridge().classes.find(name);
    return found == bridge().classes.end() ? nullptr : found->second;
}

// Taking the whole inbox at once means that a message sent during delivery waits for the next
// round.
std::vector<Message> takeMessages() {
    const std::scoped_lock lock(bridge().mutex);
    return std::exchange(bridge().inbox, {});
}

void deliver(const Message& message) {
    bool taken = false;
    if (const ObjectRef receiver = findObject(message.objectName)) {
        // Loops over a copy, since a handler may change the object's list of components. One that
        // an earlier handler destroyed is skipped.
        for (const auto& component : std::vector(receiver->components())) {
            // The |= does not short-circuit, so every remaining component hears the message even
            // after one has taken it.
            if (!component->isDestroyed()) taken |= component->onMessage(message.method, message.argument);
        }
    }
    if (!taken) log::warning(fmt::format("Nothing takes the message {} for {}", message.method, message.objectName));
}

// As the first poller it runs before any of the game does, so no message arrives in the frame that sent it.
const Poller postman([] {
    for (const Message& message : takeMessages()) guarded([&] { deliver(message); });
});

// The suffixes keep the types apart in the text: a half is 0.5f as a float and 0.5d as a double.
struct Literal {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int32_t value) const { return fmt::to_string(value); }
    std::string operator()(float value) const { return fmt::format("{}f", value); }
    std::string operator()(double value) const { return fmt::format("{}d", value); }
    std::string operator()(const std::string& value) const { return '"' + value + '"'; }
};

}  // namespace

// With no parenthesis, find gives npos and the whole text is the name, which leaves the signature
// empty. "get(I)I" splits into "get" and "(I)I". Both results are views into the caller's text.
std::string_view nameOf(std::string_view method) { return method.substr(0, method.find('(')); }

std::string_view signatureOf(std::string_view method) { return method.substr(nameOf(method).size()); }

// For "get(I)I" with the argument 7 this gives "get(7) (I)I".
std::string describe(std::string_view method, const Arguments& arguments) {
    std::vector<std::string> literals;
    for (const Value& argument : arguments) literals.push_back(std::visit(Literal{}, argument));
    const std::string_view signature = signatureOf(method);
    return fmt::format("{}({}){}{}", nameOf(method), fmt::join(literals, ", "), signature.empty() ? "" : " ",
                       signature);
}

void defineClass(std::string name, Implementation implementation) {
    auto shared = std::make_shared<const Implementation>(std::move(implementation));
    const std::scoped_lock lock(bridge().mutex);
    // The swap leaves any earlier implementation in `shared`, which was declared before the lock
    // and so is destroyed after it is released. Whatever that destructor runs may then use the
    // bridge without a deadlock.
    bridge().classes[std::move(name)].swap(shared);
}

bool hasClass(std::string_view name) { return findClass(name) != nullptr; }

Class::Class(std::string_view name) : name_(name), implementation_(findClass(name)) {
    if (!implementation_) throw Error("No Java class " + name_);
}

// Runs without the lock, so several threads may be inside one implementation at the same time.
Value Class::invoke(std::string_view method, const Arguments& arguments) const {
    return (*implementation_)(method, arguments);
}

void Class::throwWrongResult(std::string_view method) const {
    throw Error(fmt::format("{}.{} gave a result of another type", name_, method));
}

// class_ must be declared before number_, whose initializer calls through it. The constructor gets
// the arguments alone, and must answer with an int32 or Error is raised.
Object::Object(std::string_view className, const Arguments& arguments)
    : class_(className), number_(class_.call<std::int32_t>("<init>", arguments)) {}

// For instance 3, the arguments {"speed"} become {3, "speed"}.
Arguments Object::withInstance(const Arguments& arguments) const {
    Arguments all{number_};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

void sendMessage(std::string objectName, std::string method, std::string argument) {
    const std::scoped_lock lock(bridge().mutex);
    bridge().inbox.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

}  // namespace engine::java
