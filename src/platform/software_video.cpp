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

    void set_target(Texture& target) override { target_ = &bitmap_of(target); }
    void clear(Color color) override { fill(Box::at({}, target_->size().extent()), {color}); }
    void fill(const Box& box, const Paint& paint) override { fill_box(target_->canvas(), box, paint); }
    void draw(Texture& texture, const Transform& placement, const Paint& paint) override {
        draw_bitmap(target_->canvas(), bitmap_of(texture).sealed(), placement, paint);
    }
    void draw_part(Texture& texture, const Transform& placement, const Paint& paint, const Box& part) override {
        draw_bitmap(target_->canvas(), bitmap_of(texture).sealed(), placement, paint, part);
    }
    Image read_pixels(Texture& target) override { return bitmap_of(target).image(); }

    void present(Texture& target) override {
        if (!window()) return;
        const Bitmap& picture = bitmap_of(target).sealed();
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
