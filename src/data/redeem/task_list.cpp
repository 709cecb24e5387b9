/*
 * Fetches the redemption list and turns it into rows, for the list screen and for the guide shown
 * with it. Both ask through `askForList` and receive the answer under the same name. The list
 * screen keeps the answer in `propsList`, picks the selected game's entry, and builds its orders
 * and then its cards into one content object. The guide builds the cards alone, and a press there
 * points at the back button instead of opening an order. Closing goes through the list screen,
 * which has to stop its retry and its listening first.
 */
#include "data/redeem/task_list.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/global.h"
#include "core/notification_center.h"
#include "core/scene/object_utility.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/redeem/list_rows.h"
#include "data/redeem/redeem.h"
#include "data/redeem_award.h"
#include "engine/scene/resources.h"
#include "game/level/game_host.h"
#include "locale/word.h"
#include "net/socket_send.h"
#include "shell/head_bar.h"

using engine::resources::loadTemplate;
using values::member;
using values::toInt;

namespace {

constexpr const char* listAnswer = "S2C_202202_duihuan_list";

// Compared with an order's "status" in `showOrder`, so the numbers must stay those that the answer
// carries.
enum OrderStatus { Processing = 1, Verifying = 2, InReview = 3, Failed = 10 };

void withdraw(auto* screen) { Notificationcenter::getInstance().removeObjFormList(screen, listAnswer, listAnswer); }

// The screen may ask again while it is still registered, as the list does after a placed order, so
// the earlier registration is withdrawn first. The new one is made before the request goes out, so
// that the screen is listening when the answer comes.
void askForList(auto* screen) {
    withdraw(screen);
    Notificationcenter::getInstance().addObjToList(screen, listAnswer, listAnswer);
    SocketSend::C2S_202202_duihuan_list("US");
}

/// The member if it is a list, and otherwise an empty one.
Json listIn(const Json& record, std::string_view key) {
    // A missing member or one of another type becomes an empty list, so callers can count and
    // build from it without a check.
    const Json& list = member(record, key);
    return list.is_array() ? list : Json::array();
}

/// Null when the list has none.
Json entryOf(const Json& props, int game) {
    // The list is in the order of the game ids: `firstGameId` + 2 reads entry 2. An id below the
    // first gives a negative number, which the cast turns into a huge index that fails the bound
    // check.
    const size_t index = size_t(game - GameData::firstGameId);
    return index < props.size() && props[index].is_object() ? props[index] : Json();
}

engine::Object& contentOf(engine::Object& screen) { return *TransfromUtility::GetChild(screen, "Content"); }

void empty(engine::Object& content) {
    for (const auto& row : content.children()) row->destroyNow();
}

IconScrollView& priced(engine::Object& row, const Json& card) {
    auto& view = row.get<IconScrollView>();
    view.setData(card, values::toText(card.at("currency")));
    return view;
}

}  // namespace

Handlers<CashListPanelView> CashListPanelView::handlers() {
    return {{listAnswer, &CashListPanelView::S2C_202202_duihuan_list}};
}

void CashListPanelView::onWake() {
    iconObj = loadTemplate(Config::View_item);
    m_ImgHeadBg = object().get<engine::Image>("main/imgHeadBg");
    m_TxtDiamond = TransfromUtility::GetChild<engine::Text>(object(), "txtDiamond");
    m_TxtGold = TransfromUtility::GetChild<engine::Text>(object(), "txtGold");
    m_TxtID = TransfromUtility::GetChild<engine::Text>(object(), "txtID");
    m_ImgHead = TransfromUtility::GetChild<engine::Image>(object(), "imgHead");
    // The guide is optional, hence the check here and in `backBtnClick`.
    if (guide) guide->setActive(values::toFlag(GameData::Info["isGuide"]));
    instance = this;
}

// Reads the stored name every frame, so a name entered in another dialog shows without any notice.
// The two account buttons change only with the next `StartData`.
void CashListPanelView::onFrame() { m_TxtID->setText(redeem::accountName()); }

// The balances, name and buttons are brought up to date at once; the rows wait for the answer,
// which calls `StartData(0)`. A placed order leads here too, through
// `RedeemPanelView::updateInfo`, while the list is open.
void CashListPanelView::setData() {
    object().resetRotation();
    m_TxtDiamond->setText(RedeemAward::getCurrentDiamondStr());
    m_TxtGold->setText(std::to_string(RedeemAward::getCurrentCoin()));
    StartData(1);
    askForList(this);
}

void CashListPanelView::stopListening() {
    // A retry left running would still send its request after the screen has stopped listening.
    stopRoutine(retry_);
    withdraw(this);
}

