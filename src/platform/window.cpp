#include "platform/window.h"

#include <cstring>
#include <optional>
#include <utility>

#include "platform/sdl.h"

#ifdef AMBRELO_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace ambrelo {
namespace {

constexpr Size first_size{1366, 768};
constexpr Size least_size{480, 270};
constexpr Box whole_picture{0, 0, 1, 1};
/// How long a window manager has to grant full screen once the window shows.
constexpr Uint64 full_screen_grace_ms = 1000;

std::optional<Key> key_of(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_SPACE: return Key::space;
        case SDLK_RIGHT: return Key::right;
        default: break;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>('A' + key.sym - SDLK_a);
    // On a Cyrillic keyboard a letter goes by its place.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>('A' + key.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

bool switches_full_screen(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat) return false;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return key.keysym.sym == SDLK_F11 || (enter && key.keysym.mod & KMOD_ALT);
}

/// The window's size as the display has it. SDL takes full screen as granted, and without a window manager to
/// grant it, it would go on drawing a picture as large as the display into a window that is not.
std::optional<Size> size_on_display(SDL_Window* window) {
#ifdef AMBRELO_X11
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0) return std::nullopt;
    return Size{attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

bool same_image(const Image& a, const Image& b) {
    return a.size == b.size && std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Pixel)) == 0;
}

}  // namespace

Box letterbox(Size picture, Size room) {
    const double scale = std::min(1.0 * room.width / picture.width, 1.0 * room.height / picture.height);
    // 1366 by 768 is not quite 16:9; a bar of one pixel would only look like a fault.
    const auto fit = [&](int length, int limit) {
        return limit - length * scale < 2 ? limit : std::round(length * scale);
    };
    const Vec2 size{fit(picture.width, room.width), fit(picture.height, room.height)};
    return Box::at({std::floor((room.width - size.x) / 2), std::floor((room.height - size.y) / 2)}, size);
}

struct Window::Resources {
    sdl::Subsystem video{SDL_INIT_VIDEO, "Cannot open the display"};
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
    sdl::Owned<SDL_Cursor, SDL_FreeCursor> cursor;
};

Window::Window(const std::string& title) : resources_(std::make_unique<Resources>()), picture_(first_size) {
    // Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Fatal("Cannot open the display: there is none");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    resources_->window.reset(sdl::need(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_size.width,
                         first_size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "Cannot open a window"));
    SDL_SetWindowMinimumSize(handle(), least_size.width, least_size.height);
    SDL_StopTextInput();
    granted_ = size();
    request_size(first_size);
    // The view takes the display's shape, which only a window that fills the display shows whole.
    switch_full_screen();
}

Window::~Window() = default;

SDL_Window* Window::handle() const { return resources_->window.get(); }

Size Window::size() const {
    Size size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

Size Window::display_size() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode) != 0) return first_size;
    return {mode.w, mode.h};
}

bool Window::is_full_screen() const {
    return covers_display_ || SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN;
}

void Window::switch_full_screen() {
    const bool to_full_screen = !is_full_screen();
    if (covers_display_) {
        covers_display_ = false;
        granted_ = size();
        exposed_ = true;
        return fit_window();
    }
    if (SDL_SetWindowFullscreen(handle(), to_full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    exposed_ = true;
    full_screen_asked_at_ = to_full_screen ? std::optional(SDL_GetTicks64()) : std::nullopt;
    // SDL gives the window back the size it had, the player's or the game's; a size asked for meanwhile follows,
    // once the window is back, which on some systems is only when they say so.
    refit_ = !to_full_screen;
    if (refit_) fit_window();
}

void Window::check_full_screen() {
    if (!full_screen_asked_at_ || !shown_) return;
    const Uint64 now = SDL_GetTicks64();
    if (now < std::max(*full_screen_asked_at_, shown_at_) + full_screen_grace_ms) return;
    full_screen_asked_at_.reset();
    const std::optional<Size> actual = size_on_display(handle());
    if (!actual || *actual == size()) return;
    // Refused: the window covers the display by its own size instead, where nothing stands in its way.
    SDL_SetWindowFullscreen(handle(), 0);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle()), &display) != 0) return;
    SDL_SetWindowSize(handle(), display.w, display.h);
    SDL_SetWindowPosition(handle(), display.x, display.y);
    covers_display_ = true;
    exposed_ = true;
}

