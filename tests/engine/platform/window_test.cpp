/*
 * Feeds made-up SDL events to an off-screen window and checks what the engine's input reports in
 * the next frame, then checks which links the desktop agrees to open. The events pass through
 * SDL's own queue, so pollEvents() has to collect them before beginFrame() makes them the current
 * frame's.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/desktop.h"
#include "engine/platform/screen.h"

namespace {

namespace input = engine::input;

struct Window : testing::Test {
    /// Hands the system's events to the window and describes the pointer events of the next frame.
    std::vector<std::string> pointersAfter(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.pollEvents();
        input::beginFrame();
        std::vector<std::string> lines;
        for (const input::Event& event : input::events()) {
            const auto* pointer = std::get_if<input::Pointer>(&event);
            if (!pointer) continue;
            // Indexed by the pointer's kind, so the order must match that enumeration.
            const char* kinds[] = {"down", "move", "up", "cancel"};
            lines.push_back(fmt::format("{} {} at {},{}", kinds[int(pointer->kind)], pointer->id,
                                        std::lround(pointer->position.x), std::lround(pointer->position.y)));
        }
        return lines;
    }

    /// A wide one: the screen covers 270 x 480 pixels in its middle.
    engine::Window window{engine::Window::Kind::OffScreen, {800, 480}};
};

TEST_F(Window, MouseAndFingersAreSeparatePointersThatLosingFocusReleases) {
    // The screen is 1920 units high, so a pixel is 4 units, and it starts at pixel (800 - 270) / 2
    // = 265; a click at 265,0 is thus the corner -540,960. Fingers come as fractions of the
    // window: 0.5,0.25 is pixel 400,120, or 0,480. The right button gives no pointer, and fingers
    // 70 and 71 become 1 and 2.
    EXPECT_EQ(engine::screen::pixels(), engine::Size(270, 480));
    EXPECT_THAT(pointersAfter({
                    {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
                    {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 265, .y = 0}},
                    {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70, .x = 0.5f, .y = 0.5f}},
                    {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 0.5f, .y = 1}},
                    {.tfinger = {.type = SDL_FINGERUP, .fingerId = 70, .x = 0.5f, .y = 0.25f}},
                }),
                testing::ElementsAre("down 0 at -540,960", "down 1 at 0,0", "down 2 at 0,-960", "up 1 at 0,480"));
    // Only pointers still down are cancelled, so finger 1, lifted before, is absent. Afterwards
    // the late release of the mouse is still reported, that of the finger is not.
    EXPECT_THAT(pointersAfter({
                    {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                    {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 265, .y = 0}},
                    {.tfinger = {.type = SDL_FINGERUP, .fingerId = 71}},
                }),
                testing::ElementsAre("cancel 0 at -540,960", "cancel 2 at 0,-960", "up 0 at -540,960"));
}

TEST_F(Window, AKeyGoesDownForOneFrameHoweverLongItIsHeld) {
    pointersAfter({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}}}});
    EXPECT_TRUE(input::keyWentDown("space"));
    pointersAfter({{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_SPACE}}}});
    EXPECT_FALSE(input::keyWentDown("space"));
}

TEST(Desktop, OpensOnlyWebAndMailLinks) {
    for (const char* link : {"https://example.com/a?b=$(c)", "HTTP://example.com", "mailto:help@example.com"}) {
        EXPECT_TRUE(engine::desktop::openLink(link)) << link;
    }
    // The scheme must match as a whole and from the first character, and something has to follow
    // it.
    for (const char* link :
         {"", "https://", "file:///etc/passwd", "--help", " https://a", "https://a\nb", "httpx://a"}) {
        EXPECT_FALSE(engine::desktop::openLink(link)) << link;
    }
}

}  // namespace
