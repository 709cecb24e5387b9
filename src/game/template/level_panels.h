#pragma once

#include <string>

#include "game/stage/progress_displays.h"
#include "game/template/show_hidable.h"

class PlayerSkinSelectionPanel;

namespace engine {
class Button;
}

/// The template's own screens for a level. A scene holds either these or the game host, since both answer the level's
/// events and both reload the scene.
namespace Game {

class MenuPanel : public ShowHidable {
public:
    engine::Ref<engine::Text> _bestScoreTxt;
    std::string _bestScorePrefix;
    engine::Ref<engine::Text> _lvlCompletedTxt, _lvlTxt;

    void OnClickPlay();
    void OnClickSkin();

protected:
    void onEnabled() override;
    void onStart() override;
};

class GamePlayPanel : public ShowHidable {
public:
    engine::Ref<engine::Text> _scoreTxt;  ///< Optional.
    std::string _scorePrefix;
    engine::Ref<engine::Text> _lvlTxt;
    engine::Ref<StageProgressUI> _stageProgressUI;

    void Show(bool animate = true, engine::Action completed = {}) override;

private:
    void onFrame() override;
};

class GameOverPanel : public ShowHidable {
public:
    engine::Ref<engine::Button> _restartBtn;
    engine::Ref<engine::Text> _scoreTxt, _lvlTxt;
    engine::Ref<StageProgressUI> _stageProgressUI;

    /// After a best score, asks for a rating a second later, when that is due.
    void Show(bool animate = true, engine::Action completed = {}) override;
    void ShowRating();
    void OnClickRestart();
    void OnClickContinue() {}
};

class LevelCompletePanel : public ShowHidable {
public:
    engine::Ref<engine::Text> _levelText;

    void Show(bool animate = true, engine::Action completed = {}) override;
};

/// The score that the last load carried over, and the best.
class LevelCompleteScorePanel : public ShowHidable {
public:
    engine::Ref<engine::Text> _scoreTxt, _bestTxt;

    int Score() const { return _score; }
    void setScore(int score);
    void Show(bool animate = true, engine::Action completed = {}) override;

private:
    int _score = 0;
};

/// Shows and hides the panels as the level starts, ends and is continued.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    engine::Ref<Game::GameOverPanel> _gameOverPanel;
    engine::Ref<LevelCompletePanel> _levelCompletePanel;
    engine::Ref<Game::MenuPanel> _menuPanel;
    engine::Ref<Game::GamePlayPanel> _gamePlayPanel;
    engine::Ref<::PlayerSkinSelectionPanel> _playerSkinSelectionPanel;

    Game::GameOverPanel& GameOverPanel() const { return *_gameOverPanel; }
    Game::MenuPanel& MenuPanel() const { return *_menuPanel; }
    Game::GamePlayPanel& GamePlayPanel() const { return *_gamePlayPanel; }
    ::PlayerSkinSelectionPanel& PlayerSkinSelectionPanel() const { return *_playerSkinSelectionPanel; }

protected:
    void onWake() override { Instance = this; }
    void onEnabled() override;
    void onDisabled() override;

private:
    engine::Routine showLoss();
    engine::Routine showWin();
};

}  // namespace Game
