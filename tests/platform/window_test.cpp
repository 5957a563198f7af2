/*
 * Drives a real Window with hand-made SDL events under SDL's dummy video driver, so no display is
 * needed. A test queues key, mouse or window events, calls poll to have the window take them in,
 * then checks the returned Input, the window's mode and size, or the pixels of its SDL surface.
 * The fixture builds a new window for each test, and that window begins full screen, so a test
 * about a plain window switches out of it first.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/disk.h"
#include "platform/sdl_video.h"

namespace ambrelo {
namespace {

class UnseenWindow : public testing::Test {
protected:
    // SDL picks its video driver when its video part starts, so the hint has to be set before the
    // first fixture builds its window. Override priority also beats a driver named in the
    // environment.
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouse(Uint32 type, int x, int y) {
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    Size size() const {
        Size size;
        SDL_GetWindowSize(window.handle(), &size.width, &size.height);
        return size;
    }

    Window window{"test"};
};

TEST_F(UnseenWindow, OpensFullScreenAndSwitchesWithF11OrAltEnter) {
    EXPECT_TRUE(window.is_full_screen());
    const auto key = [](SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = mod}}});
        push({.key = {.type = SDL_KEYUP, .keysym = {.sym = code, .mod = mod}}});
    };
    key(SDLK_F11);
    EXPECT_FALSE(window.poll().pressed(Key::escape));
    EXPECT_FALSE(window.is_full_screen());
    key(SDLK_RETURN, KMOD_LALT);
    window.poll();
    EXPECT_TRUE(window.is_full_screen());
    key(SDLK_RETURN);
    window.poll();
    EXPECT_TRUE(window.is_full_screen());
}

TEST_F(UnseenWindow, AWindowTakesTheSizeThatWasAskedForWhileItWasFullScreen) {
    // Asked for in full screen, the size is kept and applied on leaving it. The request further
    // down replaces it in the same way.
    window.request_size({800, 450});
    window.switch_full_screen();
    EXPECT_EQ(size(), (Size{800, 450}));
    window.switch_full_screen();
    window.request_size({640, 480});
    window.switch_full_screen();
    EXPECT_EQ(size(), (Size{640, 480}));
}

TEST_F(UnseenWindow, ThePlayersSizeWins) {
    window.switch_full_screen();
    window.request_size({800, 450});
    EXPECT_EQ(size(), (Size{800, 450}));
    // Resizing through SDL stands for the player's own choice of size. Later requests must not
    // undo it, whether made in the window or during a trip through full screen.
    SDL_SetWindowSize(window.handle(), 700, 700);
    window.request_size({600, 450});
    EXPECT_EQ(size(), (Size{700, 700}));
    window.switch_full_screen();
    window.request_size({500, 450});
    window.switch_full_screen();
    EXPECT_EQ(size(), (Size{700, 700}));
}

TEST_F(UnseenWindow, AQuickClickCountsWhereItWentDownAndTheBarsTakeNone) {
    window.switch_full_screen();
    SDL_SetWindowSize(window.handle(), 800, 600);
    // A 1600x800 picture in an 800x600 window is halved to 800x400, with bars of 100 above and
    // below. The click at (200, 400) is thus 200/800 = 0.25 across and (400 - 100)/400 = 0.75
    // down. The later motion to y 0 lies in the top bar, is clamped to 0, and shows at the next
    // poll.
    window.show({1600, 800});

    mouse(SDL_MOUSEBUTTONDOWN, 200, 400);
    mouse(SDL_MOUSEBUTTONUP, 200, 400);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 600, .y = 0}});
    const Input click = window.poll();
    EXPECT_TRUE(click.left_pressed);
    EXPECT_FALSE(click.left_held);
    EXPECT_LT((click.pointer - Vec2{0.25, 0.75}).length(), 0.002);
    EXPECT_LT((window.poll().pointer - Vec2{0.75, 0}).length(), 0.002);

    mouse(SDL_MOUSEBUTTONDOWN, 200, 50);
    EXPECT_FALSE(window.poll().left_pressed);
}

TEST_F(UnseenWindow, ALetterIsPressedOnceAndHeldInAnyAlphabet) {
    // The scancode names the physical D key while the symbol is a Cyrillic letter, so the match
    // has to come from the scancode.
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_D, U'в'}}};
    push(key);
    EXPECT_TRUE(window.poll().pressed(Key{'D'}));
    key.key.repeat = 1;
    push(key);
    const Input repeated = window.poll();
    EXPECT_FALSE(repeated.pressed(Key{'D'}));
    EXPECT_TRUE(repeated.held(Key{'D'}));
}

TEST_F(UnseenWindow, APictureGoesAcrossWholeOnceTheWindowMayHaveLostIt) {
    const auto video = make_software_video(window, data_folder());
    window.show({1, 1});  // takes its full size once shown
    window.poll();
    const SDL_Surface* surface = SDL_GetWindowSurface(window.handle());
    const Size size{surface->w, surface->h};
    const Box left_half{0, 0, size.width / 2.0, static_cast<double>(size.height)};
    const auto picture = video->make_target(size);
    const auto paint = [&](const Box& box, Color color) {
        video->set_target(*picture);
        video->fill(box, {color});
    };
    const auto shown_at = [&](double x) {
        // Asked for anew at each look, because a resize makes SDL's earlier surface invalid. The
        // pitch is in bytes, so a quarter of it is the row length in 32-bit pixels.
        const SDL_Surface* now = SDL_GetWindowSurface(window.handle());
        Color pixel;
        SDL_GetRGB(static_cast<const Uint32*>(now->pixels)[now->pitch / 4 * (now->h / 2) + int(now->w * x)],
                   now->format, &pixel.r, &pixel.g, &pixel.b);
        return pixel;
    };
    const auto read_at = [&](double x) {
        const Image image = video->read_pixels(*picture);
        const Pixel pixel = image.at(int(size.width * x), size.height / 2);
        return Color{pixel.r, pixel.g, pixel.b};
    };
    constexpr Color red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
    paint(Box::at({}, size.extent()), red);
    video->present(*picture, std::array{Box::at({}, size.extent())});
    window.poll();
    // No box is named as changed here, yet the window must show the whole picture after the poll.
    video->present(*picture, {});
    EXPECT_EQ(shown_at(0.5), red);

    // What is painted once the picture is in the window is read back from there.
    paint(left_half, blue);
    video->present(*picture, std::array{left_half});
    EXPECT_EQ(read_at(0.25), blue);
    EXPECT_EQ(read_at(0.75), red);

    // Whatever the window had, its new pixels get the whole picture, and painting goes on where they are.
    for (int round = 0; round < 2; ++round) {
        // Two switches end in full screen again, with one present at the other size in between.
        window.switch_full_screen();
        window.poll();
        video->present(*picture, {});
    }
    ASSERT_EQ(SDL_GetWindowSurface(window.handle())->w, size.width);
    EXPECT_EQ(shown_at(0.25), blue);
    EXPECT_EQ(shown_at(0.75), red);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    window.poll();
    paint(left_half, green);
    video->present(*picture, std::array{left_half});
    EXPECT_EQ(shown_at(0.25), green);
    EXPECT_EQ(read_at(0.25), green);
    EXPECT_EQ(read_at(0.75), red);
}

}  // namespace
}  // namespace ambrelo
