#pragma once

#include <functional>
#include <string>

#include "core/codec/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

class TimeCount : public engine::Component {
public:
    /// "05:00:00". The hours go on beyond a day.
    static std::string timerZone(double seconds);
};

/// What an order's row and a reward card both show: the payout, a condition, and the progress towards it.
class RedeemRow : public engine::Component {
public:
    engine::Ref<engine::Image> imgGift, imgCoin;
    engine::Ref<engine::Text> txtGift, txtCoin, txtCell;

    /// Makes one row for each record under `content`, and has `fill` complete it. A record that cannot be read is
    /// logged and leaves no row.
    static void build(const engine::Template& recipe, engine::Object& content, const std::string& name,
                      const Json& records, const std::function<void(engine::Object& row, const Json& record)>& fill);

    static void freshProgressBar(engine::Image& progressBar, float progress);
};

/// An order that has been placed.
class TagScrollView : public RedeemRow {
public:
    engine::Ref<engine::Image> imgTag;
    engine::Ref<engine::Text> txtTag, txtTime, reviewDesc, reviewText, failedText, deliverText;
    engine::Ref<engine::Image> timeBg, bar;
    engine::ObjectRef barBg;

    void SetTxtCoin(int need);
    void SetTextCell(int watched, int need);
    /// For an order that waits for videos.
    void hideOutcome();
    void setReviewStatus() { showOutcome(*reviewText, "ReviewDays"); }
    void setFailedStatus() { showOutcome(*failedText, "FailedComplete"); }

private:
    void showOutcome(engine::Text& heading, std::string_view descriptionKey);
};

/// A reward that can be ordered.
class IconScrollView : public RedeemRow {
public:
    engine::Ref<engine::Image> imgCell, progressBar;

    /// An unknown currency leaves the price blank.
    void setData(const Json& card, const std::string& currency);
    void SetTextCell(double current, int cost);
    /// Makes the action the only one of a tap on the card.
    void OnDuihuanData(engine::Action action);
};
