/*
 * Draws small scenes into an off-screen window and checks the colours of the pixels that come out.
 * The fixture's put functions fill the scene, shoot() draws it and keeps the picture in shot, and
 * onScreen() and inWorld() read that picture by screen or world position. A change to the scene
 * therefore shows in a check only after another shoot(). Most expected colours are exact because
 * the objects checked are unlit and stand against black.
 */
#include "engine/render/renderer.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{1, 1, 1}, black{0, 0, 0};

/// Red above green on the left, blue above white on the right.
constexpr std::string_view quartersSvg = R"(<svg width="100" height="100">
    <rect width="50" height="50" fill="#f00"/><rect y="50" width="50" height="50" fill="#0f0"/>
    <rect x="50" width="50" height="50" fill="#00f"/><rect x="50" y="50" width="50" height="50" fill="#fff"/></svg>)";

// Compares all four channels, alpha too. The tolerance of 0.03 is about 7 steps of 255, enough for
// rounding but not for a neighbouring colour of the palette above.
MATCHER_P(Looks, wanted, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    const Vec4 error = glm::abs(Vec4(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b, arg.a - wanted.a));
    return glm::all(glm::lessThan(error, Vec4(0.03f)));
}

SpriteRef plainSprite(Color color, Size size = {4, 4}) {
    return Sprite::fromBitmap("plain", Bitmap::filled(size, color), size);
}

/// Starts with a camera that sees one unit of the world as 100 of the screen, against black.
class Drawing : public testing::Test {
protected:
    // Half the height is 9.6 units, so 19.2 units fill the 1920 of the screen. The camera looks
    // along positive z: of two objects, the one with the smaller z is nearer.
    Drawing() {
        camera.object().tag = Camera::mainTag;
        camera.object().setPosition({0, 0, -10});
        camera.orthographic = true;
        camera.orthographicSize = 9.6f;
    }

    // Runs while the window and its OpenGL context still exist, so an error left by any drawing in
    // the test fails that test.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    template <class T, class... Arguments>
    T& put(Vec3 position, Arguments&&... arguments) {
        // This reference ends with the function; the component returned lives on because the scene
        // keeps the object.
        ObjectRef object = Object::create("thing");
        object->setPosition(position);
        return object->add<T>(std::forward<Arguments>(arguments)...);
    }

    // The cube reaches one unit to each side of its position, or 100 on the screen with the
    // default camera. Being unlit, it shows its colour unchanged.
    MeshRenderer& putCube(Vec3 position, Color color) {
        return put<MeshRenderer>(position, cube, Material{.color = color, .unlit = true});
    }

    Image& putImage(const ObjectRef& parent, Vec2 position, Vec2 size, SpriteRef sprite) {
        auto& image = Object::create("image", parent, {.position = position, .size = size})->add<Image>();
        image.sprite = std::move(sprite);
        return image;
    }

    void shoot() {
        renderer.drawFrame(screen::windowPixels());
        shot = captureScreen();
    }

    // Points have their origin in the middle and y upwards, bitmaps start at the top left. In a
    // shot of 270 x 480 a unit is 0.25 pixels, so {200, 400} is read at 135 + 50, 240 - 100.
    Color onScreen(Vec2 point) const {
        const Vec2 pixel = Vec2(shot.size) / 2.f + point * Vec2(1, -1) * screen::pixelsPerUnit();
        return shot.at(int(pixel.x), int(pixel.y));
    }

    // Dividing by w gives -1 to 1 across the screen, and half the screen's size turns that into
    // units. With the default camera w is 1 and {3, 6, 0} becomes {300, 600}.
    Vec2 toScreen(Vec3 point) const {
        const Vec4 clip = camera.projection(camera.aspect()) * camera.view() * Vec4(point, 1);
        return Vec2(clip) / clip.w * Vec2{screen::width, screen::height} / 2.f;
    }

    Color inWorld(Vec3 point) const { return onScreen(toScreen(point)); }

