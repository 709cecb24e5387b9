#include "native/native_interface.h"

#include <fmt/format.h>

#include "core/numbers.h"
#include "core/utils_log.h"
#include "engine/platform/java.h"
#include "net/network_ctrl.h"

namespace {

engine::java::Class javaClass() { return engine::java::Class("com.tarnwick.UAction"); }

void logCall(const std::string& text) { UtilsLog::log("Native调用1:" + text); }

/// Logs the line that comes before a call. False when the call is to be skipped, which is logged too.
bool begin(const std::string& before, const std::string& skipped) {
    logCall(before);
    if (!NativeInterface::isWhite()) return true;
    UtilsLog::log("白包调用:" + skipped);
    return false;
}

/// An operation whose arguments are all texts. `name` is what the log calls it.
template <class Result = void>
void callWithTexts(const std::string& name, std::string_view method, const std::vector<std::string>& texts = {}) {
    if (!begin(name, texts.empty() ? name : fmt::format("{},参数:{}", name, fmt::join(texts, "")))) return;
    javaClass().call<Result>(method, {texts.begin(), texts.end()});
    logCall(name + (std::is_void_v<Result> ? ",result:" : ",result1:"));
}

/// The parser's complaint is left out of the log, because it quotes the text.
Json parseRecord(const std::string& text) {
    try {
        Json record = codec::parseJson(text);
        return record.is_object() ? record : Json();
    } catch (const std::exception&) {
        return {};
    }
}

enum class Contents { Logged, Secret };

Json fetchRecord(const std::string& method, Contents contents) {
    if (!begin(method, method)) return {};
    const auto logStage = [&](const char* stage, const std::string& text) {
        logCall(method + stage + (contents == Contents::Logged ? text : ""));
    };
    const auto received = javaClass().call<std::string>(method);
    logStage(",result1:", received);
    const std::string decoded = NetWorkCtrl::PubComDecode(received);
    logStage(",result1:", decoded);
    Json record = parseRecord(decoded);
    logStage(",result2:", record.is_null() ? "" : codec::dumpJson(record));
    return record;
}

}  // namespace

bool NativeInterface::isWhite() {
    logCall("isWhite");
    try {
        const bool answer = javaClass().call<bool>("isWhite");
        logCall("isWhite,result:" + numbers::plain(answer));
        return answer;
    } catch (const std::exception& error) {
        UtilsLog::logError(error.what());
        logCall("isWhiteTrue");
        return true;
    }
}

Json NativeInterface::getDevice() { return fetchRecord("getDevice", Contents::Logged); }
Json NativeInterface::loadData() { return fetchRecord("loadData", Contents::Secret); }
Json NativeInterface::fbst() { return fetchRecord("fbst", Contents::Logged); }

void NativeInterface::hideSplash() { callWithTexts("hideSplash", "hideSplash"); }
void NativeInterface::copy(const std::string& text) { callWithTexts("copy", "copy", {text}); }
void NativeInterface::paste() { callWithTexts("paste", "paste"); }
void NativeInterface::launch(const std::string& url) { callWithTexts("launch", "launch", {url}); }
void NativeInterface::markApp() { callWithTexts("markApp", "markApp"); }
void NativeInterface::open(const std::string& apk) { callWithTexts("open", "open", {apk}); }
void NativeInterface::exit() { callWithTexts<std::string>("exit", "exit"); }
void NativeInterface::toast(const std::string& text) { callWithTexts<std::string>("toast", "toast", {text}); }

void NativeInterface::UmengOnEvemt(const std::string& name, const std::string& value) {
    callWithTexts("UmengOnEvemt", "event", {name, value});
}

void NativeInterface::share(const std::string& title, const std::string& url) {
    callWithTexts("share", "share", {title, url});
}

void NativeInterface::email(const std::string& to, const std::string& title, const std::string& content) {
    callWithTexts("email", "email", {to, title, content});
}

void NativeInterface::vibrator(int time, int interval) {
    if (!begin(fmt::format("vibratortime:{} interval:", time), fmt::format("vibratorL,参数:{}", time))) return;
    javaClass().call("vibrator", {time, interval});
    logCall("vibrator,result1:");
}

void NativeInterface::onLtv(const std::string& ltvJsonData) {
    if (!begin("onLtvltvJsonData:" + ltvJsonData, "onLtv,参数:" + ltvJsonData)) return;
    javaClass().call("onLtv", {ltvJsonData});
    logCall("ltvJsonData,result1:");
}

void NativeInterface::onAdRevenue(double adRevenue) {
    const std::string figure = numbers::plain(adRevenue);
    if (!begin("onAdRevenueadRevenue:" + figure, "onAdRevenue,参数:" + figure)) return;
    javaClass().call("onAdRevenue", {adRevenue});
    logCall("onAdRevenue,result1:");
}