void Window::request_size(Size wanted) {
    if (wanted == requested_) return;
    requested_ = wanted;
    if (!is_full_screen()) fit_window();
}

void Window::fit_window() {
    if (is_full_screen()) return;
    const bool sized_by_player = size() != granted_ || SDL_GetWindowFlags(handle()) & SDL_WINDOW_MAXIMIZED;
    if (sized_by_player) return;
    refit_ = false;
    Size wanted = requested_;
    const int display = SDL_GetWindowDisplayIndex(handle());
    if (SDL_Rect room;
        SDL_GetDisplayUsableBounds(display, &room) == 0 && (wanted.width > room.w || wanted.height > room.h)) {
        const Box fitted = letterbox(wanted, {room.w, room.h});
        wanted = {static_cast<int>(fitted.width()), static_cast<int>(fitted.height())};
    }
    if (wanted == granted_) return;
    SDL_SetWindowSize(handle(), wanted.width, wanted.height);
    exposed_ = true;
    SDL_SetWindowPosition(handle(), SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    granted_ = size();
}

void Window::set_icon(const Image& image) { SDL_SetWindowIcon(handle(), sdl::view_of(image).get()); }

void Window::set_cursor(const Image* image, Vec2 hot_spot) {
    const bool shown = image && !image->pixels.empty();
    if (shown && !(same_image(*image, cursor_) && hot_spot == hot_spot_)) {
        cursor_ = *image;
        hot_spot_ = hot_spot;
        const auto within = [](double at, int length) { return std::clamp(static_cast<int>(at), 0, length - 1); };
        SDL_Cursor* cursor = SDL_CreateColorCursor(sdl::view_of(*image).get(), within(hot_spot.x, image->size.width),
                                                   within(hot_spot.y, image->size.height));
        SDL_SetCursor(cursor);
        resources_->cursor.reset(cursor);
    }
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::show(Size picture) {
    picture_ = picture;
    if (std::exchange(shown_, true)) return;
    SDL_ShowWindow(handle());
    shown_at_ = SDL_GetTicks64();
}

Vec2 Window::across_picture(int x, int y) const {
    // Events and the window's size are both in points, whatever the density of the screen.
    const Box shown = letterbox(picture_, size());
    return {(x + 0.5 - shown.left) / shown.width(), (y + 0.5 - shown.top) / shown.height()};
}

Input Window::poll() {
    input_ = {.left_held = input_.left_held, .keys_held = input_.keys_held};
    for (SDL_Event event; SDL_PollEvent(&event);) take(event);
    check_full_screen();
    if (!input_.left_pressed && !input_.right_pressed) {
        input_.pointer = {std::clamp(pointer_.x, 0.0, 1.0), std::clamp(pointer_.y, 0.0, 1.0)};
    }
    return input_;
}

void Window::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: input_.close_requested = true; break;
        case SDL_WINDOWEVENT:
            // Rare enough to answer each with a whole picture, of which only a few leave the window's pixels be.
            exposed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && refit_) fit_window();
            break;
        case SDL_MOUSEMOTION: pointer_ = across_picture(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            pointer_ = across_picture(event.button.x, event.button.y);
            if (!whole_picture.contains(pointer_)) break;
            input_.pointer = pointer_;
            if (event.button.button == SDL_BUTTON_LEFT) input_.left_pressed = input_.left_held = true;
            if (event.button.button == SDL_BUTTON_RIGHT) input_.right_pressed = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input_.left_held = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (switches_full_screen(event.key)) {
                switch_full_screen();
                break;
            }
            if (const auto key = key_of(event.key.keysym); key && !event.key.repeat) {
                const auto code = static_cast<std::size_t>(*key);
                input_.keys_held[code] = event.type == SDL_KEYDOWN;
                if (event.type == SDL_KEYDOWN) input_.keys_pressed.set(code);
            }
            break;
        default: break;
    }
}

}  // namespace ambrelo
