/*
 * Builds three sample pages from the kit's pieces and uses them to test how the pieces draw, block
 * touches and follow their tone. Each page function returns its root, and the tests pass the
 * function itself to engine::instantiate, which places the page under the fixture's canvas. The
 * pages are destroyed before the next one is made, so that pictures, text checks and taps concern
 * one page at a time.
 */
#include "scenes/kit/kit.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "drive/hands.h"
#include "drive/sight.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "scenes/resources.h"
#include "support/text_faults.h"

namespace kit {
namespace {

using engine::Image;
using testing::IsEmpty;

// The gallery: three pages that use every piece of the kit, and so every widget.

ObjectRef prizePage() {
    auto [root, main] = dialog("Prize", {.title = "LevelWin", .height = 1500, .close = "btnClose"});
    auto& hollow = well(main, "Well", {.at = {0, 390}, .size = {780, 440}});
    rays(hollow, "Rays", {.at = {-190, 20}, .size = 400, .color = palette::white});
    glow(hollow, "Glow", {.at = {-190, 20}, .size = 400});
    bob(picture(hollow, "Coin", {.at = {-190, 30}, .size = 200, .image = "head_coin"}));
    number(hollow, "Amount",
           {.at = {-190, -120}, .size = 84, .box = {340, 110}, .text = "+1,250", .color = palette::gold});
    // A slash in a name makes a path: TimeBar is placed inside TimeBg. The piece is returned, so
    // its fill can be set at once.
    ring(hollow, "TimeBg/TimeBar", {.at = {190, 0}, .size = 340}).setFill(0.7f);
    number(hollow, "countDown", {.at = {190, 0}, .size = 150, .box = 220, .text = "4"});

    // Accented Latin and Chinese share one line, so the text check covers both scripts in the same
    // label.
    label(main, "Heading", {.at = {0, 115}, .size = 52, .text = "¡Nivel completado! 过关"});
    text(main, "Body",
         {.at = {0, 10},
          .box = {760, 120},
          .text = "Collect <size=56><color=#F27A12>300</color></size> more diamonds to unlock the next reward card."});
    progressBar(main, "Bar", {.at = {0, -110}, .size = {740, 52}, .fill = 0.6f});
    pulse(videoButton(main, "btnVideo", {.at = {0, -260}, .size = {620, 160}, .label = "Revive"}));
    button(main, "btnGet", {.at = {0, -435}, .label = "Confirm"});
    quietButton(main, "btnLater", {.at = {0, -595}, .label = "NoThanks"});
    return root;
}

ObjectRef formPage() {
    auto [root, main] = dialog("Form", {.title = "SelectGame", .height = 1600});
    // One group for all the choices, so that turning one on turns the others off.
    auto& group = main->add<engine::ToggleGroup>();
    const ObjectRef choices = grid(main, "Choices", {.at = {0, 520}, .size = {820, 300}, .cell = {240, 290}});
    // There is no picture for "missing". It gives the drawing test its one expected kind of blank
    // image, recognised by the cell's name in the path.
    for (const char* name : {"coin", "diamond", "missing"}) {
        auto& cell = choice(choices, name, {.text = name, .group = group});
        cell.object().get<Image>("Background").sprite = sprite(std::string("head_") + name);
        // The count includes the cell just made, so it is 1 for "coin" alone: that cell starts on,
        // and the other two start off.
        cell.setOn(choices->childCount() == 1);
    }
    inputField(main, "Empty", {.at = {0, 280}, .placeholder = "EnterPlayID"});
    // The name holds something that looks like a size tag, as a player might type it.
    inputField(main, "Name", {.at = {0, 135}}).setText("João 玩家 <size=9>");
    toggle(main, "Sound", {.at = {-100, -10}, .label = "SoundEffects"}).setOn(true);
    picture(main, "On", {.at = {260, -10}, .image = "kit_switch_on"});
    toggle(main, "Shake", {.at = {-100, -130}, .label = "Vibration"});
    picture(main, "Off", {.at = {260, -130}, .image = "kit_switch_off"});
    slider(main, "Slider", {.at = {0, -260}, .size = {680, 52}, .tone = Tone::Blue, .fill = 0.35f}, true);

    const ObjectRef stars = row(main, "Stars", {.at = {0, -400}, .size = {800, 130}}, 12);
    for (int i = 0; i < 5; ++i) picture(stars, "Star", {.size = 124, .image = i < 3 ? "kit_star_on" : "kit_star_off"});
    button(main, "Cancel", {.at = {-200, -570}, .size = {370, 140}, .label = "Cancel", .tone = Tone::Red});
    button(main, "Submit",
           {.at = {200, -570}, .size = {370, 140}, .label = "Submit", .icon = "glyph_lock", .tone = Tone::Grey});
    linkButton(main, "Terms", {.at = {0, -700}, .label = "TermsOfUse"});
    return root;
}

ObjectRef listPage() {
    auto [root, main] = sheet("Lists", {.title = "Shop"});
    counter(main, "Coins", {.at = {-320, 680}, .icon = "head_coin"}).setText("12,480");
    // A long amount with separators and decimals, to show whether the counter still holds it
    // whole.
    counter(main, "Diamonds", {.at = {20, 680}, .icon = "head_diamond"}).setText("1,234,567.89");
    progressBar(main, "Bar",
                {.at = {350, 680}, .size = {280, 52}, .tone = Tone::Orange, .fill = 0.075f, .onDark = true});

    auto& glyphs = list(main, "Glyphs", {.at = {0, 530}, .size = {0, 170}, .spacing = 6, .horizontal = true});
    for (const std::string name :
         {"close", "back", "play", "tick", "question", "lock", "gear", "copy", "pencil", "star"}) {
        // The count is taken before the button is added, so the ten icons get tones 0 to 6 and
        // then 0 to 2 again. All seven tones are drawn.
        iconButton(glyphs.content, name,
                   {.size = 98, .icon = "glyph_" + name, .tone = Tone(glyphs.content->childCount() % 7)});
    }

    auto& rows = list(main, "Rows", {.at = {0, 70}, .size = {1032, 740}});
    for (int i = 1; i <= 6; ++i) {
        auto& row = tile(rows.content, "Row", {.size = {0, 250}});
        picture(well(row, "Well", {.at = {124, 5}, .size = 190, .from = left}), "Icon",
                {.size = 140, .image = "head_diamond"});
        label(row, "Name",
              {.at = {-40, 66}, .box = {400, 60}, .text = fmt::format("Reward card {}", i), .align = Align::Start});
        tag(row, "Tag", {.at = {330, 72}, .size = {240, 56}, .label = "InReview"});
        // The fill grows with the row, from 1/3 in the first to 1 in the third and 2 in the sixth,
        // while the words stay "1/3".
        slider(row, "Progress", {.at = {-40, -40}, .size = {400, 56}, .fill = i / 3.f})
            .object()
            .get<engine::Text>("Text")
            .setText("1/3");
        button(row, "Redeem", {.at = {330, -32}, .size = {260, 120}, .label = "Redeem", .tone = Tone::Blue});
    }

    auto& rules =
        list(card(main, "Card", {.at = {0, -620}, .size = {984, 560}}), "Rules", {.at = {0, 8}, .size = {900, 480}});
    // Three long paragraphs in two scripts make the text wrap inside the list.
    for (int i = 0; i < 3; ++i) {
        paragraph(rules.content, "Rule",
                  {.size = 38,
                   .text = "Hold a finger down to fire at the tower, and let go before an enemy crosses the line of "
                           "fire. 按住屏幕向高塔射击，敌人经过时请松开手指。"});
    }
    return root;
}

struct Kit : testing::Test {
    ObjectRef canvas;

