#pragma once

#include "core/handlers.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

class TagScrollView;

/// The task list: the player's orders and the reward cards of the selected game. It asks the server anew at every
/// opening, and listens only while it is open.
class CashListPanelView : public AnimationViewBase {
public:
    static inline engine::Ref<CashListPanelView> instance;

    engine::ObjectRef iconScroll;
    engine::Template iconObj;  ///< What the next build makes rows from.
    engine::ObjectRef guide;   ///< May be absent.
    engine::Ref<engine::Text> m_TxtDiamond, m_TxtGold, m_TxtID;
    engine::Ref<engine::Image> m_ImgHead, m_ImgHeadBg;
    engine::Ref<engine::Button> btnEnterPlayerID, btnModify;
    /// From the last answer: the selected game's orders and cards, and one entry for each game.
    Json ordersList = Json::array(), cardsList = Json::array(), propsList = Json::array();

    static Handlers<CashListPanelView> handlers();

    void setData();
    void S2C_202202_duihuan_list(const Json& body);
    /// Shows the account; with `type` 0 it also builds the list.
    void StartData(int type);
    /// Builds the list from the last answer. Without an entry for the game, the screen stays as it is.
    void SelectGamePropsList();
    void DestroyContentChild();
    void SetBigCard(const Json& orders);
    void SetSmallCard(const Json& cards);
    void showDuiHuanView(const Json& card);
    void showToast(double balance, int cost, const Json& card);
    static engine::Routine TimeDown(double seconds, engine::Ref<engine::Text> text);
    void LoadItem(int count);

    void CallOpenRule();
    void CallOpenModify();
    void CallOpenGameSelect();
    void backBtnClick();

    bool isOpen() const { return object().isActive() && !isClosing(); }

protected:
    void onWake() override;
    void onDisabled() override { stopListening(); }

private:
    void onFrame() override;
    void stopListening();
    engine::Routine askAgain();
    void showOrder(TagScrollView& row, const Json& order);

    engine::Routine retry_;
};

/// Leads a new player through the task list: one tap on a card, and then back.
class RedeemGuideView : public engine::Component {
public:
    engine::ObjectRef iconScroll;
    engine::Ref<engine::Image> tipImage, tipHandImage, backImage, backHandImage;
    engine::Ref<engine::Button> backBtn;
    engine::Template cardItem;
    Json propsList = Json::array(), cardsList = Json::array();

    static Handlers<RedeemGuideView> handlers();

    void setData();
    void S2C_202202_duihuan_list(const Json& body);
    void SetGuideSmallCard(const Json& cards);
    void backBtnClick();

protected:
    void onWake() override { pointAtBackButton(false); }
    void onStart() override { setData(); }
    void onDisabled() override;

private:
    void pointAtBackButton(bool atBack);
};

/// The rules. All that it shows comes from its template.
class CashRulePanelView : public AnimationViewBase {
protected:
    void onStart() override { object().resetRotation(); }
};
