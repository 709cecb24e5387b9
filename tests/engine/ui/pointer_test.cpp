/*
 * Builds small widget trees on a canvas, posts pointer, wheel and key input at them, and compares
 * what the widgets report with plain strings and numbers. Buttons append their letter to one
 * shared string in the fixture, so a test can tell which widget took a touch and in what order.
 * Positions are measured from the middle of the canvas, with y upwards. The fixtures for scrolling
 * and typing add their own widget to the same canvas before the test body runs.
 */
#include <gmock/gmock.h>

#include "drive/hands.h"
#include "engine/platform/desktop.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "widgets.h"

namespace engine::widgets {
namespace {

using drive::tapAt;
using testing::ElementsAre;

// Writes each callback with its finger's id into one string, so a single comparison checks the
// calls, their order and their fingers.
struct Listener : Component, PointerHandler {
    std::string heard;

    void onPointerDown(const PointerEvent& event) override { heard += fmt::format("down{} ", event.id); }
    void onPointerUp(const PointerEvent& event) override { heard += fmt::format("up{} ", event.id); }
    void onPointerClick(const PointerEvent& event) override { heard += fmt::format("click{} ", event.id); }
};

struct Touches : testing::Test {
    ObjectRef canvas = Canvas::create("Canvas");
    std::string clicks;

