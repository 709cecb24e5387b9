/*
 * Checks a process-wide event centre that calls methods by name. A listener class publishes a
 * table from names to methods, a subscription joins an instance, a method name and an event, and a
 * post passes its data to the matching methods. The listeners write into one shared list, so its
 * order shows the order of delivery. Further tests cover withdrawal, changes during a post, unfit
 * data and lifetime, and the last one covers the log helper.
 */
#include "core/notification_center.h"

#include <gmock/gmock.h>

#include "core/utils_log.h"
#include "engine/scene/object.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

Notificationcenter& centre() { return Notificationcenter::getInstance(); }

// Expectations name just the calls of their own test, so a test needs this list empty when it
// starts.
std::vector<std::string> calls;

struct Listener {
    std::string name;
    engine::Action then;

    // Handlers may take no data, a converted value or raw JSON, and a static function serves as
    // well as a member.
    static Handlers<Listener> handlers() {
        return {{"ping", &Listener::ping}, {"flag", &Listener::flag}, {"body", &Listener::body}};
    }
    void ping() {
        calls.push_back(name);
        // The action is moved out before it runs, so it happens on the first ping only and a later
        // post cannot repeat it.
        if (then) std::exchange(then, {})();
    }
    void flag(bool value) { calls.push_back(name + (value ? " on" : " off")); }
    static void body(const Json& value) { calls.push_back(value.dump()); }
};

struct Watcher : engine::Component {
    std::string name = "watcher";

    static Handlers<Watcher> handlers() { return {{"ping", &Watcher::ping}}; }
    void ping() { calls.push_back(name); }
};

TEST(Notificationcenter, CallsEverySubscriptionOfTheEventInOrder) {
    Listener a{"a"}, b{"b"};
    // Subscribing a twice is kept as two subscriptions, hence "a", "b", "a" below.
    for (Listener* listener : {&a, &b, &a}) centre().addObjToList(listener, "ping", "E");
    // Event names are case-sensitive, so this one stays silent when "E" is posted. The unknown
    // method on the next line is passed over without a call.
    centre().addObjToList(&b, "ping", "e");
    centre().addObjToList(&b, "unknown", "E");
    centre().addObjToList(&b, "flag", "F");
    centre().addObjToList(&b, "body", "B");

    centre().onNotification("E");
    centre().onNotification("F", {true});
    centre().onNotification("B", {Json::array({1, 2})});

    EXPECT_THAT(calls, ElementsAre("a", "b", "a", "b on", "[1,2]"));
    EXPECT_EQ(support::timesLogged("UtilsLog:: NotificationCenter:methodNoData="), 3);
    EXPECT_EQ(support::timesLogged("UtilsLog:: NotificationCenter:method="), 2);
}

TEST(Notificationcenter, WithdrawsByClassOrByInstance) {
    Listener a{"a"}, b{"b"};
    Watcher& watcher = engine::Object::create("watcher")->add<Watcher>();
    for (const char* event : {"E", "F"}) {
        for (Listener* listener : {&a, &b}) centre().addObjToList(listener, "ping", event);
    }
    centre().addObjToList(&watcher, "ping", "E");

    testing::internal::CaptureStdout();
    // This withdraws by class: naming a also removes b from "E", hence two reports. The watcher
    // stays, although its method has the same name, because its class differs.
    centre().removeObjFormList(&a, "ping", "E");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "remove  ok\nremove  ok\n");
    // This withdraws by instance: a leaves "F" and b remains there.
    centre().removeSubscriber(&a);
    centre().onNotification("E");
    centre().onNotification("F");
    EXPECT_THAT(calls, ElementsAre("watcher", "b"));
}

TEST(Notificationcenter, APostSkipsWhatIsAddedOrRemovedWhileItRuns) {
    Listener first{"first"}, removed{"removed"}, added{"added"};
    first.then = [&] {
        centre().removeSubscriber(&removed);
        centre().addObjToList(&added, "ping", "E");
    };
    for (Listener* listener : {&first, &removed}) centre().addObjToList(listener, "ping", "E");
    // The first post reaches only "first": the removed listener is skipped although its turn had
    // not come, and the added one waits for the next post.
    centre().onNotification("E");
    centre().onNotification("E");
    EXPECT_THAT(calls, ElementsAre("first", "first", "added"));
}

TEST(Notificationcenter, DataThatDoesNotFitEndsThePostWithAnError) {
    Listener a{"a"};
    centre().addObjToList(&a, "flag", "E");
    centre().addObjToList(&a, "body", "E");
    EXPECT_THROW(centre().onNotification("E"), std::invalid_argument);
    EXPECT_THROW(centre().onNotification("E", {true, true}), std::invalid_argument);
    // The body handler would accept this single object. That it was not called shows that the
    // error in the first handler ended the whole post.
    EXPECT_THROW(centre().onNotification("E", {Json::object()}), Json::type_error);
    EXPECT_THAT(calls, ElementsAre());
}

TEST(Notificationcenter, HoldsADestroyedComponentUntilItIsWithdrawn) {
    const engine::ObjectRef object = engine::Object::create("watcher");
    Watcher* watcher = &object->add<Watcher>();
    const auto memory = watcher->weak_from_this();
    centre().addObjToList(watcher, "ping", "E");
    object->destroy();
    support::runFrames(2);

    // The centre still owns the component after its object is gone, which also keeps the raw
    // pointer usable for the withdrawal below.
    centre().onNotification("E");
    EXPECT_THAT(calls, ElementsAre("watcher"));
    EXPECT_FALSE(memory.expired());
    centre().removeObjFormList(watcher, "ping", "E");
    EXPECT_TRUE(memory.expired());
}

TEST(UtilsLog, WritesTextsAsTheyAreAndTheRestAsJson) {
    const Json record = {{"a", 1}};
    UtilsLog::log("text");
    UtilsLog::log(record);
    UtilsLog::log(UtilsLog::Document{record});
    // Despite its name, logError writes an ordinary line, so the error count stays at zero.
    UtilsLog::logError();
    EXPECT_THAT(support::logLines(),
                ElementsAre("UtilsLog:: text", "UtilsLog:: {\"a\":1}", "UtilsLog:: {\n  \"a\": 1\n}", "UtilsLog:: "));
    EXPECT_EQ(engine::log::errorCount(), 0);
}

}  // namespace
