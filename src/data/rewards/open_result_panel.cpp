/*
 * Takes one box from closed to claimed. showResultPanel resets the layout and starts the opening,
 * DelayedOpen waits, and ShowPanel draws the amounts, picks the layout of two or three rewards and
 * only then shows the claim button. coin, diamond and awardsNumber carry the draw over to
 * OnClick_Claim, which pays it out at most once.
 */
#include "data/rewards/open_result_panel.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/global.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "data/game_data.h"
#include "data/redeem_award.h"
#include "data/rewards/bonus_panel.h"
#include "engine/platform/random.h"
#include "engine/scene/resources.h"
#include "native/andrio.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

using engine::Text;

namespace {

// opneNumber counts from 1, so claiming the fourth box also hides the bonus panel.
constexpr int boxesInABonus = 4;

/// Amounts above 1 are whole numbers.
template <class Number>
Number tidied(Number amount) {
    // An amount of 1 or less is returned as it is: 0.35 stays 0.35 and is not rounded away to 0.
    return amount > 1 ? Number(numbers::roundEven(amount)) : amount;
}

}  // namespace

void OpenResultPanel::onWake() {
    const engine::Object& main = object().at("main");
    Button_Claim = main.get<engine::Button>("btnClaim");
    Panel_Two = main.at("Two3");
    Panel_Three = main.at("Three");
    Text_Coin_Two = main.get<Text>("Two3/goldBg/numBg/goldNum");
    Text_Coin_Three = main.get<Text>("Three/diamondBg/numBg/diamondNum");
    Text_Diamon_Two = main.get<Text>("Two3/diamondBg/numBg/diamondNum");
    Text_Diamon_Three = main.get<Text>("Three/goldBg/numBg/goldNum");
    Image_Three_Card = main.get<engine::Image>("Three/cardImage");
    Animation_CardRotate = main.get<engine::ClipPlayer>("Three/cardImage");
    Text_Three_CardNumber = main.get<Text>("Three/cardImage/NumberImage/Text");
    BonusBox = main.get<engine::Image>("BonusBox");
    Button_Claim->onClick.add(this, &OpenResultPanel::OnClick_Claim);
    instance = this;
}

void OpenResultPanel::showResultPanel(int num) {
    object().resetRotation();
    opneNumber = num;
    // Switching it off and on takes its animator back to the closed box.
    BonusBox->object().setActive(false);
    BonusBox->sprite = engine::resources::load<engine::Sprite>("Image/BX_00");
    BonusBox->object().setActive(true);
    Button_Claim->object().setActive(false);
    Panel_Two->setActive(false);
    Panel_Three->setActive(false);

    animator = BonusBox->object().get<engine::Animator>();
    animator->setTrigger("isOpen");
    SoundContrl::playEffect("openBox", 1);
    Andrio::setVibrator(60, 1);
    startRoutine(DelayedOpen(1.6f));
}

engine::Routine OpenResultPanel::DelayedOpen(float time) {
    co_await engine::seconds(time);
    ShowPanel();
}

void OpenResultPanel::ShowPanel() {
    coin = numbers::roundToInt(RedeemAward::randomCoinNum());
    if (coin == 0) coin = 1;
    diamond = tidied(RedeemAward::randomDiamondNum());
    if (diamond == 0) diamond = 1;
    // advanceACard stores progress, so it must stay behind the check of the mode. If it gives no
    // card, the layout falls back to two rewards.
    const bool withCard = Global::showAward() && advanceACard();
    awardsNumber = withCard ? 3 : 2;
    UtilsLog::log("钻石随机：" + numbers::plain(diamond));
    UtilsLog::log("金币随机：" + numbers::plain(coin));

    (withCard ? Text_Coin_Three : Text_Diamon_Two)->setText("+" + numbers::plain(diamond));
    (withCard ? Text_Diamon_Three : Text_Coin_Two)->setText("+" + numbers::plain(coin));
    Panel_Two->setActive(!withCard);
    Panel_Three->setActive(withCard);
    if (withCard) Animation_CardRotate->play("ThreeAnimation01");
    Button_Claim->object().setActive(true);
    BounsPanel::Instance()->hiddenBox();
}

bool OpenResultPanel::advanceACard() {
    const auto card = SpawnSkin();
    if (!card) return false;
    // Turning it into text and back cuts the stored progress to the digits of that text; a gain
    // that ends up as 0 counts as no card.
    const float gain = float(numbers::parseDouble(numbers::fixed(RedeemAward::randomSkinsNum(card->number))));
    if (gain <= 0) return false;

    CardManager::Instance()->AddNumberOfCards(card->id, gain);
    // Only the label is tidied: a gain of 2.4 is stored as 2.4 and shown as +2.
    Text_Three_CardNumber->setText(fmt::format("+{0}", numbers::plain(tidied(gain))));
    Image_Three_Card->sprite = card->sprite;
    return true;
}

// Draws by weight: with weights of 30, 0 and 70 the total is 100. A draw of 30 picks the first
// card; one of 31 passes it, skips the second and picks the third, where the sum reaches 100.
std::shared_ptr<CardInfo> OpenResultPanel::SpawnSkin() {
    const CardList* candidates = CardManager::Instance()->GetSpritesOfNumber(GameData::selectedGame());
    if (!candidates) return nullptr;

    float total = 0;
    for (const auto& card : *candidates) total += std::max(card->weight(), 0.f);
    const float drawn = std::trunc(engine::chance().between(0, total));
    float reached = 0;
    for (const auto& card : *candidates) {
        // Weights of 0 or less stay out of this sum as they do out of the total, so both end at
        // the same value.
        if (card->weight() > 0 && (reached += card->weight()) >= drawn) return card;
    }
    return nullptr;
}

void OpenResultPanel::OnClick_Claim() {
    // The first click takes the count and leaves 0, so a second one pays nothing.
    if (std::exchange(awardsNumber, 0) == 0) return;
    CloseView();
    if (opneNumber >= boxesInABonus) BounsPanel::Instance()->hideBounsPanel();

    HeadContrl& bar = *Global::HeadCtr;
    if (diamond > 0) bar.createPPDia(GameConfig::fly_number(), diamond, entry);
    if (coin > 0) {
        bar.createDia(GameConfig::fly_number(), coin, entry);
        bar.setCoinTips(coin);
        RedeemAward::updateCoidNumber(coin);
    }
    if (diamond > 0) {
        bar.setDiamomdTips(diamond);
        RedeemAward::updateDiamondNum(diamond);
    }
}
