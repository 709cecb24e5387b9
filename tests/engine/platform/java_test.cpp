/*
 * Checks calls to classes defined in the test, and messages sent to scene objects by name. A
 * message waits in a queue until a frame runs, whichever thread sent it, and the component's
 * `onMessage` then takes it, refuses it or throws.
 */
#include "engine/platform/java.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "support/frames.h"

namespace {

namespace java = engine::java;
using testing::ElementsAre;

// Keeps the arguments of the messages it took. "raise" throws and "unknown" is refused before
// anything is kept.
struct Inbox : engine::Component {
    std::vector<std::string> heard;

    bool onMessage(std::string_view method, std::string_view argument) override {
        if (method == "unknown") return false;
        if (method == "raise") throw std::runtime_error("no good");
        if (method == "echo") java::sendMessage("Inbox", "note", "echoed");
        heard.emplace_back(argument);
        return true;
    }
};

TEST(Java, AMissingClassOrAResultOfAnotherTypeRaises) {
    EXPECT_THROW(java::Class("Sums"), java::Error);
    java::defineClass("Sums", [](std::string_view, const java::Arguments& arguments) { return arguments.at(0); });
    EXPECT_EQ(java::Class("Sums").call<float>("same", {1.5f}), 1.5f);
    // A float is not converted to a double; the types must be the same.
    EXPECT_THROW(java::Class("Sums").call<double>("same", {1.5f}), java::Error);
}

TEST(Java, MessagesFromAnyThreadArriveInOrderInALaterFrameAndABadOneHarmsNoOther) {
    auto& inbox = engine::Object::create("Inbox")->add<Inbox>();
    std::thread([] {
        // Each method name is its own argument, so `heard` shows which messages came through.
        for (const char* method : {"echo", "raise", "unknown", "note"}) java::sendMessage("Inbox", method, method);
        java::sendMessage("Nobody", "note", "lost");
    }).join();
    EXPECT_TRUE(inbox.heard.empty());

    support::runFrames(1);
    EXPECT_THAT(inbox.heard, ElementsAre("echo", "note"));
    EXPECT_EQ(support::timesLogged("no good"), 1);
    // One for the method that `Inbox` refuses, one for the object that does not exist.
    EXPECT_EQ(support::timesLogged("Nothing takes"), 2);
    support::runFrames(1);
    // Sent while the first frame was delivering, the echo had to wait for the next.
    EXPECT_THAT(inbox.heard, ElementsAre("echo", "note", "echoed"));
}

}  // namespace
