#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

class InputIDPanelView;

/// Places one order for a reward card, and pays its price when the server has placed it.
///
/// The dialog is subscribed to the order's answer from its press until the order is placed or the answer holds none;
/// after a refusal it stays subscribed, and the next press keeps that one subscription. The answer may come long after
/// the press, even in a later scene: the event centre keeps this dialog for it, so the price is still taken then, and
/// only what there is to show is left out. The dialog owns the answer to the order that it sent, by its number, and
/// settles it with `PendingOrder::settle`; every other answer is `PendingOrder`'s.
class RedeemPanelView : public AnimationViewBase {
public:
    static inline engine::Ref<RedeemPanelView> instance;

    engine::Ref<engine::Image> m_ImgIcon, m_ImgCoin;
    engine::Ref<engine::Text> m_TxtID;  ///< The account that the order is sent with.
    engine::Ref<engine::Text> m_TxtCoin;
    engine::Ref<InputIDPanelView> inputIDPanel;
    engine::ObjectRef termsPanel;
    Json data;
    std::string currency;
    std::int64_t id = 0;
    int type = 0;

    static Handlers<RedeemPanelView> handlers();

    void setData(const Json& card);
    /// Sends nothing while an earlier order of this player is unanswered, and says so.
    void redeemGame();
    /// Settles the answer to the order that the dialog sent, once; leaves every other answer alone. After an answer
    /// whose price cannot be taken, it says so and waits for the next.
    void S2C_202202_duihuan(const Json& body);
    /// Shows the dialog's placed order, whose price is taken, and closes the dialog.
    void updateInfo(const Json& order);
    /// Ends the subscription to the order's answer, of this dialog and of any earlier one.
    void Closes();

    /// Changes the account of this order alone.
    void setBtnClick();
    void refreshName(const std::string& name);
    void showTremsView();

protected:
    void onWake() override { instance = this; }

private:
    void finish();
};

/// Shows an order that was just placed, and how long its first task may take.
class RedeemSuccessPanel : public AnimationViewBase {
public:
    engine::Ref<engine::Image> headImage, iconImage;
    engine::Ref<engine::Text> titleText, dayText, numberText, timeText, descText;

    void setData(const Json& order);
    /// Writes its first reading after a second.
    static engine::Routine TimeDown(double seconds, engine::Ref<engine::Text> text);
};