    // The handler holds the fixture by pointer and the name by value, so clicks from several
    // buttons land in the same string.
    Button& button(const ObjectRef& parent, char name, Vec2 at = {}) {
        auto& button = box(parent, at, {200, 100}).add<Button>();
        button.onClick.add([this, name] { clicks += name; });
        return button;
    }
    // Clears earlier clicks first, so the result holds this tap alone; an empty result means that
    // no button clicked.
    std::string tap(Vec2 at = {}) {
        clicks.clear();
        tapAt(at);
        return clicks;
    }
};

TEST_F(Touches, GoToTheTopmostWidgetThatTakesThem) {
    button(canvas, 'a');
    Button& upper = button(canvas, 'b');
    Image& cover = box(canvas, {}, {500, 500}).add<Image>();
    EXPECT_EQ(tap(), "b");
    // The buttons reach 50 up from the middle, so 60 misses both, while the larger image still
    // covers that point.
    EXPECT_EQ(tap({0, 60}), "");

    cover.blocksTouch = true;
    EXPECT_EQ(tap(), "");
    // 200 is outside the button's own rectangle but inside its new child, which reaches 250 up.
    cover.object().setParent(upper.object());
    EXPECT_EQ(tap({0, 200}), "b") << "a touch on a child reaches the button";

    // A disabled button still takes the touch: it does not click, and the button beneath does not
    // either.
    upper.interactable = false;
    EXPECT_EQ(tap(), "");
    // At scale 0 the button and its child cover no area, so the touch gets through to the lower
    // one.
    upper.object().setLocalScale(0);
    EXPECT_EQ(tap(), "a");

    // Flattening the canvas in z must not put its widgets out of reach.
    canvas->setLocalScale({1, 1, 0});
    const ObjectRef other = Canvas::create("Other", -1);
    button(other, 'c');
    EXPECT_EQ(tap(), "a");
    other->get<Canvas>().sortOrder = 1;
    EXPECT_EQ(tap(), "c");
}

TEST_F(Touches, EveryPressEndsAndOnlyAReleaseInPlaceClicks) {
    auto& area = box(canvas, {}, {200, 200}).add<Listener>();
    // Empties the record as it reads it, so each block below starts afresh.
    const auto heard = [&] { return std::exchange(area.heard, ""); };

    point(Kind::Down, {}, 1);
    point(Kind::Down, {}, 2);
    // The area ends at x = 100: finger 1 lets go outside and gets no click, finger 2 lets go at 50
    // and does.
    point(Kind::Up, {300, 0}, 1);
    point(Kind::Up, {50, 0}, 2);
    EXPECT_EQ(heard(), "down1 down2 up1 up2 click2 ");

    point(Kind::Down, {});
    // A cancel ends the press without a click, and the release after it has no press left to end.
    point(Kind::Cancel, {});
    point(Kind::Up, {});
    EXPECT_EQ(heard(), "down0 up0 ");

    point(Kind::Down, {});
    // Switching the object off in the middle of a press must still give it exactly one up, and no
    // click.
    area.object().setActive(false);
    point(Kind::Up, {});
    EXPECT_EQ(heard(), "down0 up0 ");
}

TEST_F(Touches, ALockedPanelTakesNoneAndLetsNoneThrough) {
    button(canvas, 'a', {0, 600});
    Object& panel = box(canvas, {}, {400, 400});
    // The lock is set from inside the click, while the second finger still rests on the button.
    button(panel, 'b').onClick.add([&] { setInputLocked(panel, true); });
    button(canvas, 'c', {0, -600});

    // The order is down 1, down 2, up 1, up 2. The release of finger 1 clicks and locks, so that
    // of finger 2 must add no second letter.
    for (const Kind kind : {Kind::Down, Kind::Up}) {
        for (const int finger : {1, 2}) point(kind, {}, finger);
    }
    EXPECT_EQ(clicks, "b") << "the second finger was already down";
    EXPECT_EQ(tap(), "");
    // This button lies outside the panel's rectangle but was made before it, so it is beneath and
    // gets nothing; the one made after the panel still works.
    EXPECT_EQ(tap({0, 600}), "");
    EXPECT_EQ(tap({0, -600}), "c");

    setInputLocked(panel, false);
    EXPECT_EQ(tap(), "b");
    // The tap just above ran the handler that locks the panel again, so this shows that an
    // inactive panel holds nothing back even when locked.
    panel.setActive(false);
    EXPECT_EQ(tap({0, 600}), "a");
}

TEST_F(Touches, AButtonSinksWithoutMovingAndMayDestroyItself) {
    Button& pressed = button(canvas, 'a');
    pressed.object().add<Image>().solid = true;
    point(Kind::Down, {});
    // The image paints 200 * 100 = 20000 at rest. Pressed, it must paint clearly less, while the
    // rectangle used for layout stays as it was.
    EXPECT_LT(Painting().area(), 19000);
    EXPECT_EQ(screenRect(pressed.object()).size(), Vec2(200, 100));
    point(Kind::Up, {});
    support::runSeconds(0.2);
    EXPECT_EQ(Painting().area(), 20000);

    // Runs after the handler that notes the letter and destroys the button during its own click,
    // so neither reference may be used from here on.
    pressed.onClick.add([&] { canvas->destroyNow(); });
    EXPECT_EQ(tap(), "a");
    EXPECT_EQ(log::errorCount(), 0);
}

TEST_F(Touches, AGroupKeepsOneToggleOn) {
    auto& group = canvas->add<ToggleGroup>();
    std::vector<std::string> changes;
    for (const int i : {0, 1}) {
        auto& toggle = box(canvas, {i * 200, 0}, {100, 100}).add<Toggle>();
        toggle.group = group;
        toggle.onChanged.add([&, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
    }
    // The second tap hits the toggle that is already on and reports nothing. The third turns the
    // old one off before the new one reports.
    for (const float x : {0, 0, 200}) tapAt({x, 0});
    EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "1 true"));
}

TEST_F(Touches, ASliderFollowsTheFingerWithinItsEnds) {
    auto& slider = box(canvas, {100, 0}, {400, 100}).add<Slider>();
    slider.handle = box(slider.object(), {}, {50, 50});
    // The slider spans x from -100 to 300, so a touch at 0 gives 100 / 400 = 0.25.
    point(Kind::Down, {0, 0});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    // The finger is now beyond the right end and above the slider, yet still drives it; the value
    // stops at 1 and the handle at x = 300.
    point(Kind::Move, {500, 300});
    EXPECT_EQ(slider.value(), 1);
    EXPECT_FLOAT_EQ(slider.handle->position().x, 300);
}

/// Ten rows of 100 in a view of 400, with rows '0' to '3' showing.
struct Scrolling : Touches {
    ScrollView& view = box(canvas, {}, {200, 400}).add<ScrollView>();

