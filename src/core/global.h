#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/ref.h"

class GameController;
class HeadContrl;
class MainCtr;
class PanelManager;
class ResCtr;

/// The main controllers of the scene that is loaded. Each enters itself, and tests as absent once its scene is gone.
class Global {
public:
    static inline engine::Ref<::MainCtr> MainCtr;
    static inline engine::Ref<HeadContrl> HeadCtr;
    static inline engine::Ref<GameController> GameCtr;
    static inline engine::Ref<::PanelManager> PanelManager;
    static inline engine::Ref<::ResCtr> ResCtr;

    /// Whether the reward features are shown.
    static bool showAward();

    /// Raises without a root controller. The other shortcuts then do nothing.
    static void Toast(const std::string& text, engine::Vec2 position = engine::Vec2{0},
                      const std::string& colour = "#FFFFFF");
    static void Tip(const std::string& message);
    static void TitleTip(const std::string& title, const std::string& message);

    /// Shows the busy overlay. Every call also closes it five seconds later, whoever has shown it since.
    static void showLoading(const std::string& message = {}, float seconds = 0);
    /// Does nothing in a scene without a game host.
    static void closeLoading();

    /// Told whenever a side or bottom panel opens or closes.
    static void openClick() {}
};
