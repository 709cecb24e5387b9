/*
 * Builds and fills the rows of the order list and of the reward cards. `RedeemRow::build` makes
 * each row from a template and sets the payout that both kinds share, then lets the caller's
 * `fill` add the rest. An order's row shows either its progress in videos or an outcome, and a
 * card shows its price against the player's balance. The progress of both goes through
 * `freshProgressBar`.
 */
#include "data/redeem/list_rows.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/progress_bar.h"
#include "data/redeem/redeem.h"
#include "engine/ui/controls.h"
#include "locale/word.h"

std::string TimeCount::timerZone(double seconds) {
    // Rounded before it is split, so that 59.6 gives "00:01:00" and not 60 in the seconds' place.
    // 90000 seconds give "25:00:00".
    const std::int64_t whole = numbers::roundToLong(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void RedeemRow::build(const engine::Template& recipe, engine::Object& content, const std::string& name,
                      const Json& records, const std::function<void(engine::Object&, const Json&)>& fill) {
    // Far more than anyone scrolls through; tens of thousands would freeze the game for seconds.
    int rowsLeft = 500;
    for (const Json& record : records) {
        // Counts records, not finished rows, so those that are left out use up the 500 as well.
        if (rowsLeft-- == 0) return engine::log::warning(fmt::format("The server's list of {}s is cut short", name));
        const engine::ObjectRef made = engine::instantiate(recipe, content);
        made->name = name;
        try {
            const auto& row = made->get<RedeemRow>();
            row.imgGift->sprite = redeem::picture(Config::gift_big, record.at("type"));
            row.imgCoin->sprite = redeem::picture(Config::game_coin, record.at("type"));
            row.txtGift->setText(redeem::amountText(record));
            // Runs inside the same `try`, so whatever `fill` raises removes the half-made row too.
            fill(*made, record);
        } catch (const std::exception& error) {
            engine::log::warning(fmt::format("A {} of the server is left out: {}", name, error.what()));
            made->destroyNow();
        }
    }
}

void RedeemRow::freshProgressBar(engine::Image& progressBar, float progress) {
    UtilsLog::log("进度条：" + numbers::plain(progress));
    showProgress(progressBar, progress);
}

void TagScrollView::SetTxtCoin(int need) {
    txtCoin->setText(Word::fomatWord(Word::AllViewKey["ProcessingMsg"], std::to_string(need)));
}

void TagScrollView::SetTextCell(int watched, int need) {
    txtCell->setText(Word::fomatWord(Word::AllViewKey["ProcessingBar"], std::to_string(watched), std::to_string(need)));
    // 3 of 10 videos give 0.3. A `need` of 0 or less gives a full bar.
    freshProgressBar(*bar, progressOf(watched, need));
    // Undoes what `showOutcome` hid of the bar and the time background. The texts that it hid are
    // not turned on here.
    for (const auto& part : {engine::ObjectRef(timeBg->object()), barBg}) part->setActive(true);
}

void TagScrollView::hideOutcome() {
    for (const auto& text : {failedText, reviewText, reviewDesc}) text->object().setActive(false);
}

void TagScrollView::showOutcome(engine::Text& heading, std::string_view descriptionKey) {
    // Clears the other heading first, so that a row going from review to failed does not show
    // both.
    hideOutcome();
    for (const auto& text : {deliverText, txtTime, txtCoin}) text->object().setActive(false);
    barBg->setActive(false);
    timeBg->object().setActive(false);
    heading.object().setActive(true);
    reviewDesc->object().setActive(true);
    reviewDesc->setText(Word::AllViewKey[descriptionKey]);
}

void IconScrollView::setData(const Json& card, const std::string& currency) {
    const struct {
        std::string_view currency, icon, textKey;
    } prices[] = {{"ac1", Config::diamond, "CollectDiamonds"},
                  {"ac2", Config::coin, "CollectCoin"},
                  {"lv", Config::lv, "CollectLevel"}};

    // Read before anything is set: a card without "cost" raises here and leaves the row's price
    // untouched.
    const int cost = values::toInt(card.at("cost"));
    for (const auto& price : prices) {
        // If no entry matches, the loop ends without setting the icon, the price or the bar.
        if (price.currency != currency) continue;
        imgCell->sprite = redeem::picture(price.icon);
        txtCoin->setText(
            Word::fomatWord(Word::AllViewKey[price.textKey], numbers::grouped(cost, Word::groupSeparator())));
        SetTextCell(redeem::balanceIn(currency), cost);
    }
}

void IconScrollView::SetTextCell(double current, int cost) {
    const std::string separator = Word::groupSeparator();
    txtCell->setText(Word::fomatWord(Word::AllViewKey["ProcessingBar"], numbers::grouped(current, separator),
                                     numbers::grouped(cost, separator)));
    // A balance of 250 against a cost of 1000 fills a quarter. The plain numbers are used here, as
    // the grouped ones are only text.
    freshProgressBar(*progressBar, progressOf(current, cost));
}

void IconScrollView::OnDuihuanData(engine::Action action) {
    auto& onClick = object().get<engine::Button>("bg").onClick;
    // Without this, setting a second action would leave the first in place, and one tap would run
    // both.
    onClick.clear();
    onClick.add(std::move(action));
}