    Scrolling() {
        view.object().add<ClipRect>();
        // Anchored and pivoted at the top edge, so the content grows downwards as rows are added
        // and starts with its first row in view.
        view.content = Object::create("Content", view.object(), {{0, 1}, {1, 1}, {0.5f, 1}});
        view.content->add<LineLayout>().fitHeight = true;
        for (char name = '0'; name <= '9'; ++name) button(view.content, name);
        // The layout needs a frame to place the rows and fit the height before a test touches
        // them.
        support::runFrames(1);
    }
    // Zero at the top and growing as the rows move up, to 1000 - 400 = 600 at the end.
    float scrolled() const { return view.content->anchoring().position.y; }
};

TEST_F(Scrolling, ADragMovesTheRowsAndCancelsTheTapButAWobbleDoesNot) {
    point(Kind::Down, {0, 50});
    // Eight units is still a tap, and both points lie on row 1, which covers y from 0 to 100.
    point(Kind::Move, {0, 58});
    point(Kind::Up, {0, 58});
    EXPECT_EQ(clicks, "1");

    point(Kind::Down, {0, -50});
    point(Kind::Move, {0, 150});
    // Resting before the release keeps this a plain drag, without the glide that a flick gives.
    support::runSeconds(1);
    point(Kind::Up, {0, 150});
    support::runSeconds(1);
    EXPECT_EQ(clicks, "1");
    EXPECT_NEAR(scrolled(), 200, 1);
    // At a scroll of 200, y = 150 is 50 below the view's top and so 250 into the content, which is
    // row 2.
    EXPECT_EQ(tap({0, 150}), "2");

    EXPECT_EQ(tap({0, 250}), "") << "row 1 lies there, clipped away";
    EXPECT_FALSE(isVisible(view.content->child(0)));
    EXPECT_TRUE(isVisible(view.content->child(3)));
}

TEST_F(Scrolling, AFlickGlidesOnAndSettlesAtTheEnd) {
    point(Kind::Down, {0, -190});
    // The finger travels only 350 of the 600, so the rest has to come from the glide.
    for (int i = 1; i <= 5; ++i) point(Kind::Move, {0, -190 + 70 * i});
    point(Kind::Up, {0, 160});
    support::runSeconds(3);
    EXPECT_NEAR(scrolled(), 600, 0.01);
    // The normalized position is 0 at the bottom end.
    EXPECT_NEAR(view.normalizedPosition().y, 0, 0.001);
}

TEST_F(Scrolling, TheWheelAndTheGameStayWithinTheEnds) {
    const auto wheel = [&](float notches) {
        input::post(input::Wheel{{}, {0, notches}});
        support::runFrames(1);
        return scrolled();
    };
    // Up from the top has nowhere to go; one notch down is 140, and fifty would be 7000 but stop
    // at the end.
    EXPECT_EQ(wheel(3), 0);
    EXPECT_EQ(wheel(-1), 140);
    EXPECT_EQ(wheel(-50), 600);

    for (const char name : {'a', 'b'}) button(view.content, name);
    // Twelve rows leave 1200 - 400 = 800 to scroll, half of which is 400. The height from before
    // the two rows would give 300.
    view.setNormalizedPosition({0, 0.5f});
    EXPECT_EQ(scrolled(), 400) << "rows added in this frame count";
}

struct Typing : Touches {
    InputField& field = box(canvas, {}, {300, 100}).add<InputField>();

    Typing() {
        field.label = box(field.object(), {}, {300, 100}).add<Text>();
        field.placeholder = box(field.object(), {}, {300, 100});
    }
};

TEST_F(Typing, EditsWholeCharactersWhileTheFieldHasTheKeyboard) {
    drive::type("lost");
    tapAt({});
    drive::type("añ玩家");
    EXPECT_FALSE(field.placeholder->isActive());
    // Left steps over 家 and backspace removes 玩. At the start backspace does nothing, and delete
    // then removes the "a", leaving "ñ家".
    for (const char* key : {"left", "backspace", "home", "backspace", "delete"}) drive::key(key);
    drive::type("é");
    EXPECT_EQ(field.text(), "éñ家");

    // The field begins at x = -150, so this tap puts the caret before the first letter; the later
    // tap outside takes the keyboard away.
    tapAt({-148, 0});
    drive::type(">");
    tapAt({0, 500});
    drive::type("lost");
    EXPECT_EQ(field.text(), ">éñ家");
}

TEST_F(Typing, AKeyIsNoShortcutWhileTheFieldHasTheKeyboard) {
    for (const bool focused : {true, false}) {
        field.setFocused(focused);
        input::post(input::Key{"space"});
        support::runFrames(1);
        EXPECT_EQ(shortcutWentDown("space"), !focused);
    }
}

TEST_F(Typing, APasteIsOnePlainLineWithinTheLimitWithItsEndInView) {
    field.characterLimit = 20;
    desktop::setClipboard("<size=900>\r\n玩家玩家玩家玩家玩家 and more");
    tapAt({});
    drive::key("ctrl+v");
    // The tag's ten characters and the ten that follow fill the limit once the line break is
    // dropped, so there is no room for this one.
    drive::type("x");
    EXPECT_EQ(field.text(), "<size=900>玩家玩家玩家玩家玩家");

    const auto& letters = field.label->layout().letters;
    // Twenty letters means that the typed tag is shown as text and not read as markup.
    ASSERT_EQ(letters.size(), 20u);
    // The last letter must end near x = 150, the field's right edge, or the end of the text would
    // be out of view.
    EXPECT_NEAR(field.label->object().toWorld({letters.back().pen.x + letters.back().width, 0, 0}).x, 150, 5);
}

}  // namespace
}  // namespace engine::widgets
