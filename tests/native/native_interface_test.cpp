/*
 * Checks the bridge from the game to its Java class: which Java method an operation calls, with
 * which arguments, and what it logs. Before an operation goes out, the bridge asks Java's isWhite;
 * a yes turns the operation into a mere log line. The tests set that answer on a fake class and
 * compare the recorded calls and the last log line.
 */
#include "native/native_interface.h"

#include <gmock/gmock.h>

#include "core/codec/text_cipher.h"
#include "data/game_data.h"
#include "native/andrio.h"
#include "phone/phone.h"
#include "support/fake_java.h"
#include "support/frames.h"

namespace {

using support::timesLogged;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(NativeInterface, WithoutTheJavaClassEveryCallIsSkipped) {
    NativeInterface::hideSplash();
    // The isWhite query fails for lack of the class, and the failure counts as a yes. So the log
    // passes through isWhiteTrue and ends with the line for a skipped call.
    EXPECT_THAT(support::logLines(),
                ElementsAre("UtilsLog:: Native调用1:hideSplash", EndsWith("1:isWhite"), HasSubstr("No Java class"),
                            EndsWith("1:isWhiteTrue"), EndsWith(" 白包调用:hideSplash")));
    EXPECT_TRUE(Andrio::getVerInfo().is_null());
}

// The calls go on to the stand-in, which raises for a method, an argument or a result that it does not know.
TEST(NativeInterface, EachOperationIsOneCallOrOnlyALogLine) {
    phone::install({});
    support::FakeJavaClass app(support::appClass);
    // A row holds the expected Java call, the end of the log line after a real call, and the end
    // of the line when it is skipped. Skipped calls log their arguments run together, so "n" and
    // "v" appear as "nv".
    const struct {
        engine::Action operation;
        std::string call, after, skipped;
    } cases[] = {
        {NativeInterface::hideSplash, "hideSplash()", "hideSplash,result:", "hideSplash"},
        {[] { Andrio::UmengOnEvemt("n", "v"); }, R"(event("n", "v"))", "UmengOnEvemt,result:", "UmengOnEvemt,参数:nv"},
        {[] { Andrio::copy("t"); }, R"(copy("t"))", "copy,result:", "copy,参数:t"},
        {Andrio::paste, "paste()", "paste,result:", "paste"},
        {[] { Andrio::openShare("t", "u"); }, R"(share("t", "u"))", "share,result:", "share,参数:tu"},
        {[] { Andrio::launchAppDetail("u"); }, R"(launch("u"))", "launch,result:", "launch,参数:u"},
        {Andrio::ratingApp, "markApp()", "markApp,result:", "markApp"},
        {[] { Andrio::sendEmail("a", "b", "c"); }, R"(email("a", "b", "c"))", "email,result:", "email,参数:abc"},
        {[] { NativeInterface::open("p"); }, R"(open("p"))", "open,result:", "open,参数:p"},
        {Andrio::exit, "exit()", "exit,result1:", "exit"},
        {[] { NativeInterface::toast("t"); }, R"(toast("t"))", "toast,result1:", "toast,参数:t"},
        {[] { NativeInterface::vibrator(30, 1); }, "vibrator(30, 1)", "vibrator,result1:", "vibratorL,参数:30"},
        {[] { NativeInterface::onLtv("{}"); }, R"(onLtv("{}"))", "ltvJsonData,result1:", "onLtv,参数:{}"},
        {[] { NativeInterface::onAdRevenue(0.004); }, "onAdRevenue(0.004d)",
         "onAdRevenue,result1:", "onAdRevenue,参数:0.004"},
        {Andrio::getVerInfo, "loadData()", "loadData,result2:", "loadData"},
    };
    for (const auto& [operation, call, after, skipped] : cases) {
        app.answer("isWhite", false);
        operation();
        EXPECT_EQ(support::logLines().back(), "UtilsLog:: Native调用1:" + after);
        app.answer("isWhite", true);
        operation();
        EXPECT_EQ(support::logLines().back(), "UtilsLog:: 白包调用:" + skipped);
        // The operation ran twice, so a single recorded call proves that the second run did not
        // reach Java. The isWhite queries are not in this list.
        EXPECT_THAT(app.takeCalls(), ElementsAre(call));
    }
}

TEST(NativeInterface, OnlyAnObjectIsARecordAndTheSecretIsNeverLogged) {
    support::FakeJavaClass app(support::appClass);
    const auto encode = codec::encodeNativeText;
    // No text, text that is not encoded, an array instead of an object, and JSON that breaks off:
    // each must give null and not raise. The last one contains the secret, so an error message
    // that quoted its input would be caught below.
    for (const std::string& text : {std::string(), std::string("?"), encode("[1]"), encode(R"({"appSecret":"hush)")}) {
        app.answer("loadData", text);
        EXPECT_TRUE(NativeInterface::loadData().is_null()) << text;
    }
    const std::string whole = encode(R"({"appSecret":"hush"})");
    app.answer("loadData", whole);
    EXPECT_EQ(NativeInterface::loadData()["appSecret"], "hush");
    // The encoded record counts as well as the plain secret, since the one can be decoded into the
    // other.
    EXPECT_EQ(timesLogged("hush") + timesLogged(whole), 0);
}

TEST(Andrio, VibratesOnlyWhileTheSwitchIsOn) {
    support::FakeJavaClass app(support::appClass);
    // Java takes a whole number of milliseconds, so 30.9 is cut to 30, not rounded to 31.
    Andrio::setVibrator(30.9f, 1);
    EXPECT_THAT(app.takeCalls(), ElementsAre("vibrator(30, 1)"));
    // The player's shake setting is read at the time of the call, so switching it off takes effect
    // at once and nothing reaches Java.
    GameData::Info["musicSetting"]["shake"] = 0;
    Andrio::setVibrator(30, 1);
    EXPECT_THAT(app.takeCalls(), IsEmpty());
}

}  // namespace
