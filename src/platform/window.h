#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/input.h"
#include "runtime/video.h"

struct SDL_Window;
union SDL_Event;

namespace ambrelo {

/// Where a picture goes when it is shown as large as fits, on whole pixels.
Box letterbox(Size picture, Size room);

/// The game's window, and the source of its input. It stays hidden until there is a picture to show. It opens in
/// borderless full screen on its display; F11 and Alt+Enter switch it to a window and back.
class Window {
public:
    explicit Window(const std::string& title);
    ~Window();

    /// What the player did since the last call.
    Input poll();

    Size display_size() const;
    /// The size that the window takes when it is not full screen, unless the player has given it another.
    void request_size(Size size);
    bool is_full_screen() const;
    void switch_full_screen();
    void set_icon(const Image& image);
    void set_cursor(const Image* image, Vec2 hot_spot);
    /// To be called before a picture is presented: the pointer is measured across it.
    void show(Size picture);
    /// Whether the window may have lost what it showed since the last call: it has been moved, sized, switched,
    /// covered or uncovered, so that the next picture must go across whole.
    bool take_exposed() { return std::exchange(exposed_, false); }
    SDL_Window* handle() const;

private:
    struct Resources;

    Size size() const;
    void fit_window();
    /// Once a window manager has had time to grant full screen, sees whether the display shows it so.
    void check_full_screen();
    Vec2 across_picture(int x, int y) const;
    void take(const SDL_Event& event);

    std::unique_ptr<Resources> resources_;
    bool shown_ = false;
    Size picture_;
    Size requested_;
    Size granted_;        ///< any other size is the player's doing
    bool refit_ = false;  ///< the window has just left full screen
    std::optional<std::uint64_t> full_screen_asked_at_;  ///< in SDL's milliseconds, until it is seen to
    std::uint64_t shown_at_ = 0;
    bool covers_display_ = false;  ///< full screen, made by the window's own size and place
    bool exposed_ = true;
    Image cursor_;
    Vec2 hot_spot_;
    Vec2 pointer_{0.5, 0.5};
    Input input_;
};

}  // namespace ambrelo
