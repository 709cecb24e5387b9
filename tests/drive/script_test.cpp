/*
 * Runs short scripts with the game's own commands against a small scene, then checks the report
 * and the clicks that reached the button. The fixture defines the scene and runs a frame before a
 * test begins. An empty report stands for success, so a test can compare it with "" or search it
 * for the reason of a failure.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/commands.h"
#include "drive/scratch_folder.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "support/frames.h"

namespace {

/// Two panels with a button each, of which the first is hidden. The button counts its clicks; a sheet can cover it.
struct Script : testing::Test {
    Script() {
        engine::defineScene("Start", [this] {
            const engine::ObjectRef canvas = engine::Canvas::create("Canvas");
            // The hidden panel comes first in the tree, so a search that ignored visibility would
            // find the wrong button.
            addPanel(canvas)->setActive(false);
            addPanel(canvas);
            sheet = engine::Object::create("Sheet", canvas, engine::Anchoring::stretched());
            sheet->add<engine::Image>().blocksTouch = true;
            sheet->setActive(false);
        });
        support::runFrames(1);
    }

    engine::ObjectRef addPanel(const engine::ObjectRef& canvas) {
        const auto panel = engine::Object::create("Panel(Clone)", canvas, engine::Anchoring::stretched());
        const auto button = engine::Object::create("big button", panel, {.position = {200, 300}, .size = {200, 100}});
        auto& label = engine::Object::create("label", button, engine::Anchoring::stretched())->add<engine::Text>();
        label.setText("no clicks");
        // The first click makes the label "10 points".
        button->add<engine::Button>().onClick.add(
            [this, &label] { label.setText(std::to_string(++clicks) + "0 points"); });
        return panel;
    }

    /// What the runner reports: nothing when all went well.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream report;
        const bool passed = drive::runScript(script, drive::gameCommands(game), report);
        // Success and an empty report must go together, whichever way the run ends.
        EXPECT_EQ(passed, report.str().empty());
        return report.str();
    }

    drive::ScratchFolder folder;
    // Declared after `folder`, so the game is destroyed first, while its data folder still exists.
    app::Application game{{.dataFolder = folder.path()}};
    engine::ObjectRef sheet;
    int clicks = 0;
};

TEST_F(Script, TapsTheFirstVisibleMatchUnlessSomethingCoversIt) {
    // The "\r" and the indentation must be trimmed away. The quotes hold a name with a space
    // together, while the expected text, coming last, needs none.
    EXPECT_EQ(run("# A comment.\n\n  tap Panel/big button\r\nexpect \"big button\" 10 points\ncontains Panel 0 po"),
              "");
    sheet->setActive(true);
    // A covered tap raises nothing; it just misses the button, so `clicks` stays at 1. Two seconds
    // are 120 frames, at 60 a second.
    EXPECT_EQ(run("until Sheet 0\ntap big button\nmark\nwait 2\ncheck frames == mark+120\ncheck errors < 1"), "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Script, AFailureNamesItsLineAndShowsTheTreeAndEndsTheRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "there is no command"},
        {"wait", "an argument is missing"},
        {"wait 1s", "is not a number"},
        {"wait 1 2", "is too much"},
        {"tap anel", "anel is not visible"},
        {"tap Canvas/label", "is not visible"},
        {"until Sheet 1", "did not appear within 1 s"},
        {"gone Panel 1", "is still visible"},
        {"expect label no", "label shows [\"no clicks\"]"},
        {"contains label yes", "label shows"},
        {"check errors > 0", "errors is 0, not > 0"},
        {"check errors = 0", "is no comparison"},
        {"check luck == 0", "have no field"},
        {"check errors == mark", "no mark"},
    };
    for (const auto& [line, reason] : cases) {
        // "wait 0" passes, which makes the bad line number 2. The tap after it would count a click
        // if the run went on. The tree shows one panel, since the hidden one is left out.
        EXPECT_THAT(run("wait 0\n" + line + "\ntap big button"),
                    testing::AllOf(testing::StartsWith("line 2: " + line), testing::HasSubstr(reason),
                                   testing::HasSubstr("\n  Panel\n    big button\n      label \"no clicks\"\n")));
    }
    EXPECT_EQ(clicks, 0);
}

}  // namespace
