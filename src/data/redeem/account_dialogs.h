#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/codec/json.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "shell/panel_manager.h"

// In both dialogs `type` names the screen that asked: "skins" for the card screen, and otherwise "other".

/// Picks the outside game whose rewards the player collects.
class SelectGamePanelView : public AnimationViewBase {
public:
    static inline engine::Ref<SelectGamePanelView> instance;

    engine::ObjectRef scrollContent;  ///< One toggle for each game, named by the ids in order.
    /// The confirm button's looks: after and before the first pick, and when choosing again.
    engine::SpriteRef btnImg, btnOff, btnRed;
    std::vector<engine::Ref<engine::Toggle>> m_ToggList;
    engine::Ref<engine::Button> m_BtnConfirm, m_BtnCancel;
    engine::Ref<engine::Text> txtHint;
    std::string type;
    bool m_isOne = false;       ///< It is the first choice, which cannot be cancelled.
    bool m_toggleGame = false;  ///< A game has been picked in this dialog, at this opening or an earlier one.
    int m_gameID = 0;

    /// Without a list of games, every toggle shows as the template has it.
    void StartView(bool first, const std::string& askedBy, const Json& gameArray);
    void ConfimBtnClick();
    void CancelBtnClick() { CloseView(); }
    /// Empty for an unknown id.
    static std::string getGameName(std::string_view id);

protected:
    void onWake() override;

private:
    void onToggled(engine::Toggle& toggle, int game);
    void preselect();
    void showGames(const Json& gameArray);

    std::vector<int> shownGames_;  ///< The game of each toggle, in their order.
};

/// Takes the player's account name in that game. The field keeps its text from one opening to the next.
class InputIDPanelView : public AnimationViewBase {
public:
    std::function<void(std::string)> actionPlan;
    engine::Ref<engine::Image> m_ImgCard, m_ImgAvatar;
    engine::Ref<engine::InputField> m_InputID;
    engine::Ref<engine::Button> m_BtnSubmit;
    engine::SpriteRef btn_gray_bg, btn_green_bg;
    int style = 0;  ///< 0 stores the name; 1 changes only the order in the redeem dialog.
    std::string type;

    void setData(int entryStyle, const std::string& askedBy);
    void btnSubmitClick();
    void btnSubmitLaterClick();

protected:
    void onWake() override;

private:
    void showWhetherReady();
};
