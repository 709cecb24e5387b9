#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/java.h"

namespace support {

inline constexpr const char* appClass = "com.tarnwick.UAction";
inline constexpr const char* pluginClass = "com.talvex.plugin.TalvexPlugin";

/// Takes a Java class's place for the rest of the test and records its calls. Where the phone stand-in is there
/// already, the calls go on to it, so the whole game can be watched as well.
///
///     support::FakeJavaClass app(support::appClass);
///     ...
///     EXPECT_THAT(app.events("AD_Btn_Show"), ElementsAre(R"({"ad":"","from":"BoxPanel"})"));
class FakeJavaClass {
public:
    /// The app's `isWhite` answers false, and is left out of the record since it comes before every call.
    explicit FakeJavaClass(const std::string& name);

    /// From here on the method gives this result, or raises.
    void answer(const std::string& method, engine::java::Value result);
    void fail(const std::string& method);

    /// The calls since the last time of asking, each like `vibrator(30, 1)`.
    std::vector<std::string> takeCalls();
    /// The values of the app's analytics events of that name, since the last `takeCalls`.
    std::vector<std::string> events(const std::string& name) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// Sends a message as the plugin would, and runs the frame that delivers it.
void pluginSays(const std::string& message, const std::string& argument = "game");

}  // namespace support