    // The order matters: the window brings the OpenGL context that the renderer needs, so it is
    // built first and destroyed after it.
    Window window{Window::Kind::OffScreen};
    Renderer renderer;
    Camera& camera = Object::create("camera")->add<Camera>();
    MeshRef cube = share(shapes::box(Vec3{2}));
    SpriteRef quarters = Sprite::fromSvg("quarters", quartersSvg);
    Bitmap shot;
};

// Set COMETPOP_SHOTS to a folder to look at this scene.
TEST_F(Drawing, ShowsEveryFeatureInOneScene) {
    camera.orthographic = false;
    camera.object().setPosition({0, 6, -10});
    camera.object().lookAt({0, 1.5f, 0});
    camera.sky = {Color::hex(0x2B2A6B), Color::hex(0x9A5490), Color::hex(0xFF8E72), 0.7f};
    camera.haze = {12, 26};

    const SpriteRef dots = Sprite::fromSvg("dots", R"(<svg width="128" height="128">
        <rect width="128" height="128" fill="#7a68c8"/><circle cx="64" cy="64" r="30" fill="#8d7bd8"/></svg>)");
    // The tiling of 60 over 120 units repeats the picture every 2 units. The point {1, 0, -5}
    // checked below is 61 and 55 units from the plane's edges, 30.5 and 27.5 repeats, and so in
    // the middle of a lighter circle.
    put<MeshRenderer>({0, 0, 0}, share(shapes::plane(Vec2{120})),
                      Material{.unlit = true, .texture = dots, .textureTiling = Vec2{60}});
    // Lifted a little above the ground, since at the same height the two would compete for the
    // same depth. Its radius of 2.6 covers the darker of the two points compared below and not the
    // other.
    put<MeshRenderer>({0, 0.01f, 1}, share(shapes::disc(0, 2.6f, {0, 0, 0.2f, 0.6f}, {0, 0, 0.2f, 0})),
                      Material{.unlit = true, .transparent = true});
    const MeshRef tile = share(shapes::box({1.8f, 0.4f, 1.8f}, 0.1f));
    for (int i = 0; i < 16; ++i) {
        const Material candy{.color = Color::hex(i % 2 ? 0xFFC93C : 0x3CC8FF), .gloss = 1};
        put<MeshRenderer>({0, 0.2f + 0.4f * float(i), 1}, tile, candy).object().setLocalAngles({0, 6 * i, 0});
    }
    const auto model = [&](Vec3 position, Mesh mesh, unsigned color, float alpha = 1) {
        put<MeshRenderer>(position, share(std::move(mesh)), Material{.color = Color::hex(color, alpha), .gloss = 1});
    };
    model({0, 0.3f, 1}, shapes::arc(1.9f, 2.3f, 130, 0.6f, 0.1f).turned({0, 170, 0}), 0xFF4055);
    model({-2, 0.6f, -2.2f}, shapes::sphere(0.6f, 24), 0xFF70C0);
    model({2, 0.3f, -2.2f}, shapes::prism(shapes::star(5, 0.9f, 0.5f), 0.5f, 0.1f), 0x70E070);
    model({-2.9f, 0.5f, 3}, shapes::cylinder(0.7f, 1, 0.12f), 0xFFF4E0);
    model({-2, 3.5f, 0}, shapes::lathe({{0, -0.7f}, {0.6f, 0}, {0.35f, 0.3f}, {0, 0.3f}}, 6).faceted(), 0x87CEEB);
    model({1.3f, 0.5f, -3.6f}, shapes::prism(shapes::rounded(shapes::polygon(3, 0.8f), 0.3f), 0.6f, 0.06f), 0xFFFFFF,
          0.5f);
    put<SpriteRenderer>({-1.2f, 0.6f, -3.8f}, quarters).facesCamera = true;

    auto& text = put<Text3D>({0, 0.8f, -3}, "Stage 1");
    text.outline = Color::hex(0x2B2A6B);
    text.facesCamera = true;
    auto& sparks = put<ParticleSystem>({2.1f, 4, 0});
    sparks.bursts = {{0, 30}};
    sparks.speed = {0.5f, 2.5f};
    sparks.startColor = Color::hex(0xFFE080);
    sparks.blend = DrawList::Blend::Additive;
    auto& line = put<LineRenderer>({0, 5.5f, 0});
    line.points = {{-2.8f, 0, 0}, {-2.3f, 0.5f, 0}, {-1.8f, 0.6f, 0}, {-1.4f, 0.4f, 0}};
    line.colorGradient.colors = {{0, green}, {1, white}};
    line.startWidth = line.endWidth = 0.2f;

    // About 30 units in front of the camera, beyond the 26 of the haze, so it must take on the
    // sky's colour.
    putCube({6, 4, 22}, green);

    // Along the bottom, on a dimmed band: sliced, filled, faded and clipped pictures, and an outlined text.
    const ObjectRef canvas = Canvas::create("canvas");
    constexpr float row = -640;
    Image& band = putImage(canvas, {0, row}, {1080, 250}, nullptr);
    band.solid = true;
    band.color = black.withAlpha(0.5f);
    // The picture spans -520 to -300. Its borders of 20 keep their size, so red ends 16 units in,
    // at -504, and -495 is already blue; stretched as a whole, red would reach to about -461.
    putImage(canvas, {-410, row}, {220, 200}, Sprite::fromSvg("frame", R"(<svg width="60" height="60"
        data-border="20 20 20 20"><rect width="60" height="60" fill="#f00"/>
        <rect x="16" y="16" width="28" height="28" fill="#00f"/></svg>)"));
    putImage(canvas, {-220, row}, {120, 120}, plainSprite(green)).setFill(0.5f);
    Image& dial = putImage(canvas, {-100, row}, {120, 120}, quarters);
    dial.fillMethod = Image::FillMethod::Radial;
    dial.setFill(0.75f);
    const ObjectRef peephole = Object::create("peephole", canvas, {.position = {60, row}, .size = {120, 120}});
    peephole->add<ClipRect>();
    peephole->add<FadeGroup>().alpha = 0.5f;
    putImage(peephole, {0, 0}, {500, 500}, plainSprite(white));
    auto& label = Object::create("label", canvas, {.position = {330, row}, .size = {380, 240}})->add<Text>();
    label.style.size = 190;
    label.color = green;
    label.decoration = {.outline = 0.08f, .outlineColor = red, .shadow = {0, -0.06f}};
    label.setText("HIH");

    Image& icon = putImage(canvas, {0, 0}, {80, 80}, quarters);
    auto& trail = Object::create("Trail", icon.object())->add<TrailRenderer>();
    trail.startWidth = 60;
    trail.colorGradient.alphas = {{0.5f, 1}, {1, 0}};
    for (int i = 0; i <= 20; ++i) {
        // The path is a parabola with its top at the last step. At step 16 the icon was at 320,
        // 850 - 16 / 2 = 842, where the trail is checked; by step 20 it has moved on to 400 and no
        // longer covers that point.
        icon.object().setAnchoredPosition({20 * i, 850 - (20 - i) * (20 - i) / 2.f});
        support::runFrames(1);
    }
    shoot();
    if (const char* folder = std::getenv("COMETPOP_SHOTS"))
        savePng(shot, std::filesystem::path(folder) / "drawing.png");

    // The edge at -530 is free of objects. The sky's 0.7 puts the horizon's colour at 70% of the
    // height, -960 + 0.7 * 1920 = 384; the top is at 960 and the middle colour halfway between, at
    // 672.
    EXPECT_THAT(onScreen({-530, 958}), Looks(camera.sky.top));
    EXPECT_THAT(onScreen({-530, 672}), Looks(camera.sky.middle));
    EXPECT_THAT(onScreen({-530, 384}), Looks(camera.sky.horizon)) << "far ground is lost in the haze";
    // 560 lies 61% of the way from 384 up to 672, so red goes from 0xFF that far towards 0x9A,
    // which gives 0xC1.
    EXPECT_THAT(onScreen({-530, 560}), Looks(Color::hex(0xC16988))) << "and takes the colour of the sky behind it";
    EXPECT_THAT(inWorld({1, 0, -5}), Looks(Color::hex(0x8d7bd8))) << "the ground's pattern repeats";
    EXPECT_LT(inWorld({1.5f, 0, 1.6f}).b, inWorld({3.5f, 0, 1.6f}).b - 0.05f) << "the shadow";
    EXPECT_GT(inWorld({-2.3f, 0.9f, -2.6f}).r, inWorld({-1.7f, 0.4f, -2.6f}).r + 0.1f) << "the key light's side";
    // The first stretch of the line rises at 45 degrees from {-2.8, 5.5}, so it passes through
    // this point. Green is full in both colours of its gradient.
    EXPECT_GT(inWorld({-2.7f, 5.6f, 0}).g, 0.9f) << "the line";
    EXPECT_THAT(onScreen({320, 842}), Looks(white)) << "the trail";
    EXPECT_THAT(inWorld({6, 4, 22}), Looks(onScreen({-530, toScreen({6, 4, 22}).y}))) << "a far mesh";

    // The two blues of the ground, 0xc8 and 0xd8, halved by the band give 0.39 and 0.42, so either
    // part of the pattern passes.
    const auto isDimmedGround = [&](Vec2 point) { return std::abs(onScreen(point).b - 0.41f) < 0.04f; };
    EXPECT_THAT(onScreen({-510, row}), Looks(red));
    EXPECT_THAT(onScreen({-495, row}), Looks(blue)) << "a sliced picture's border is not stretched";
    EXPECT_THAT(onScreen({-230, row}), Looks(green));
    EXPECT_TRUE(isDimmedGround({-210, row})) << "the empty half of a bar";
    EXPECT_THAT(onScreen({-130, row - 30}), Looks(green));
    EXPECT_TRUE(isDimmedGround({-130, row + 30})) << "the last quarter of a dial";
    // White at half strength over the dimmed ground: 0.5 + 0.41 / 2 is about 0.7.
    EXPECT_NEAR(onScreen({60, row}).b, 0.7f, 0.03f) << "half faded";
    EXPECT_TRUE(isDimmedGround({60, row + 70})) << "clipped";
    EXPECT_THAT(onScreen({330, row}), Looks(green)) << "the stem of the I";
    EXPECT_THAT(onScreen({356, row}), Looks(red)) << "and its outline";

    for (Visual* visual : std::initializer_list<Visual*>{&text, &sparks}) {
        visual->setEnabled(false);
        // No frame is drawn by hand here, so the test counts on captureScreen() drawing the scene
        // anew. The exchange keeps the new picture as the one that the next round compares with.
        const Bitmap before = std::exchange(shot, captureScreen());
        EXPECT_TRUE(shot.pixels != before.pixels) << typeid(*visual).name();
    }
    EXPECT_EQ(log::errorCount(), 0);
}

TEST_F(Drawing, HidesBlendsAndOrdersByDepth) {
    putCube({-3, 6, 0}, red), putCube({-3, 6, 3}, green);
    // Green over black leaves 0.5, and red over that gives 0.5 red and 0.25 green. This needs the
    // farther cube drawn first, though it was created second.
    putCube({3, 6, 0}, red.withAlpha(0.5f)), putCube({3, 6, 3}, green.withAlpha(0.5f));
    putCube({-3, 3, 0}, red).material.additive = true, putCube({-3, 3, 3}, green);
    put<SpriteRenderer>({3, 3, 5}, plainSprite(blue, {100, 100})), putCube({3, 3, 0}, red);
    // The red picture is nearer, but its lower order has it drawn first, so the green one covers
    // it.
    put<SpriteRenderer>({-3, 0, 0}, plainSprite(red, {100, 100})).order = -1;
    put<SpriteRenderer>({-3, 0, 3}, plainSprite(green, {100, 100}));
    putCube({3, 0, 0}, black).material.emissive = blue;
    // A scale of -1 reverses the winding of the triangles, which would turn the plane's front away
    // from the camera if the renderer did not allow for it.
    put<MeshRenderer>({-3, -3, 0}, share(shapes::plane(Vec2{2}).turned({-90, 0, 0})), Material{.unlit = true})
        .object()
        .setLocalScale({-1, 1, 1});
    shoot();

    EXPECT_THAT(inWorld({-3, 6, 0}), Looks(red));
    EXPECT_THAT(inWorld({3, 6, 0}), Looks(Color{0.5f, 0.25f, 0}));
    EXPECT_THAT(inWorld({-3, 3, 0}), Looks(Color{1, 1, 0}));
    EXPECT_THAT(inWorld({3, 3, 0}), Looks(red));
    EXPECT_THAT(inWorld({-3, 0, 0}), Looks(green)) << "the order outranks the distance";
    EXPECT_THAT(inWorld({3, 0, 0}), Looks(blue));
    EXPECT_THAT(inWorld({-3, -3, 0}), Looks(white)) << "a mirrored mesh keeps its front";
}

TEST_F(Drawing, LeavesOutTheEmptyCornersOfAPicture) {
    static constexpr std::string_view disc = R"(<svg width="200" height="200">
        <circle cx="100" cy="100" r="96" fill="#fff"/></svg>)";
    static constexpr std::string_view roundDisc = R"(<svg width="200" height="200" data-empty-corners="0.29">
        <circle cx="100" cy="100" r="96" fill="#fff"/></svg>)";
    static constexpr std::string_view squareSaidToBeRound = R"(<svg width="200" height="200" data-empty-corners="0.29">
        <rect width="200" height="200" fill="#fff"/></svg>)";
    auto& picture = put<SpriteRenderer>({0, 3, 0}, Sprite::fromSvg("disc", disc));
    picture.object().setLocalAngles({0, 0, 30});
    // The disc reaches 96 of the 100 pixels from its centre to a side, so cutting the corners must
    // not change a pixel. The one in the world is turned to check that the cut turns with it.
    Image& image = putImage(Canvas::create("canvas"), {0, -300}, {200, 200}, picture.sprite);
    shoot();
    const Bitmap whole = shot;
    picture.sprite = image.sprite = Sprite::fromSvg("round disc", roundDisc);
    shoot();
    int differing = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) differing += std::abs(shot.pixels[i] - whole.pixels[i]) > 1;
    EXPECT_EQ(differing, 0) << "nothing of the disc is lost, turned or not, in the world or on a canvas";

    // The square does fill its corners, so losing them proves that they are really left out; the
    // comparison above would also pass if the attribute did nothing.
    picture.sprite = Sprite::fromSvg("square", squareSaidToBeRound);
    picture.object().setLocalAngles({0, 0, 0});
    shoot();
    EXPECT_THAT(inWorld({0.95f, 3, 0}), Looks(white)) << "along a side";
    EXPECT_THAT(inWorld({0.9f, 3.9f, 0}), Looks(black)) << "in a corner";
}

