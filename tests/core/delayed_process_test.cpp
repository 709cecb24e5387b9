/*
 * Drives one restartable timer through simulated seconds and checks how its waits end: by running
 * out, by cancellation or by a new wait taking their place. The fixture's helper turns endings
 * into short texts in a shared list, in order of arrival. Checks made before the next
 * support::runSeconds see what happened at once. Later tests pass their own callbacks to examine
 * exceptions, the caller's record and ownership.
 */
#include "core/delayed_process.h"

#include <gmock/gmock.h>

#include "core/utils.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

struct DelayedCall : testing::Test {
    DelayedProcess<> timer;
    std::vector<std::string> endings;

    void arm(int millis, std::string tag) {
        const auto note = [this](const DelayedProcess<>::Result& result) {
            endings.push_back(result.request + (result.succeededOrLog() ? " ran out" : " failed"));
        };
        timer.SetTimeout(millis, note, {.request = tag});
    }
};

TEST_F(DelayedCall, ArmingAgainFailsTheOldWaitAtOnceAndStartsAnew) {
    arm(5000, "old");
    support::runSeconds(1);
    arm(5000, "new");
    EXPECT_THAT(endings, ElementsAre("old failed"));
    EXPECT_EQ(support::timesLogged(":延时失败,"), 1);
    // The old wait was due at 5 seconds, the new one at 1 + 5 = 6. The clock now reaches 5.9, so a
    // single entry proves the old wait gone.
    support::runSeconds(4.9);
    EXPECT_EQ(endings.size(), 1u);
    support::runSeconds(0.2);
    timer.Cancel();
    EXPECT_THAT(endings, ElementsAre("old failed", "new ran out"));
}

TEST_F(DelayedCall, ZeroEndsAtOnceMinusOneNeverAndLessFails) {
    arm(0, "zero");
    arm(-2, "less");
    arm(-1, "endless");
    support::runSeconds(10);
    EXPECT_THAT(endings, ElementsAre("zero ran out", "less failed"));
    timer.Cancel();
    timer.Cancel();
    EXPECT_THAT(endings, ElementsAre("zero ran out", "less failed", "endless failed"));
}

TEST_F(DelayedCall, ACallbackMayArmItsTimerAgainOrRaise) {
    for (int millis : {0, 100}) {
        // At 0 milliseconds the callback runs while SetTimeout is still working, so the wait it
        // arms must survive the rest of that call. Its exception is logged and does not reach the
        // test.
        timer.SetTimeout(millis, [this](const auto&) {
            arm(5000, "again");
            throw std::runtime_error("from the callback");
        });
        support::runSeconds(1);
        timer.Cancel();
    }
    EXPECT_THAT(endings, ElementsAre("again failed", "again failed"));
    EXPECT_EQ(support::timesLogged("from the callback"), 2);
}

TEST_F(DelayedCall, WritesTheEndingIntoTheCallersOwnRecordAndHoldsItUntilThen) {
    using Result = DelayedProcess<>::Result;
    const auto first = std::make_shared<Result>(Result{.request = "first", .response = "mine", .IsSuccess = true});
    auto second = std::make_shared<Result>(Result{.request = "second"});
    const Result* const secondRecord = second.get();
    std::vector<std::pair<const Result*, std::string>> handed;
    const auto note = [&](const Result& result) { handed.emplace_back(&result, result.request); };

    timer.SetTimeout(5000, note, first);
    timer.SetTimeout(5000, note, second);
    EXPECT_FALSE(first->IsSuccess);
    EXPECT_TRUE(first->ex) << "the cancellation";
    EXPECT_EQ(first->response, "mine") << "never the timer's to write";
    // The temporary returned by std::exchange dies with this statement, which leaves the timer as
    // the record's owner.
    const std::weak_ptr<Result> waiting = std::exchange(second, nullptr);
    EXPECT_FALSE(waiting.expired()) << "the caller let go, the wait did not";

    support::runSeconds(5.1);
    EXPECT_THAT(handed, ElementsAre(std::pair(first.get(), "first"), std::pair(secondRecord, "second")));
    EXPECT_TRUE(waiting.expired());

    // A reused record must shed its earlier failure, so success clears the stored exception.
    timer.SetTimeout(1000, note, first);
    support::runSeconds(1.1);
    EXPECT_TRUE(first->IsSuccess);
    EXPECT_FALSE(first->ex);
}

TEST_F(DelayedCall, AWaitOutlivesItsTimerAndThenLetsGoOfItsCallback) {
    const auto runs = std::make_shared<int>(0);
    // Equal tags do not replace each other: two runs here and one from the timer make 3.
    for (int i = 0; i < 2; ++i) Utils::delayRun(500, "tag", [runs] { ++*runs; });
    timer.SetTimeout(500, [runs](const auto&) { ++*runs; });
    support::runSeconds(1);
    EXPECT_EQ(*runs, 3);
    EXPECT_EQ(runs.use_count(), 1);
}

}  // namespace
