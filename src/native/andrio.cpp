/*
 * Passes the game's requests to the device through NativeInterface, and the device's move to the
 * foreground or background to the notification center. Where Basic::isWhite() holds,
 * NativeInterface is not called: actions do nothing and queries give a null record.
 */
#include "native/andrio.h"

#include "core/basic.h"
#include "core/notification_center.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "native/native_interface.h"
#include "native/sdk/vantorra_talvex.h"

namespace {

// These events are also raised inside the game, where listeners can react to them; other names
// only go to the log and to analytics.
bool isRewardPageEvent(const std::string& name) {
    return name == EventID::KRQ_PPHomePage || name == EventID::KRQ_PPRewardPage ||
           name == EventID::KRQ_PPRewardPageBtn || name == EventID::KRQ_PPRewardPageSucc;
}

}  // namespace

void Andrio::UmengOnEvemt(const std::string& name, const std::string& value) {
    // Does not depend on isWhite(), and comes before the event is sent out.
    if (Basic::isKobu && isRewardPageEvent(name)) Notificationcenter::getInstance().onNotification(name);
    UtilsLog::log("UmengOnEvemt" + name + value);
    if (!Basic::isWhite()) NativeInterface::UmengOnEvemt(name, value);
}

// Callers must cope with a null record; Word falls back to "en" for a value that is null.
Json Andrio::getSysInfo() { return Basic::isWhite() ? Json() : NativeInterface::getDevice(); }
Json Andrio::getVerInfo() { return Basic::isWhite() ? Json() : NativeInterface::loadData(); }

void Andrio::copy(const std::string& text) {
    if (!Basic::isWhite()) NativeInterface::copy(text);
}

void Andrio::paste() {
    if (!Basic::isWhite()) NativeInterface::paste();
}

void Andrio::sendEmail(const std::string& to, const std::string& title, const std::string& content) {
    if (!Basic::isWhite()) NativeInterface::email(to, title, content);
}

void Andrio::ratingApp() {
    if (!Basic::isWhite()) NativeInterface::markApp();
}

void Andrio::launchAppDetail(const std::string& url) {
    if (!Basic::isWhite()) NativeInterface::launch(url);
}

void Andrio::openShare(const std::string& title, const std::string& url) {
    if (!Basic::isWhite()) NativeInterface::share(title, url);
}

void Andrio::exit() {
    if (!Basic::isWhite()) NativeInterface::exit();
}

void Andrio::setVibrator(float time, int interval) {
    UtilsLog::log("setVibrator ====== 1");
    if (Basic::isWhite()) return;
    const Json& stored = values::member(GameData::Info, "musicSetting");
    UtilsLog::log("setVibrator ====== 2 :" + codec::dumpJson(stored));
    const Json switches = Utils::getDictionaryFrom(stored);
    UtilsLog::log("setVibrator ====== 3");
    // Only a stored 0 silences the vibration. A missing switch reads as null, which does not equal
    // 0, so the device vibrates by default. The music's switch works the other way and needs a
    // stored 1.
    if (values::member(switches, "shake") == 0) {
        UtilsLog::log("setVibrator ====== 4");
        return;
    }
    UtilsLog::log("setVibrator ====== 5");
    // The fraction is cut off, so 12.9 is passed on as 12.
    NativeInterface::vibrator(int(time), interval);
    UtilsLog::log("setVibrator ====== 6");
}

void Andrio::onStart() {
    UtilsLog::log("进入前台--------------------------------------");
    Notificationcenter::getInstance().onNotification(EventID::EVENT_SHOW);
}

void Andrio::onStop() {
    UtilsLog::log("进入后台--------------------------------------");
    Notificationcenter::getInstance().onNotification(EventID::EVENT_HIDE);
}

void Andrio::openBanner() { UtilsLog::log("openBanner"); }

void Andrio::closeBanner() {
    UtilsLog::log("closeBanner");
    VantorraTalvex::closeBanner();
}