TEST_F(Drawing, ShowsPicturesTheRightWayUp) {
    put<SpriteRenderer>({0, 5, 0}, quarters).object().setLocalScale(4);
    putImage(Canvas::create("canvas"), {0, 0}, {400, 400}, quarters);
    auto& wall =
        put<MeshRenderer>({0, -5, 0}, share(shapes::plane(Vec2{4}).turned({-90, 0, 0})), Material{.unlit = true});
    wall.material.setTexture(Material::mainTexture, quarters);
    shoot();
    // All three pictures are 400 units wide and high: the sprite is 1 unit scaled by 4, the image
    // 400 units, the plane 4 units. So 100 to either side of a centre is the middle of a quarter.
    for (float y : {500, 0, -500}) {
        EXPECT_THAT(onScreen({-100, y + 100}), Looks(red)) << y;
        EXPECT_THAT(onScreen({-100, y - 100}), Looks(green)) << y;
        EXPECT_THAT(onScreen({100, y + 100}), Looks(blue)) << y;
    }

    // Half the picture's width moves the right half to the left, so blue appears where red was.
    wall.material.textureOffset = {0.5f, 0};
    shoot();
    EXPECT_THAT(onScreen({-100, -400}), Looks(blue));
}

TEST_F(Drawing, SmoothsTheEdgesOfMeshes) {
    putCube({0, 0, 0}, white).object().setLocalAngles({0, 0, 20});
    shoot();
    // Cube and background are pure white and black, so values in between come only from smoothed
    // edges. Each grey pixel counts three times, once per colour; its alpha is full and does not
    // count.
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](int value) { return value > 30 && value < 225; }), 300);
}