void CashListPanelView::S2C_202202_duihuan_list(const Json& body) {
    if (redeem::showsError(body)) return;
    const Json& data = member(body, "data");
    // Null data without an error means asking again a second later, and so on until an answer
    // brings data or an error, or `stopListening` ends it. The check for a running retry lets two
    // such answers within one second start a single request.
    if (data.is_null()) {
        if (!retry_.isRunning()) retry_ = startRoutine(askAgain());
        return;
    }
    // An answer without a list is dropped and the earlier `propsList` kept. The check also proves
    // that the key exists, which the const lookup below needs.
    if (!member(data, "props").is_array()) return;

    propsList = data["props"];
    UtilsLog::log(fmt::format("游戏兑换列表返回结果{}", propsList.size()));
    UtilsLog::log("兑换列表结果 : " + values::toText(member(data, "types")));
    StartData(0);
}

// Sends without `askForList`, because the screen is still registered from `setData`.
engine::Routine CashListPanelView::askAgain() {
    co_await engine::seconds(1);
    SocketSend::C2S_202202_duihuan_list("US");
}

// Type 0 also rebuilds the rows from `propsList`; any other value refreshes the name and buttons
// alone, as `setData` does with 1 before the answer is in.
void CashListPanelView::StartData(int type) {
    const std::string name = redeem::accountName();
    m_TxtID->setText(name);
    btnEnterPlayerID->object().setActive(name.empty());
    btnModify->object().setActive(!name.empty());
    if (type == 0) SelectGamePropsList();
}

void CashListPanelView::SelectGamePropsList() {
    const int game = GameData::selectedGame();
    m_ImgHeadBg->sprite = redeem::picture(Config::game_head, game);
    m_ImgHead->sprite = redeem::picture(Config::icon, game);
    UtilsLog::log(fmt::format("游戏GameID{}", game));
    UtilsLog::log(fmt::format("游戏selectIndex:{}", game - GameData::firstGameId));
    const Json entry = entryOf(propsList, game);
    if (entry.is_null()) return;

    UtilsLog::log(fmt::format("游戏propsList{}", propsList.size()));
    UtilsLog::log("游戏data" + codec::dumpJson(entry));
    ordersList = listIn(entry, "orders");
    cardsList = listIn(entry, "cards");
    // Orders and cards share one content object, so it is emptied once, before both. Emptying it
    // in `SetSmallCard` would destroy the orders just built.
    DestroyContentChild();
    SetBigCard(ordersList);
    SetSmallCard(cardsList);
}

void CashListPanelView::DestroyContentChild() { empty(contentOf(object())); }

void CashListPanelView::SetBigCard(const Json& orders) {
    UtilsLog::log(fmt::format("大卡片数组{}", orders.size()));
    // `iconObj` serves both kinds of row, so each build loads its own template first; after a full
    // rebuild it holds the one for cards.
    iconObj = loadTemplate(Config::View_item);
    RedeemRow::build(iconObj, contentOf(object()), "BigCard", orders,
                     [this](engine::Object& row, const Json& order) { showOrder(row.get<TagScrollView>(), order); });
}

void CashListPanelView::showOrder(TagScrollView& row, const Json& order) {
    const auto tag = [&](std::string_view picture, std::string_view textKey) {
        row.imgTag->sprite = redeem::picture(picture);
        row.txtTag->setText(Word::AllViewKey[textKey]);
    };
    // The stage number completes the field names: stage 1 reads "need1", "video1", "tag1" and
    // "time1". They are read with `at`, so a missing one raises.
    const auto showStage = [&](int stage) {
        const auto field = [&](std::string_view name) { return toInt(order.at(fmt::format("{}{}", name, stage))); };
        row.SetTxtCoin(field("need"));
        row.SetTextCell(field("video"), field("need"));
        row.hideOutcome();
        // The time left is start plus duration minus now: 1700000000 + 86400 - 1700003600 leaves
        // 82800, or 23 hours. The sum is made in double, since two large ints could overflow. Once
        // the time has passed the result is negative, and `TimeDown` writes nothing.
        startRoutine(TimeDown(double(field("tag")) + field("time") - Utils::currentSecond(), row.txtTime));
    };

    // A status outside the enum matches no case and leaves the row as its template made it. The
    // first two have a running task and so a countdown; the others show an outcome.
    switch (toInt(order.at("status"))) {
        case Processing: tag(Config::tag_orange, "Processing"); return showStage(1);
        case Verifying: tag(Config::tag_blue, "Verifying"); return showStage(2);
        case InReview: tag(Config::tag_green, "InReview"); return row.setReviewStatus();
        case Failed: tag(Config::tag_gray, "Failed"); return row.setFailedStatus();
    }
}

engine::Routine CashListPanelView::TimeDown(double seconds, engine::Ref<engine::Text> text) {
    // Writes before it waits, so 2 shows the readings for 2, 1 and 0. The text is tested again
    // after every wait, because a rebuild of the list may destroy the row in the meantime.
    for (; seconds >= 0 && text; --seconds) {
        text->setText(TimeCount::timerZone(seconds));
        co_await engine::seconds(1);
    }
}

