/*
 * Fills in the texts of the toast, the message dialog and the busy overlay, and holds the timing
 * of the toast's rise and the overlay's countdown.
 */
#include "shell/notices.h"

#include "core/global.h"
#include "core/numbers.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "shell/glide.h"
#include "shell/panel_manager.h"

void Toast::initToast(const std::string& text, std::string_view colour, engine::Action done) {
    object().resetRotation();
    auto& line = msg->get<engine::Text>();
    line.setText(text);
    // A colour that cannot be parsed falls back to the default one.
    line.color = engine::Color::parse(colour).value_or(engine::Color{});
    // Half a second of rising and one of rest, so the owner is called about 1.5 seconds after the
    // start.
    startRoutine(moveBy(bg, 0.5f, 0, 85, std::move(done)));
}

engine::Routine Toast::moveBy(engine::ObjectRef ob, float time, float x, float y, engine::Action done) {
    auto rise = glide::by(ob, {x, y}, time);
    co_await rise;
    co_await engine::seconds(1);
    if (done) done();
}

void Tips::setTips(const std::string& message) { msgLabel->get<engine::Text>().setText(message); }

void Tips::setTip(const std::string& heading, const std::string& message) {
    setTips(message);
    title->get<engine::Text>().setText(heading);
}

void Tips::closePage() { Global::PanelManager->close_eff(object()); }

void LoadingsPanel::setMsg(const std::string& message, float seconds) {
    label_msg->get<engine::Text>().setText(message);
    se = seconds;
    showSeconds();
}

void LoadingsPanel::update() {
    dt += engine::clock::frameTime();
    if (dt < 1) return;
    dt = 0;
    // Stops at zero: 0.5 seconds left become 0, not -0.5, and showSeconds() then hides the count.
    se = std::max(se - 1, 0.f);
    showSeconds();
}

void LoadingsPanel::showSeconds() {
    label_se->get<engine::Text>().setText(numbers::plain(se) + "se");
    label_se->setActive(se > 0);
}
