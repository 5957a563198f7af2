#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ambrelo {
namespace {

class UnseenWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouse(Uint32 type, int x, int y) { push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}); }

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
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_D, U'в'}}};
    push(key);
    EXPECT_TRUE(window.poll().pressed(Key{'D'}));
    key.key.repeat = 1;
    push(key);
    const Input repeated = window.poll();
    EXPECT_FALSE(repeated.pressed(Key{'D'}));
    EXPECT_TRUE(repeated.held(Key{'D'}));
}

}  // namespace
}  // namespace ambrelo
