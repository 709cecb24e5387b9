// libFuzzer's way into the whole game. An input is one byte that picks a door, one that picks what the player does
// next, and the text that goes through the door. Error lines are the right answer to most inputs; only a crash, a
// sanitizer's report or a hang is a finding. The game's static state lives on from one input to the next.

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "core/basic.h"
#include "core/global.h"
#include "data/local_data.h"
#include "drive/hands.h"
#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "game/level/game_host.h"
#include "game/level/level_manager.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "shell/head_bar.h"
#include "shell/panel_manager.h"
#include "stress/doors.h"
#include "stress/json_mutator.h"
#include "stress/unseen.h"

namespace {

constexpr std::size_t doorByte = 0, sequelByte = 1, textStart = 2;

std::vector<stress::Door> doors;

/// In long frames, since each one costs the same.
void pass(double seconds) {
    for (; seconds > 0; seconds -= 0.1) engine::runFrame(0.1);
}

void reloadMain() {
    engine::loadScene("Main");
    pass(0.2);
}

void fire() {
    reloadMain();
    drive::press();
    pass(2);
    drive::release();
}

void finish(bool isWon) {
    Game::LevelManager::Instance->OverTheGame(isWon);
    pass(2);
}

/// What puts the text to use. Most values of the byte pick none of these, since they are slow.
void (*const sequels[])() = {
    fire,
    [] { finish(true); },
    [] { finish(false); },
    [] { Global::HeadCtr->OpenGameSuccessView(true); },
    [] { Global::HeadCtr->OpenGameBounsPanel(); },
    [] { Global::HeadCtr->openCashListPanel(); },
    [] { Global::HeadCtr->openSkinsListPanel(); },
    [] { Global::HeadCtr->OpenUserSelectGame(false, "other", GameController::instance->gameList); },
    [] { Global::HeadCtr->OpenUserInputView(0, "other"); },
    [] { Global::HeadCtr->OpenSettingPanel(); },
    [] { Global::HeadCtr->OpenContactUs(); },
    [] { Global::HeadCtr->openGMNodePanel(); },
    [] { reloadMain(), GameController::instance->OpenShopList(); },
    [] { finish(true), drive::tap("btnVideo"), pass(7); },
};

/// Undoes what would keep the next input from its handler: an open panel, a lost connection, other credentials.
void recover() {
    if (!PanelManager::panelNames.empty() || engine::liveObjectCount() > 5000) reloadMain();
    if (NetWorkCtrl::isNetValid()) return;
    Basic::init();
    NetWorkSocket::Instance().disposeSocket();
    NetWorkCtrl::Instance().msgBuffer.clear();
    NetWorkCtrl::ConnectServer(true);
    std::ignore = drive::waitUntil(NetWorkCtrl::isNetValid, 0.3);
}

void writeSamples(const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    for (std::size_t door = 0; door < doors.size(); ++door) {
        std::ofstream(corpus / fmt::format("sample-{}", door)) << char(door) << '\xff' << doors[door].sample;
    }
}

}  // namespace

/// Works in the current folder: the game's data goes to data/, and the samples to corpus/.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::remove_all("data");
    engine::clock::simulate(support::startMillis);
    auto& game = *new app::Application({.dataFolder = "data", .developer = true});
    drive::until("SelectGamePanel");
    drive::wait(1);
    GameController::instance->OpenShopList();
    LocalData::Instance().saveDataToServer();
    drive::wait(1);

    const char* source = std::getenv("COMETPOP_FUZZ");
    doors = stress::doorsOf(source ? source : "", game);
    writeSamples("corpus");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    if (size < textStart || input[doorByte] >= doors.size()) return -1;
    recover();
    engine::guarded([&] { doors[input[doorByte]].enter(std::string(input + textStart, input + size)); });
    pass(0.1);
    if (input[sequelByte] < std::size(sequels)) {
        engine::guarded(sequels[input[sequelByte]]);
        pass(0.4);
    }
    if (!PanelManager::panelNames.empty()) engine::guarded(stress::paintUnseen);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* input, std::size_t size, std::size_t room, unsigned seed) {
    if (size < textStart) return size;
    engine::Generator dice(seed);
    const std::string text(input + textStart, input + size);
    const std::string changed = dice.below(0, 5) == 0 ? stress::mutateBytes(text) : stress::mutateJson(text, dice);
    input[sequelByte] = std::uint8_t(dice.below(0, 8 * std::size(sequels)));
    if (textStart + changed.size() > room) return size;
    std::memcpy(input + textStart, changed.data(), changed.size());
    return textStart + changed.size();
}