/// The most that a colour of the screen, in the rows from `top` down to `bottom`, differs from the one in `under`
/// covered by black at that alpha, and how many colours differ by more than rounding.
std::pair<int, int> differenceFromDimmed(const Bitmap& shot, const Bitmap& under, float alpha, int top, int bottom) {
    int largest = 0, differing = 0;
    // Four bytes make a pixel and rows run from the top; the fourth, alpha, is skipped below. A
    // white 255 under an alpha of 0.8 is expected as 51.
    for (std::size_t i = std::size_t(top) * shot.size.x * 4; i < std::size_t(bottom) * shot.size.x * 4; ++i) {
        if (i % 4 == 3) continue;
        const int difference = std::abs(int(shot.pixels[i]) - int(std::lround(under.pixels[i] * (1 - alpha))));
        largest = std::max(largest, difference);
        differing += difference > 1;
    }
    return {largest, differing};
}

TEST_F(Drawing, LeavesEdgesRoughOnlyUnderADimThatHidesThem) {
    putCube({0, 0, 0}, white).object().setLocalAngles({0, 0, 20});
    shoot();
    const Bitmap smooth = shot;
    const int rows = shot.size.y;
    Image& dim = putImage(Canvas::create("canvas"), {0, 0}, {1080, 1920}, nullptr);
    dim.solid = true;
    dim.color = black.withAlpha(0.8f);
    shoot();
    const auto [largest, differing] = differenceFromDimmed(shot, smooth, 0.8f, 0, rows);
    EXPECT_GT(largest, 1) << "the world was smoothed all the same";
    // White keeps 255 * 0.2 = 51 under the dim, and one more is allowed for rounding.
    EXPECT_LE(largest, 52) << "by no more than the fifth of the contrast that the dim leaves";
    EXPECT_LT(differing, 3 * 1500) << "and only along the edges";

    // The middle rows, which are under the dim in every case.
    const std::tuple<const char*, float, Vec2, SpriteRef> smoothUnder[] = {
        {"a light dim", 0.5f, {1080, 1920}, nullptr},
        {"a dim with a gap", 0.8f, {1080, 1800}, nullptr},
        {"a picture", 0.8f, {1080, 1920}, plainSprite(white)},
    };
    for (const auto& [name, alpha, size, sprite] : smoothUnder) {
        dim.color.a = alpha;
        dim.object().setSize(size);
        dim.sprite = sprite;
        shoot();
        EXPECT_LE(differenceFromDimmed(shot, smooth, alpha, rows / 4, rows * 3 / 4).first, 1) << name;
    }
    dim.object().setActive(false);
    shoot();
    EXPECT_EQ(shot.pixels, smooth.pixels) << "once the dim has gone";
}

