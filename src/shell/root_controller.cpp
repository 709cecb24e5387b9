/*
 * Starts the shared systems once in a process, and serves each scene as the host of its toasts,
 * tips and loading overlay. onWake registers the object; onStart lets only the first controller
 * through, by a static flag, to load the records, send the language notice and subscribe to
 * events. Toasts and tips are fresh copies of templates, while the overlay is one object that is
 * switched on again.
 */
#include "shell/root_controller.h"

#include <utility>

#include "core/basic.h"
#include "core/global.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "data/local_data.h"
#include "data/redeem/pending_order.h"
#include "native/native_interface.h"
#include "native/sdk/vantorra_talvex.h"
#include "net/kept_reports.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "shell/glide.h"
#include "shell/head_bar.h"
#include "shell/notices.h"

namespace {

engine::ObjectRef instantiateAtOrigin(const engine::Template& recipe, const engine::ObjectRef& layer) {
    const engine::ObjectRef notice = engine::instantiate(recipe, layer);
    notice->setLocalScale(1);
    notice->setLocalPosition(engine::Vec3{0});
    return notice;
}

}  // namespace

// The keys are the names given to addObjToList, so a handler has to be renamed in both places.
Handlers<MainCtr> MainCtr::handlers() {
    return {
        {"KRQ_INVITECODE", &MainCtr::KRQ_INVITECODE},
        {"onHide", &MainCtr::onHide},
        {"onShow", &MainCtr::onShow},
    };
}

/// Not left until the start: after a load, an answer may come first and ask for a toast.
void MainCtr::onWake() { Global::MainCtr = this; }

void MainCtr::onStart() {
    // The flag is read and set in one step, and it is static, so the controllers of later scenes
    // skip the start although each is a new object.
    if (!std::exchange(isOnce, true)) startSystem();
}

void MainCtr::startSystem() {
    Basic::init();
    LocalData& records = LocalData::Instance();
    records.init();
    records.loadGameSetting();
    records.loadDataFromLocal();
    // Both restores, and the language notice after them, run only once the records have been
    // loaded.
    PendingOrder::restore();
    KeptReports::restore();
    // The start scene's labels were written before the device's language was chosen.
    Notificationcenter::getInstance().onNotification(EventID::GM_SWITCH);
    invokeAfter(0.1, [this] { _hideNativeSplash(); });

    if (Basic::isKobu) {
        Notificationcenter::getInstance().addObjToList(this, "KRQ_INVITECODE", EventID::KRQ_INVITECODE);
        VantorraTalvex::comInit();
        VantorraTalvex::closeBanner();
    }
    // Called by hand, so the hide and show events are subscribed to once, by the first controller.
    onEnable();
}

void MainCtr::onEnable() {
    Notificationcenter::getInstance().addObjToList(this, "onHide", EventID::EVENT_HIDE);
    Notificationcenter::getInstance().addObjToList(this, "onShow", EventID::EVENT_SHOW);
}

void MainCtr::KRQ_INVITECODE(const std::string& code) {
    UtilsLog::log("KRQ_INVITECODE::" + code);
    KRQ_inviteCode = code;
}

void MainCtr::_hideNativeSplash() { NativeInterface::hideSplash(); }

// True means the game goes to the background. Reconnecting is tried only on the way back, and only
// when the socket is offline.
void MainCtr::onPause(bool focus) {
    if (focus) {
        UtilsLog::log("进入后台===================");
        return;
    }
    UtilsLog::log("进入前台=================");
    if (NetWorkSocket::netWorkIsOffLine()) {
        UtilsLog::log("重新联网=================");
        NetWorkCtrl::onDropLine();
    }
}

// Nothing is awaited here: the callback runs before this returns. The head stays hidden until
// showHeadControl.
void MainCtr::loadHeadCtr(const engine::Action& cbLoadingSuc) {
    headNode->setActive(false);
    if (cbLoadingSuc) cbLoadingSuc();
}

void MainCtr::showHeadControl() {
    if (LoadinBg) LoadinBg->setActive(false);
    headNode->setActive(true);
}

void MainCtr::addToast(const std::string& str, std::string_view colors, engine::Vec2) {
    const engine::ObjectRef toast = instantiateAtOrigin(toastPre, toastPanel);
    // The callback holds its own reference to the toast, because it may run after this function
    // has returned.
    toast->get<Toast>().initToast(str, colors, [toast] { toast->destroy(); });
}

void MainCtr::showTips(const std::string& msg) { instantiateAtOrigin(tipsPre, object())->get<Tips>().setTips(msg); }

void MainCtr::showTitleTips(const std::string& title, const std::string& msg) {
    Global::HeadCtr->openTipsPanel(title, msg);
}

void MainCtr::showLoading(const std::string& msg, float time) {
    if (!mLoading) return;
    mLoading->setActive(true);
    mLoading->get<LoadingsPanel>().setMsg(msg, time);
}

// The object and the callback are taken by value: the routine goes on after the caller's statement
// has ended, when references could dangle.
engine::Routine MainCtr::moveBy(engine::ObjectRef ob, float time, float x, float y, engine::Action callback) {
    auto slide = glide::by(ob, {x, y}, time);
    co_await slide;
    if (callback) callback();
}
