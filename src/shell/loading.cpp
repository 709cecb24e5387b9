/*
 * Runs a loading bar that is part frame counter, part real progress. The frame handler adds a
 * point a frame up to a ceiling, which a successful login raises from 50 to 100. The same login
 * starts the loading of the head bar, and the game is entered only when that has reported back and
 * the bar is full, whichever comes last.
 */
#include "shell/loading.h"

#include <algorithm>

#include "core/global.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "engine/ui/image.h"
#include "game/level/game_manager.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "net/network_ctrl.h"
#include "net/server_logic.h"
#include "shell/root_controller.h"

namespace {

constexpr int waitingPoint = 50, loggedInPoint = 95, fullBar = 100;
constexpr int loggedInStep = 2, enteringStep = 3;

}  // namespace

void Loading::onWake() { showOnly(nullptr); }

void Loading::onStart() {
    loasingBar = object().get<engine::Image>();
    ServerLogic::beginLogin(engine::callback(this, &Loading::loginCallback), this);
}

void Loading::onFrame() {
    serverNotice->setActive(!isLoginSuc && !NetWorkCtrl::loginTrouble().empty());
    if (login_pro < (isLoginSuc ? fullBar : waitingPoint)) {
        ++login_pro;
        loasingBar->setFill(float(login_pro) / fullBar);
        showOnly(phasePicture());
    }
    if (login_pro >= fullBar && isLoadSuc) showContrl();
}

engine::Ref<engine::Image> Loading::phasePicture() const {
    if (login_pro >= fullBar) return image7;
    const engine::Ref<engine::Image> byEighth[] = {image, image1, image2, image3, image4, image5, image5, image6};
    // Picks one of eight equal parts; the -1 keeps a boundary in the lower one: 25 gives 199 / 100
    // = 1, hence image1, and 26 gives 207 / 100 = 2, hence image2. The seventh part repeats
    // image5.
    return byEighth[(login_pro * 8 - 1) / fullBar];
}

void Loading::showOnly(const engine::Ref<engine::Image>& picture) {
    for (const auto& phase : {image, image1, image2, image3, image4, image5, image6, image7}) {
        phase->object().setActive(phase == picture);
    }
}

void Loading::loginCallback(engine::Ref<engine::Component> loginsucc, bool) {
    UtilsLog::log("loginCallback" + (loginsucc ? loginsucc->object().name : ""));
    // Without a component nothing changes, and the bar goes on waiting at 50.
    if (!loginsucc) return;

    isLoginSuc = true;
    loadPro(loggedInStep);
    login_pro = std::max(waitingPoint, login_pro);
    Global::MainCtr->loadHeadCtr([this] {
        isLoadSuc = true;
        // Lifts a bar at 60 to 95, which leaves five frames to go, and never sets back one that is
        // already further.
        login_pro = std::max(loggedInPoint, login_pro);
        if (login_pro == fullBar) {
            setEnabled(false);
            showContrl();
        }
    });
}

void Loading::loadPro(int num) {
    if (num == eventloding) return;
    eventloding = num;
    Andrio::UmengOnEvemt(AdData::Umeng.at("Loading"), numbers::plain(num));
}

void Loading::showGameView() {
    UtilsLog::log("showGameView");
    MyGame::GameManager::LoadGame({MyGame::GameType::New, 0}, false, 3);
}

void Loading::showContrl() {
    loadPro(enteringStep);
    showGameView();
}
