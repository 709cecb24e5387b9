/*
 * Builds the scene shown while the game loads: a sky with stars and planets, a loading bar and the
 * logo. The nodes are added back to front, so the order of the calls in buildStartScene decides
 * what covers what. The Loading component sits on the bar's own image and receives the eight phase
 * pictures and the server notice, which it needs to show progress.
 */
#include <fmt/format.h>

#include "engine/platform/random.h"
#include "scenes/shell/shell.h"
#include "scenes/template/template.h"
#include "shell/loading.h"
#include "shell/root_controller.h"

namespace scenes {
namespace {

void stars(kit::Node sky) {
    // The fixed seed gives the same sky on each start. Stars draw from it in turn, so an extra
    // draw or a new order changes those that follow.
    engine::Generator scatter(11);
    constexpr int columns = 6, rows = 7;
    for (int i = 0; i < columns * rows; ++i) {
        // One to a cell keeps them evenly spread; they fade towards the glow of the horizon.
        const float x = (float(i % columns) + scatter.between(0.1f, 0.9f)) / columns;
        // The integer division picks the row before the cast. Star 8 is in column 2 of row 1, so x
        // falls between 0.35 and 0.48 and y between 0.16 and 0.27 of the area.
        const float y = (float(i / columns) + scatter.between(0.1f, 0.9f)) / rows;
        auto& star = kit::picture(sky, fmt::format("Stars/{}", i),
                                  {.at = {x * 1080, y * -1240},
                                   .size = scatter.between(14, 40),
                                   .image = "twinkle",
                                   .color = kit::palette::cream.withAlpha(0.95f - 0.6f * y),
                                   .from = kit::topLeft});
        kit::pulse(star, 0.3f, scatter.between(1.2f, 2.6f));
    }
}

engine::ObjectRef eveningSky(kit::Node canvas) {
    auto& sky = kit::picture(canvas, "LoadinBg", {.image = "dusk_sky"});
    // The sky has to cover a canvas of any shape, so it gives up its proportions.
    sky.keepAspect = false;
    sky.object().stretch();

    // The stars go in first, so that the planets and clouds pass in front of them.
    stars(sky);
    kit::bob(kit::picture(sky, "RingedPlanet", {.at = {-370, -110}, .size = 290, .image = "planet_ringed"}), 12, 4);
    kit::bob(kit::picture(sky, "Moon", {.at = {440, -330}, .size = 104, .image = "planet_moon"}), 9, 3.2f);
    kit::bob(kit::picture(sky, "CandyPlanet", {.at = {440, 230}, .size = 76, .image = "planet_candy"}), 7, 2.7f);
    kit::picture(sky, "HomePlanet", {.at = {0, -570}, .image = "planet_home"});
    kit::picture(sky, "Clouds", {.at = {0, 260}, .image = "dusk_clouds", .from = kit::bottom});
    return sky.object();
}

void loadingBar(kit::Node canvas) {
    kit::picture(canvas, "LoadingTrack", {.at = {0, -790}, .size = {760, 76}, .image = "bar_track"});
    auto& bar = kit::picture(canvas, "Loading", {.at = {0, -790}, .image = "loading_fill"});
    // Empties the bar before the first frame can show it full.
    bar.setFill(0);
    kit::number(canvas, "LoadingText", {.at = {0, -878}, .size = 42, .key = "Loading", .color = kit::palette::cream});

    // A tower grows on the home planet while the comet comes round.
    const auto phase = [&](int index) -> engine::Image& {
        // Index 3 makes the node "Phases/3" with the image "loading_phase_3". The eight pictures
        // share one position, later ones above earlier ones.
        return kit::picture(canvas, fmt::format("Phases/{}", index),
                            {.at = {0, -14}, .image = fmt::format("loading_phase_{}", index)});
    };
    auto& loading = bar.object().add<Loading>();
    // Over the clouds and clear of the bar, while the server cannot be reached.
    auto& notice = kit::plate(canvas, "ServerNotice",
                              {.at = {0, -630}, .size = {900, 168}, .color = kit::palette::night.withAlpha(0.8f)});
    kit::number(notice, "Text", {.size = 40, .box = {820, 130}, .key = "ServerUnreachable"});
    // The plate starts hidden; Loading holds it in serverNotice and can bring it up.
    notice.object().setActive(false);
    loading.serverNotice = notice.object();
    loading.image = phase(0);
    loading.image1 = phase(1);
    loading.image2 = phase(2);
    loading.image3 = phase(3);
    loading.image4 = phase(4);
    loading.image5 = phase(5);
    loading.image6 = phase(6);
    loading.image7 = phase(7);
}

}  // namespace

void buildStartScene() {
    buildSharedServices();
    const engine::ObjectRef canvas = engine::Canvas::create("Canvas");
    auto& root = canvas->add<MainCtr>();
    root.LoadinBg = eveningSky(canvas);
    loadingBar(canvas);
    kit::bob(kit::picture(canvas, "Logo", {.at = {0, 610}, .image = "logo"}), 8, 3);
    // Left empty here, whereas the main scene puts the counters into its head node.
    root.headNode = kit::group(canvas, "headNode");
    // Comes last, so that the toasts and the busy overlay lie above the rest of the scene.
    buildNotices(root, canvas);
}

}  // namespace scenes