TEST_F(Drawing, BatchesEqualMeshesAndAllPicturesAndSkipsWhatIsOutOfView) {
    const ObjectRef canvas = Canvas::create("canvas");
    // The cubes differ only in colour, and the pictures in sprite and blending, so each group
    // takes one call. The boxes each have a mesh of their own and would add 100 calls, but they
    // start at x = 20 while the view ends at 5.4.
    for (int i = 0; i < 100; ++i) {
        const Color color{float(i) / 100, 0, 1};
        putCube({0, 0, i}, color);
        putImage(canvas, {i, 0}, {50, 50}, plainSprite(color)).blend = DrawList::Blend(i % 2);
        put<MeshRenderer>({20 + i, 0, 0}, share(shapes::box(Vec3{1})));
    }
    shoot();
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(Drawing, KeepsEverySpriteWhileTheSheetGrowsAndIsSwept) {
    const ObjectRef canvas = Canvas::create("canvas");
    putImage(canvas, {0, 800}, {100, 100}, plainSprite(green));
    // Stored below pictures that soon go, so that it moves when the sheet is swept: it must neither turn nor shift.
    const ObjectRef first = Object::create("first", canvas, Anchoring{});
    for (int i = 0; i < 8; ++i) putImage(first, {i * 20 - 400, -300}, {20, 20}, plainSprite(black, {250, 250}));
    shoot();
    // Frees the space of the eight black pictures before more sprites arrive.
    first->destroyNow();
    putImage(canvas, {300, 700}, {200, 200}, quarters);
    const std::pair<Vec2, Color> quartersSeen[] = {
        {{250, 750}, red}, {{250, 650}, green}, {{350, 750}, blue}, {{350, 650}, white}};
    // A round brings 40 sprites of 250 x 250 and one of 540 x 960, about 3 million pixels, and
    // drops them at its end. The pictures outside the group must survive all six rounds in place.
    for (int round = 1; round <= 6; ++round) {
        const ObjectRef group = Object::create("group", canvas, Anchoring{});
        // The green part changes by a sixth from round to round, well beyond the tolerance, so a
        // leftover of an earlier round is noticed.
        const auto colorOf = [&](int i) { return Color{float(i) / 40, float(round) / 6, 0}; };
        for (int i = 0; i < 40; ++i) putImage(group, {i * 20 - 400, 0}, {20, 20}, plainSprite(colorOf(i), {250, 250}));
        putImage(group, {0, -500}, {100, 100}, plainSprite(blue, {540, 960}));
        shoot();
        for (int i = 0; i < 40; ++i) ASSERT_THAT(onScreen({i * 20 - 400, 0}), Looks(colorOf(i))) << round << " " << i;
        ASSERT_THAT(onScreen({0, 800}), Looks(green));
        ASSERT_THAT(onScreen({0, -500}), Looks(blue));
        for (auto [point, color] : quartersSeen) ASSERT_THAT(onScreen(point), Looks(color)) << round;
        group->destroyNow();
    }
}

TEST_F(Drawing, RedrawsVectorPicturesWhenTheDensityHasChanged) {
    putImage(Canvas::create("canvas"), {0, 0}, {100, 100}, quarters);
    // The first shot has the picture drawn for a tenth of the later density, so that enlarging it
    // blurs its edges.
    screen::fitInto({54, 96});
    shoot();
    screen::fitInto({540, 960});
    shoot();
    // At half a pixel per unit this is pixel 269, the last red one before the blue begins at 270.
    // It is pure red only if the picture was drawn for this density.
    EXPECT_THAT(onScreen({-1, 25}), testing::Not(Looks(red))) << "stretched while the size may still be changing";
    // The size now holds still for a number of frames, after which the picture is drawn again at
    // the new density.
    for (int i = 0; i < 12; ++i) renderer.drawFrame({540, 960});
    shoot();
    EXPECT_THAT(onScreen({-1, 25}), Looks(red));
}

TEST_F(Drawing, CentresTheScreenBetweenBarsAndClipsWithinIt) {
    screen::fitInto({540, 480});
    camera.sky = Sky::plain(blue);
    const ObjectRef clip =
        Object::create("clip", Canvas::create("canvas"), {.position = {200, 400}, .size = {400, 400}});
    clip->add<ClipRect>();
    putImage(clip, {0, 0}, {5000, 5000}, plainSprite(red));
    shoot();

    const auto inWindow = [](int x, int yFromBottom) {
        Bitmap pixel = Bitmap::filled({1, 1}, {});
        // Reads the window itself, bars included, whereas shot holds only the screen. OpenGL
        // counts rows from the bottom.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(x, yFromBottom, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.pixels.data());
        return pixel.at(0, 0);
    };
    // The screen is 270 wide and starts at 135, so it ends at 404. The clip spans 0 to 400 across
    // and 200 to 600 up, which at 0.25 pixels per unit is 270 to 369 and 290 to 389; the cases
    // take pixels on both sides of these edges.
    const std::tuple<int, int, Color> cases[] = {{134, 240, black}, {135, 240, blue}, {404, 240, blue},
                                                 {405, 240, black}, {269, 340, blue}, {270, 340, red},
                                                 {369, 389, red},   {370, 340, blue}, {300, 390, blue}};
    for (auto [x, y, color] : cases) EXPECT_THAT(inWindow(x, y), Looks(color)) << x << ", " << y;
    EXPECT_EQ(shot.size, Size(270, 480));
}

TEST_F(Drawing, CapturesTheLayersOfACameraOnAClearBackground) {
    putCube({0, 3, 0}, red.withAlpha(0.5f)).object().layer = 5;
    putCube({0, -3, 0}, green);
    // Only layer 5 passes, so the green cube on its own layer stays out of the picture.
    camera.layerMask = 1 << 5;
    camera.orthographicSize = 5;
    camera.sky = Sky::plain(black.withAlpha(0));

    // The process id keeps test runs at the same time from sharing a file.
    const std::filesystem::path file = testing::TempDir() + fmt::format("icon-{}.png", getpid());
    savePng(captureCamera(camera, {40, 100}), file);
    const Bitmap icon = loadPng(file);
    std::filesystem::remove(file);

    EXPECT_EQ(icon.size, Size(40, 100));
    // Ten units of height on 100 pixels put the cube at y = 3 in row 50 - 30 = 20, and the green
    // one would be in row 80. The colour stays full red beside an alpha of half, not darkened by
    // it.
    EXPECT_THAT(icon.at(20, 20), Looks(red.withAlpha(0.5f)));
    EXPECT_EQ(icon.at(20, 80).a, 0);
    // On Linux every write to this device fails as if the disk were full.
    EXPECT_THROW(savePng(icon, "/dev/full"), std::runtime_error);
    EXPECT_THROW(loadPng(file), std::runtime_error);
}

/// Mesa's simplest software driver, which has no multisampling at all.
struct SimplestDriver {
    SimplestDriver() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("GALLIUM_DRIVER", "softpipe", 1);
    }
};

// Bases are built from left to right, so the variables are set before the window of Drawing
// creates its context and the driver is chosen.
struct DrawingWithoutSamples : SimplestDriver, Drawing {};

TEST_F(DrawingWithoutSamples, StillShowsTheWorldAndItsPictures) {
    // Without this check the test could pass on another driver and prove nothing about missing
    // samples.
    ASSERT_THAT(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), testing::HasSubstr("softpipe"));
    putCube({-3, 0, 0}, red);
    putImage(Canvas::create("canvas"), {300, 0}, {200, 200}, plainSprite(green));
    shoot();
    EXPECT_THAT(inWorld({-3, 0, 0}), Looks(red));
    EXPECT_THAT(onScreen({300, 0}), Looks(green));
    EXPECT_EQ(log::errorCount(), 0);
}

// Does without the Drawing fixture, so there is no window and no renderer to capture from.
TEST(Capture, FailsClearlyWhenNothingIsDrawn) { EXPECT_THROW(captureScreen(), std::runtime_error); }

}  // namespace
}  // namespace engine
