#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/handlers.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

class InputIDPanelView;

/// Places one order for a reward card, and pays its price when the server has accepted it.
///
/// The answer may come long after the press. The event centre keeps the dialog that is waiting for it, even beyond its
/// scene, so the price is still paid; only what there is to show is left out then.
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
    /// Sends nothing while an earlier order is unanswered, and says so.
    void redeemGame();
    void S2C_202202_duihuan(const Json& body);
    void updateInfo(const Json& order);
    void Closes();

    /// Changes the account of this order alone.
    void setBtnClick();
    void refreshName(const std::string& name);
    void showTremsView();

protected:
    void onWake() override { instance = this; }

private:
    void finish();

    /// The number of the order's message, until it is answered. Shared, as a later scene has a dialog of its own.
    static inline std::optional<std::string> unansweredOrder_;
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