    Kit() {
        // Comes before any page is built, because the pages look up their pictures and words by
        // name.
        scenes::defineResources();
        canvas = engine::Canvas::create("Canvas");
    }
};

/// To look at the pages, name a folder in COMETPOP_SHOTS.
TEST_F(Kit, DrawsEveryPieceWithItsPictureAndItsWordsWhole) {
    // The window and the renderer must both live for as long as the screen is captured.
    // Off-screen, the test shows nothing on the desktop.
    const engine::Window window(engine::Window::Kind::OffScreen, {810, 1440});
    const engine::Renderer renderer;
    for (const auto page : {prizePage, formPage, listPage}) {
        const ObjectRef root = engine::instantiate(page, canvas);
        support::runFrames(2);
        const engine::Bitmap shot = engine::captureScreen();
        // The name of an instantiated root goes on with a parenthesis, which is cut off here, so
        // the first page is saved as kit_Prize.png. A name without one would be used whole.
        if (const char* folder = std::getenv("COMETPOP_SHOTS"))
            savePng(shot, fmt::format("{}/kit_{}.png", folder, root->name.substr(0, root->name.find('('))));

        std::vector<std::string> blank;
        for (const auto& image : root->componentsInChildren<Image>()) {
            // An image counts as blank if it has neither a sprite nor a solid fill. Those that
            // block touches are exempt, since they may be invisible by design.
            if (!image->sprite && !image->solid && !image->blocksTouch) blank.push_back(image->object().path());
        }
        // Holds for an empty list too, which is what the pages without a "missing" cell should
        // give.
        EXPECT_THAT(blank, testing::Each(testing::HasSubstr("/missing/")));
        EXPECT_THAT(support::textFaults(), IsEmpty());
        root->destroyNow();
    }
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Kit, PanelsShieldWhatIsBehindThemEvenAsTheyArrive) {
    int taps = 0;
    button(canvas, "Behind", {.at = {-400, -880}}).onClick.add([&] { ++taps; });
    for (const auto page : {prizePage, listPage}) {
        const ObjectRef root = engine::instantiate(page, canvas);
        // The main panel is shrunk to nothing, as at the start of an arrival, so the tap has to be
        // stopped by something outside it. The list page is pushed 1000 aside instead, for a panel
        // that slides in.
        if (page == prizePage) root->at("main").setLocalScale(0);
        if (page == listPage) root->setLocalPosition({1000, 0, 0});
        drive::tap("Behind");
        root->destroyNow();
    }
    EXPECT_EQ(taps, 0);
    // With the pages gone the same tap arrives, which proves that the button could be reached and
    // that the pages stopped the earlier taps.
    drive::tap("Behind");
    EXPECT_EQ(taps, 1);
}

TEST_F(Kit, AButtonsWordsFollowItsFace) {
    // The first button creates a and b on its way. The second must reuse them, which the count of
    // two children at the end confirms.
    auto& confirm = button(canvas, "a/b/Confirm", {.label = "Confirm", .tone = Tone::Grey});
    const auto& red = button(canvas, "a/b/Red", {.tone = Tone::Red}).object().get<engine::Text>("Text");
    // Only the picture is changed, not the tone given at the start. One frame later the words must
    // have the outline of a button that was made red.
    confirm.image().sprite = face(Tone::Red);
    support::runFrames(1);
    EXPECT_EQ(canvas->get<engine::Text>("a/b/Confirm/Text").decoration.outlineColor, red.decoration.outlineColor);
    EXPECT_EQ(canvas->at("a/b").childCount(), 2);
}

}  // namespace
}  // namespace kit
