#include <algorithm>

#include "platform/blit.h"
#include "platform/sdl_video.h"
#include "platform/video.h"
#include "platform/window.h"

namespace ambrelo {
namespace {

Bitmap& bitmap_of(Texture& texture) { return static_cast<Bitmap&>(texture); }

class SoftwareVideo final : public SdlVideo {
public:
    using SdlVideo::SdlVideo;

    std::unique_ptr<Texture> make_texture(const Image& image) override { return std::make_unique<Bitmap>(image); }
    std::unique_ptr<Texture> make_target(Size size) override { return std::make_unique<Bitmap>(size); }
    int generation() const override { return 0; }

    void set_target(Texture& target) override {
        target_ = &bitmap_of(target);
        // The picture that was shown last time is most likely the one that is about to be painted again. When it
        // fills the window exactly, it is painted there, which spares copying each frame across.
        if (target_ == shown_ && !on_window_) on_window_ = window_canvas(target_->size());
    }
    void clear(Color color) override { fill(Box::at({}, target_->size().extent()), {color}); }
    void fill(const Box& box, const Paint& paint) override { fill_box(canvas(), box, paint); }
    void draw(Texture& texture, const Transform& placement, const Paint& paint) override {
        draw_bitmap(canvas(), source(texture), placement, paint);
    }
    void draw_part(Texture& texture, const Transform& placement, const Paint& paint, const Box& part) override {
        draw_bitmap(canvas(), source(texture), placement, paint, part);
    }
    bool keeps_rows_outside_parts() const override { return true; }
    Image read_pixels(Texture& target) override {
        if (&bitmap_of(target) == shown_) take_back();
        return bitmap_of(target).image();
    }

    void present(Texture& target) override {
        if (!window()) return;
        Bitmap& painted = bitmap_of(target);
        // Nothing between painting and presenting lets the window change its pixels.
        if (&painted == shown_ && on_window_) {
            on_window_ = nullptr;
            SDL_UpdateWindowSurface(window()->handle());
            return;
        }
        take_back();
        const Bitmap& picture = painted.sealed();
        shown_ = &painted;
        window()->show(picture.size());
        SDL_Surface* screen = sdl::need(SDL_GetWindowSurface(window()->handle()), "Cannot draw in the window");
        if (const auto format = screen->format->format;
            format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            fit(picture, *screen);
        } else {
            const sdl::Surface stand_in(
                sdl::need(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888),
                          "Cannot draw in the window"));
            fit(picture, *stand_in);
            SDL_BlitSurface(stand_in.get(), nullptr, screen, nullptr);
        }
        SDL_UpdateWindowSurface(window()->handle());
    }

private:
    /// The window's own pixels, when they are laid out as ours and have exactly this size.
    SDL_Surface* window_canvas(Size size) const {
        if (!window()) return nullptr;
        SDL_Surface* screen = SDL_GetWindowSurface(window()->handle());
        if (!screen || screen->w != size.width || screen->h != size.height) return nullptr;
        const auto format = screen->format->format;
        return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? screen : nullptr;
    }
    Canvas canvas() {
        if (target_ != shown_ || !on_window_) return target_->canvas();
        return {static_cast<Argb*>(on_window_->pixels), target_->size(), on_window_->pitch / 4};
    }
    const Bitmap& source(Texture& texture) {
        if (&bitmap_of(texture) == shown_) take_back();
        return bitmap_of(texture).sealed();
    }
    /// Moves what was painted on the window into the picture, which is painted on from then on.
    void take_back() {
        if (!on_window_) return;
        const Canvas from{static_cast<Argb*>(on_window_->pixels), shown_->size(), on_window_->pitch / 4};
        const Canvas own = shown_->canvas();
        for (int y = 0; y < own.size.height; ++y) std::copy_n(from.row(y), own.size.width, own.row(y));
        on_window_ = nullptr;
    }

    static void fit(const Bitmap& picture, const SDL_Surface& surface) {
        const Canvas screen{static_cast<Argb*>(surface.pixels), {surface.w, surface.h}, surface.pitch / 4};
        const Box shown = letterbox(picture.size(), screen.size);
        const auto [width, height] = screen.size.extent();
        for (const Box& bar : {Box{0, 0, width, shown.top}, Box{0, shown.bottom, width, height},
                               Box{0, 0, shown.left, height}, Box{shown.right, 0, width, height}}) {
            fill_box(screen, bar, {black});
        }
        const Vec2 scale{shown.width() / picture.size().width, shown.height() / picture.size().height};
        draw_bitmap(screen, picture, Transform::place(shown.corner(), scale), {});
    }

    Bitmap* target_ = nullptr;
    /// The last picture that went to the window.
    Bitmap* shown_ = nullptr;
    /// The window's pixels, when they stand in for that picture's own until it is presented.
    SDL_Surface* on_window_ = nullptr;
};

}  // namespace

std::unique_ptr<Video> make_software_video(Window& window, const std::string& data) {
    // Otherwise SDL would carry the finished picture to the window through the very OpenGL that we are avoiding.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareVideo>(&window, window.display_size(), data);
}

std::unique_ptr<Video> make_windowless_video(Size display, const std::string& data) {
    return std::make_unique<SoftwareVideo>(nullptr, display, data);
}

}  // namespace ambrelo
