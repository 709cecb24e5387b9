#include "support/fake_java.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "support/frames.h"

namespace support {

using engine::java::Arguments;
using engine::java::Value;

struct FakeJavaClass::State {
    std::optional<engine::java::Class> real;
    std::map<std::string, std::optional<Value>, std::less<>> answers;  ///< Nothing stands for an error.
    std::mutex mutex;
    std::vector<std::pair<std::string, Arguments>> calls;

    Value call(std::string_view method, const Arguments& arguments) {
        if (method != "isWhite") {
            const std::scoped_lock lock(mutex);
            calls.emplace_back(method, arguments);
        }
        const auto found = answers.find(engine::java::nameOf(method));
        if (found == answers.end()) return real ? real->invoke(method, arguments) : Value();
        if (!found->second) throw engine::java::Error(found->first + " failed");
        return *found->second;
    }
};

FakeJavaClass::FakeJavaClass(const std::string& name) : state_(std::make_shared<State>()) {
    if (engine::java::hasClass(name)) {
        state_->real.emplace(name);
    } else {
        answer("isWhite", false);
    }
    engine::java::defineClass(name, std::bind_front(&State::call, state_));
}

void FakeJavaClass::answer(const std::string& method, Value result) { state_->answers[method] = std::move(result); }
void FakeJavaClass::fail(const std::string& method) { state_->answers[method].reset(); }

std::vector<std::string> FakeJavaClass::takeCalls() {
    std::vector<std::string> calls;
    for (const auto& [method, arguments] : std::exchange(state_->calls, {})) {
        calls.push_back(engine::java::describe(method, arguments));
    }
    return calls;
}

std::vector<std::string> FakeJavaClass::events(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& [method, arguments] : state_->calls) {
        if (method == "event" && arguments.at(0) == Value(name))
            values.push_back(std::get<std::string>(arguments.at(1)));
    }
    return values;
}

void pluginSays(const std::string& message, const std::string& argument) {
    engine::java::sendMessage("TalvexCallbackManager", message, argument);
    runFrames(1);
}

}  // namespace support
