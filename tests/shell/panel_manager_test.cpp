/*
 * Drives the panel manager in a scene that holds nothing but a layer, with a panel whose template
 * counts how often it is built and claimed. The fixture defines template and scene, loads the
 * scene, and opens panels through the static load call, which leaves them in savePanel by name.
 * Tests then run frames for a short time to catch an animation half-way, or longer to see where it
 * ends. The counters tell a kept panel from a new one, and a tap that was heard from one that was
 * not.
 */
#include "shell/panel_manager.h"

#include <gtest/gtest.h>

#include "core/global.h"
#include "drive/hands.h"
#include "engine/scene/resources.h"
#include "engine/ui/controls.h"

namespace {

using engine::ObjectRef;
using engine::Vec3;

/// A scene with only a panel manager and a layer, and a panel "Prize" that closes itself when it is claimed.
class Panels : public testing::Test {
protected:
    Panels() {
        // The template captures the fixture to count on it, so it must not be built once the
        // fixture has gone.
        engine::resources::defineTemplate("Prefab/Prize", [this] {
            ++built;
            const ObjectRef root = engine::Object::create("Prize", {}, {});
            auto& view = root->add<AnimationViewBase>();
            const ObjectRef main = engine::Object::create("main", root, {.size = {600, 600}});
            main->add<engine::Button>().onClick.add([this, &view] {
                ++claims;
                view.CloseView();
            });
            return root;
        });
        engine::defineScene("Panels", [this] {
            layer = engine::Canvas::create("Layer");
            layer->add<PanelManager>();
        });
        loadScene();
    }

    static void loadScene() {
        engine::loadScene("Panels");
        support::runFrames(2);
    }
    ObjectRef open(int effect = PanelManager::Pop) {
        PanelManager::load("Prize", effect, layer, [this](engine::Object&) { ++setUps; });
        return PanelManager::savePanel["Prize"];
    }
    // Taken as longer than any opening or closing here; the tests that need a running animation
    // stop at 0.1 seconds instead.
    static void settle() { support::runSeconds(0.25); }

    ObjectRef layer;
    int built = 0, setUps = 0, claims = 0;
};

TEST_F(Panels, OpenOnceAndAreKeptForTheSceneLoad) {
    const ObjectRef panel = open();
    open();
    // The second open finds the panel already showing, so the set-up callback does not run again.
    EXPECT_EQ(setUps, 1);
    // No frame has run since the opening, so the pop still stands at its start. It scales "main"
    // and leaves the root alone.
    EXPECT_EQ(panel->at("main").localScale(), Vec3(0));
    settle();
    EXPECT_EQ(panel->at("main").localScale(), Vec3(1));
    EXPECT_EQ(panel->localScale(), Vec3(1, 1, 0));
    EXPECT_EQ(panel->size(), layer->size());

    panel->get<AnimationViewBase>().CloseView();
    settle();
    EXPECT_FALSE(panel->isActive());
    EXPECT_FALSE(panel->parent());
    // Closing detached the panel without destroying it: the same object comes back, and built
    // stays at 1. A scene load ends that, so the open after it builds a second one.
    EXPECT_EQ(open(), panel);
    EXPECT_EQ(built, 1);

    loadScene();
    EXPECT_TRUE(open()->isActive());
    EXPECT_EQ(built, 2);
}

TEST_F(Panels, SlideInFromOffTheScreenAndOutAgain) {
    const struct {
        int effect;
        void (PanelManager::*close)(ObjectRef, bool);
        Vec3 outside;
    } cases[] = {{PanelManager::FromRight, &PanelManager::closeRight, {1080, 0, 0}},
                 {PanelManager::FromBelow, &PanelManager::closeBottom, {0, -1920, 0}}};
    // Both cases use the one kept panel, so each must end closed and detached for the next to
    // start from its own side.
    for (const auto& [effect, close, outside] : cases) {
        const ObjectRef panel = open(effect);
        EXPECT_EQ(panel->localPosition(), outside);
        settle();
        EXPECT_EQ(panel->localPosition(), Vec3(0));

        (*Global::PanelManager.*close)(panel, true);
        support::runSeconds(0.1);
        // Half-way out, give or take 200: from the right that is x between 340 and 740, from below
        // y between -1160 and -760.
        EXPECT_LT(glm::distance(panel->localPosition(), outside / 2.f), 200);
        settle();
        EXPECT_FALSE(panel->isActive());
        EXPECT_FALSE(panel->parent());
    }
}

TEST_F(Panels, OpeningCancelsARunningClose) {
    for (const int effect : {PanelManager::Pop, PanelManager::FromRight}) {
        const ObjectRef panel = open(effect);
        settle();
        if (effect == PanelManager::Pop) {
            panel->get<AnimationViewBase>().CloseView();
        } else {
            Global::PanelManager->closeRight(panel);
        }
        support::runSeconds(0.1);
        // Makes sure that the close is still running; otherwise the opening below would have
        // nothing to cancel.
        EXPECT_TRUE(panel->get<AnimationViewBase>().isClosing());

        open(effect);
        settle();
        EXPECT_EQ(panel->parent(), layer);
        EXPECT_EQ(panel->localPosition(), Vec3(0));
        claims = 0;
        // A cancelled close must also give the panel its taps back. The tap closes the panel
        // again, hence the settling that follows.
        drive::tap("Prize/main");
        EXPECT_EQ(claims, 1) << effect;
        settle();
        // The next round opens the same object with a slide, so "main" is put back to full size by
        // hand after the pop's close.
        panel->at("main").setLocalScale(1);
    }
}

TEST_F(Panels, TakeNoTapOnceTheirCloseHasBegun) {
    open();
    settle();
    drive::tapAt({0, 0});
    // The first tap has begun the close but the panel is still there, so the second tap really
    // meets a closing panel.
    ASSERT_TRUE(PanelManager::savePanel["Prize"]->isActive());
    drive::tapAt({0, 0});
    EXPECT_EQ(claims, 1);
}

TEST_F(Panels, CallBackForEveryCloseButNotWhenAlreadyDetached) {
    const ObjectRef panel = open();
    int closed = 0;
    // The second close comes while the first is running, and its callback must still be called. On
    // the detached panel further down, the callback is dropped and the count stays at 2.
    for (int i = 0; i < 2; ++i) Global::PanelManager->close_eff(panel, false, [&] { ++closed; });
    settle();
    EXPECT_EQ(closed, 2);

    Global::PanelManager->close_eff(panel, false, [&] { ++closed; });
    settle();
    EXPECT_EQ(closed, 2);
}

TEST_F(Panels, WithoutATemplateLeaveTheirNameFree) {
    PanelManager::load("Absent", PanelManager::Pop, layer, [](engine::Object&) { ADD_FAILURE(); });
    EXPECT_EQ(engine::log::errorCount(), 1);
    EXPECT_TRUE(PanelManager::panelNames.empty());
}

}  // namespace
