#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/handlers.h"
#include "engine/scene/object.h"

namespace Nimbrel {
class SkinInfo;
}

/// The head bar of "Main", registered as `Global::HeadCtr` when it starts: the two balance counters, the rewards that
/// fly to them, and the opener of every panel.
class HeadContrl : public engine::Component {
public:
    engine::ObjectRef panelNode;            ///< The result layer: panels over the running game.
    engine::ObjectRef panelNodeStoreLayer;  ///< The store layer: menus, redemption and the game-over panel.
    engine::ObjectRef animationBase;        ///< Flying icons start at its origin.
    engine::ObjectRef CreditNode;           ///< With the children "coinNum", "tips" and "icon".
    engine::ObjectRef CreditNodeBao;        ///< The coin counter's receipt animation.
    engine::ObjectRef DiamonNode;           ///< With the children "diamondNum", "tips" and "icon".
    engine::ObjectRef DiamonNodeBao;
    int mOldCoin = 0;
    static inline bool isOnce = false;

    static Handlers<HeadContrl> handlers();

    // The counters

    void initCreditCoin();
    void initCreditDiamon();
    void freshCreditCoin() { initCreditCoin(); }
    void freshCreditDiamon() { initCreditDiamon(); }
    void setFlag();
    void setGameLevel() {}

    /// Shows a change beside the counter for two seconds.
    void setCoinTips(double num);
    void setDiamomdTips(double num);
    void setCoinRecAni();
    void setDiaRecAni();
    /// Keeps the text at full white for all three times together, and then hides it.
    engine::Routine fadeInFadeOut(engine::ObjectRef node, float fadeInTime, float spaceTime, float fadeoutTime);

    /// Flies `num` coins worth `Dia` in all. The amount is credited when the last one lands, or when the scene ends
    /// before that. Icons from "OpenResultPanel" only fly: that panel credits by itself.
    void createDia(int num, double Dia, const std::string& from);
    /// The same with diamonds. The callback is never called.
    void createPPDia(int num, double Dia, const std::string& from, const engine::Action& callback = {});

    void tryOpenRatingPanel();
    engine::ObjectRef getCardNode(const std::string& cardType) const;
    /// Of the result layer.
    int panelCount() const;

    // The openers

    void openTipsPanel(const std::string& title, const std::string& msg);
    void openGuidepanel();
    void openContractUsPanel();
    void openGMNodePanel();
    void openRatingPanel();
    /// These two do nothing outside the reward mode.
    void openCashListPanel();
    void openSkinsListPanel();
    void OpenCashRulePanel();
    void OpentermsPanel();
    void OpenPrivacyPanel();
    void OpenContactUs();
    void OpenSettingPanel();
    void OpenUserSelectGame(bool first, const std::string& type, const Json& gameArray);
    void OpenUserInputView(int style, const std::string& type);
    void OpenRedeemView(const Json& data);
    void OpenRedeemSuccessView(const Json& data);
    void OpenGameSuccessView(bool isProgress);
    void OpenGameFailPanel();
    void OpenGameBounsPanel();
    void OpenResultPanel(int num);
    void OpenShopPanel(const std::vector<std::shared_ptr<Nimbrel::SkinInfo>>& skinInfos);

protected:
    void onWake() override;
    void onStart() override;
    void onDestroyed() override;

private:
    void showTip(engine::Object& counter, double num, engine::Routine& shown);
    void flyIcons(int type, int num, double Dia, const std::string& from, const engine::Action& callback);

    engine::Routine coinTip_, diamondTip_;
};
