#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json.h"
#include "data/redeem/pending_order.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

class InputIDPanelView;

/// Places one order for a reward card. `PendingOrder` keeps it, holds its price, and settles its answer, which may come
/// long after the press, even in a later scene; it then tells the dialog, which shows what there is to show.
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

    void setData(const Json& card);
    /// Sends nothing while an earlier order of this player is unanswered, or when the balance that may be spent does
    /// not cover the card's price, and says so.
    void redeemGame();
    /// Shows what the answer to the dialog's order did: the placed order, an error, or a price that cannot be taken,
    /// after which it waits for the next answer.
    static void hearSettled(const Json& body, PendingOrder::Settled settled);
    /// Shows the dialog's placed order, whose price is taken, and closes the dialog.
    static void updateInfo(const Json& order);

    /// Changes the account of this order alone.
    void setBtnClick();
    void refreshName(const std::string& name);
    void showTremsView();

protected:
    void onWake() override { instance = this; }

private:
    static void closeDialog();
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
