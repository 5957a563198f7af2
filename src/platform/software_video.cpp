#include <algorithm>
#include <vector>

#include "platform/blit.h"
#include "platform/sdl_video.h"
#include "platform/video.h"
#include "platform/window.h"

namespace ambrelo {
namespace {

Bitmap& bitmap_of(Texture& texture) { return static_cast<Bitmap&>(texture); }

bool is_laid_out_as_ours(const SDL_Surface& surface) {
    const auto format = surface.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

Canvas canvas_of(const SDL_Surface& surface) {
    return {static_cast<Argb*>(surface.pixels), {surface.w, surface.h}, surface.pitch / 4};
}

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
    bool keeps_to_parts() const override { return true; }
    bool stretches_alike() const override { return true; }
    Image read_pixels(Texture& target) override { return bitmap_of(target).sealed().image(); }

    void present(Texture& target, std::span<const Box> changed) override {
        if (!window()) return;
        Bitmap& picture = bitmap_of(target);
        window()->show(picture.size());
        // SDL makes the window's pixels anew once it has been resized, and lets the old ones go only when asked for
        // the new: a picture painted on them goes back to its bitmap first.
        const bool exposed = window()->take_exposed();
        if (exposed && loan_) loan_->end();
        const bool again = std::exchange(shown_, &picture) == &picture && !exposed;
        SDL_Surface* screen = sdl::need(SDL_GetWindowSurface(window()->handle()), "Cannot draw in the window");
        const Box whole = Box::at({}, picture.size().extent());
        if (Size{screen->w, screen->h} == picture.size() && is_laid_out_as_ours(*screen)) {
            // Painted where the window shows it, so that only the boxes that changed are to be sent.
            if (loan_ && loan_->is_with(picture)) return send(changed, *screen);
            if (loan_) loan_->end();
            loan_ = std::make_shared<Loan>(canvas_of(*screen));
            picture.lend(loan_);
            return send(std::span(&whole, 1), *screen);
        }
        if (loan_) loan_->end();
        loan_.reset();
        const Bitmap& sealed = picture.sealed();
        if (Size{screen->w, screen->h} == picture.size()) {
            // SDL turns our pixels into the window's, the alpha left out.
            const sdl::Surface ours(SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<Argb*>(sealed.row(0)), sealed.size().width, sealed.size().height, 32,
                static_cast<int>(sealed.stride() * sizeof(Argb)), SDL_PIXELFORMAT_RGB888));
            for (SDL_Rect rectangle : rectangles_in(again ? changed : std::span(&whole, 1), *screen)) {
                SDL_BlitSurface(ours.get(), &rectangle, screen, &rectangle);
            }
            return send(again ? changed : std::span(&whole, 1), *screen);
        }
        if (is_laid_out_as_ours(*screen)) {
            fit(sealed, *screen);
        } else {
            const sdl::Surface stand_in(
                sdl::need(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888),
                          "Cannot draw in the window"));
            fit(sealed, *stand_in);
            SDL_BlitSurface(stand_in.get(), nullptr, screen, nullptr);
        }
        SDL_UpdateWindowSurface(window()->handle());
    }

private:
    /// The boxes, within the window.
    const std::vector<SDL_Rect>& rectangles_in(std::span<const Box> boxes, const SDL_Surface& surface) {
        rectangles_.clear();
        for (const Box& box : boxes) {
            const int left = std::max(0, static_cast<int>(box.left)), top = std::max(0, static_cast<int>(box.top));
            const int right = std::min(surface.w, static_cast<int>(box.right));
            const int bottom = std::min(surface.h, static_cast<int>(box.bottom));
            if (left < right && top < bottom) rectangles_.push_back({left, top, right - left, bottom - top});
        }
        return rectangles_;
    }

    /// Shows the window what changed in these boxes of its pixels. Nothing changed, nothing to show.
    void send(std::span<const Box> boxes, const SDL_Surface& surface) {
        if (rectangles_in(boxes, surface).empty()) return;
        SDL_UpdateWindowSurfaceRects(window()->handle(), rectangles_.data(), static_cast<int>(rectangles_.size()));
    }

    static void fit(const Bitmap& picture, const SDL_Surface& surface) {
        const Canvas screen = canvas_of(surface);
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
    const Bitmap* shown_ = nullptr;
    /// The window's pixels, while the picture shown there is painted on them.
    std::shared_ptr<Loan> loan_;
    std::vector<SDL_Rect> rectangles_;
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
