/*
 * Draws the game through SDL's renderer on the graphics card. Pictures become static textures and
 * targets become textures that can be drawn into; both fills and pictures reach the card as one
 * quad of two triangles in draw_quad. A frame is drawn into a target chosen with set_target, and
 * present then scales that target into the window. An event watch counts the times the card loses
 * its contents, and generation reports the count.
 */
#include <array>
#include <atomic>

#include "platform/sdl_video.h"
#include "platform/window.h"

namespace ambrelo {
namespace {

struct CardTexture final : Texture {
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> handle;
    Size size;
};

// The cast is unchecked, so a texture passed to this video must come from its own make_texture or
// make_target.
CardTexture& card(Texture& texture) { return static_cast<CardTexture&>(texture); }

SDL_BlendMode mode_of(Blend blend) {
    return blend == Blend::add ? SDL_BLENDMODE_ADD : blend == Blend::multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND;
}

class AcceleratedVideo final : public SdlVideo {
public:
    // Target textures are asked for because make_target depends on them, and vsync makes present
    // wait for the display.
    AcceleratedVideo(Window& window, const std::string& data)
        : SdlVideo(&window, window.display_size(), data),
          renderer_(sdl::need(
              SDL_CreateRenderer(window.handle(), -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
              "Cannot start the graphics card")) {
        SDL_AddEventWatch(watch_for_loss, this);
    }
    // The watch holds a bare pointer to this object, so it has to go before the members do.
    ~AcceleratedVideo() override { SDL_DelEventWatch(watch_for_loss, this); }

    std::unique_ptr<Texture> make_texture(const Image& image) override {
        auto texture = make(image.size, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC);
        // A row is four bytes to a pixel: a picture 100 wide has rows of 400 bytes.
        SDL_UpdateTexture(texture->handle.get(), nullptr, image.pixels.data(), image.size.width * 4);
        return texture;
    }
    std::unique_ptr<Texture> make_target(Size size) override {
        return make(size, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET);
    }
    // A caller that sees this number change knows that what it had on the card must be made or
    // drawn again.
    int generation() const override { return generation_; }

    void set_target(Texture& target) override { SDL_SetRenderTarget(renderer(), card(target).handle.get()); }

    void clear(Color color) override {
        SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, 255);
        SDL_RenderClear(renderer());
    }

    void fill(const Box& box, const Paint& paint) override {
        // A quad without a texture blends by the renderer's mode, a textured one by the mode of
        // its texture, so fill and draw set different ones.
        SDL_SetRenderDrawBlendMode(renderer(), mode_of(paint.blend));
        draw_quad(nullptr, Transform::place(box.corner(), box.size()), paint);
    }

    void draw(Texture& texture, const Transform& placement, const Paint& paint) override {
        const CardTexture& source = card(texture);
        SDL_SetTextureBlendMode(source.handle.get(), mode_of(paint.blend));
        // The unit square first grows to the texture's size, then goes where the caller wants it:
        // for a 200 by 100 texture, corner (1, 1) becomes (200, 100) before `placement` applies.
        draw_quad(source.handle.get(), placement * Transform::place({}, source.size.extent()), paint);
    }

    Image read_pixels(Texture& target) override {
        Image image(card(target).size);
        // The current target is put back afterwards, so pixels can be read in the middle of a
        // frame.
        SDL_Texture* current = SDL_GetRenderTarget(renderer());
        set_target(target);
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.size.width * 4);
        SDL_SetRenderTarget(renderer(), current);
        // Targets are made without an alpha channel, so the picture is marked opaque here.
        for (Pixel& pixel : image.pixels) pixel.a = 255;
        return image;
    }

    // The boxes are ignored and the whole picture is drawn each time. The window remains the
    // target afterwards, so the next frame has to begin with set_target.
    void present(Texture& target, std::span<const Box>) override {
        const CardTexture& picture = card(target);
        window()->show(picture.size);
        SDL_SetRenderTarget(renderer(), nullptr);
        Size screen;
        SDL_GetRendererOutputSize(renderer(), &screen.width, &screen.height);
        const Box shown = letterbox(picture.size, screen);
        clear(black);
        SDL_SetTextureBlendMode(picture.handle.get(), SDL_BLENDMODE_NONE);
        draw_quad(picture.handle.get(), Transform::place(shown.corner(), shown.size()), {});
        SDL_RenderPresent(renderer());
    }

private:
    static int watch_for_loss(void* video, SDL_Event* event) {
        if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
            ++static_cast<AcceleratedVideo*>(video)->generation_;
        }
        return 0;
    }

    SDL_Renderer* renderer() const { return renderer_.get(); }

    std::unique_ptr<CardTexture> make(Size size, Uint32 format, int access) const {
        auto texture = std::make_unique<CardTexture>();
        texture->size = size;
        texture->handle.reset(
            sdl::need(SDL_CreateTexture(renderer(), format, access, size.width, size.height), "Cannot make a texture"));
        SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
        return texture;
    }

    /// `placement` takes the unit square to the target.
    void draw_quad(SDL_Texture* texture, const Transform& placement, const Paint& paint) const {
        // Alpha outside 0 to 1 is clamped first, as the cast to a byte would wrap it: 1.5 gives
        // 255, and 0.5 gives 128.
        const auto alpha = static_cast<Uint8>(std::lrint(std::clamp(paint.alpha, 0.0, 1.0) * 255));
        const auto corner = [&](float u, float v) {
            const Vec2 at = placement * Vec2{u, v};
            return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                              {paint.color.r, paint.color.g, paint.color.b, alpha},
                              {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        // Both triangles share the diagonal from corner 0 to corner 2, and together cover the
        // quad.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer(), texture, corners.data(), corners.size(), triangles.data(), triangles.size());
    }

    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    // SDL may run the watch on whichever thread adds the event, hence the atomic.
    std::atomic<int> generation_ = 0;
};

}  // namespace

std::unique_ptr<Video> make_accelerated_video(Window& window, const std::string& data) {
    return std::make_unique<AcceleratedVideo>(window, data);
}

}  // namespace ambrelo