void CashListPanelView::SetSmallCard(const Json& cards) {
    UtilsLog::log(fmt::format("小卡片数组{}", cards.size()));
    iconObj = loadTemplate(Config::cards);
    RedeemRow::build(iconObj, contentOf(object()), "SmallCard", cards, [this](engine::Object& row, const Json& card) {
        // The redeem dialog will need these two as numbers.
        values::toLong(card.at("id"));
        toInt(card.at("type"));
        // The action outlives this call, so it holds its own copy of the card. The name is looked
        // up at the press, not now, so one entered after the rows were built counts.
        priced(row, card).OnDuihuanData(
            [this, card] { redeem::accountName().empty() ? CallOpenModify() : showDuiHuanView(card); });
        UtilsLog::log("小卡片数组加载完成");
    });
}

// The balance is read at the press, so whatever was spent or held since the list was built is
// taken into account.
void CashListPanelView::showDuiHuanView(const Json& card) {
    showToast(redeem::balanceIn(values::toText(card.at("currency"))), toInt(card.at("cost")), card);
}

// A balance equal to the cost is enough: 100 against 100 opens the dialog, 99 gets the toast.
// `RedeemPanelView::redeemGame` compares again before it sends.
void CashListPanelView::showToast(double balance, int cost, const Json& card) {
    cost > balance ? Global::Toast(Word::AllViewKey["NotEnough"]) : Global::HeadCtr->OpenRedeemView(card);
}

void CashListPanelView::LoadItem(int count) {
    while (count-- > 0) loadTemplate(Config::View_item);
}

void CashListPanelView::CallOpenRule() { Global::HeadCtr->OpenCashRulePanel(); }
void CashListPanelView::CallOpenModify() { Global::HeadCtr->OpenUserInputView(0, "other"); }

void CashListPanelView::CallOpenGameSelect() {
    Global::HeadCtr->OpenUserSelectGame(false, "other", GameController::gameList);
}

// Reached from the guide's back button as well. The guide is hidden and the last guide step shown
// before the list itself closes.
void CashListPanelView::backBtnClick() {
    if (guide) {
        guide->setActive(false);
        GameController::instance->showLastGuide();
    }
    // Must come before the panel closes, or a late answer could rebuild rows on a closed screen.
    stopListening();
    Global::PanelManager->closeRight(object());
}

Handlers<RedeemGuideView> RedeemGuideView::handlers() {
    return {{listAnswer, &RedeemGuideView::S2C_202202_duihuan_list}};
}

void RedeemGuideView::setData() { askForList(this); }
void RedeemGuideView::onDisabled() { withdraw(this); }

void RedeemGuideView::S2C_202202_duihuan_list(const Json& body) {
    // Null data ends the matter here: unlike the list screen, the guide starts no retry of its
    // own.
    if (redeem::showsError(body) || member(body, "data").is_null()) return;
    propsList = listIn(body["data"], "props");
    UtilsLog::log(fmt::format("游戏兑换列表返回结果{}", propsList.size()));
    const Json entry = entryOf(propsList, GameData::selectedGame());
    // Also covers a game without an entry, for which `entryOf` gives null; the cards shown so far
    // then stay.
    if (!member(entry, "cards").is_array()) return;
    cardsList = entry["cards"];
    SetGuideSmallCard(cardsList);
}

void RedeemGuideView::SetGuideSmallCard(const Json& cards) {
    UtilsLog::log(fmt::format("引导页小卡片数组{}", cards.size()));
    cardItem = loadTemplate(Config::cards);
    engine::Object& content = contentOf(object());
    // Emptied only once there are cards to show, so a second answer replaces the rows instead of
    // adding to them.
    empty(content);
    RedeemRow::build(cardItem, content, "SmallCard", cards, [this](engine::Object& row, const Json& card) {
        UtilsLog::log(fmt::format("sss{}", row.siblingIndex()));
        // The card is shown with its price as in the list, but pressing it needs neither a name
        // nor a balance and orders nothing.
        priced(row, card).OnDuihuanData([this] { pointAtBackButton(true); });
    });
}

// The two states are exact opposites: true hides the cards with their tip and hand and shows the
// back button with its own, and false reverses that.
void RedeemGuideView::pointAtBackButton(bool atBack) {
    iconScroll->setActive(!atBack);
    for (const auto& image : {tipImage, tipHandImage}) image->object().setActive(!atBack);
    for (const auto& image : {backImage, backHandImage}) image->object().setActive(atBack);
    backBtn->object().setActive(atBack);
}

/// Closing the list hides the guide, which then stops listening.
void RedeemGuideView::backBtnClick() { CashListPanelView::instance->backBtnClick(); }
