#pragma once

#include <string>

#include "core/scene/singleton.h"
#include "engine/scene/event.h"

namespace MyGame {

enum class GameType : int { New, Continue };

struct LoadGameData {
    MyGame::GameType GameType = GameType::New;
    int Score = 0;
};

/// Every level is played in a fresh load of "Main". This makes those loads, and carries what one hands to the next.
class GameManager : public Singleton<GameManager> {
public:
    static inline engine::Event<int> TopScoreChanged;
    static inline MyGame::LoadGameData LoadGameData;

    // Both are kept in the preferences.

    static int BEST_SCORE();
    /// The best score only ever rises.
    static void setBEST_SCORE(int score);
    static int TOTAL_GAME_COUNT();
    static void setTOTAL_GAME_COUNT(int count);

    static void LoadGame(MyGame::LoadGameData data, bool showLoading, float loadingScreenSpeed);
    /// With `showLoading`, the shared loading panel covers the load, where there is one.
    static void LoadScene(const std::string& sceneName, bool showLoading, float loadingScreenSpeed);

protected:
    void OnInit() override;
};

}  // namespace MyGame
