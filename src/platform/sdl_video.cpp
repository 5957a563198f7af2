#include "platform/sdl_video.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/video.h"
#include "platform/window.h"

namespace ambrelo {
namespace {

Image image_of(sdl::Surface surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(
            sdl::need(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "Cannot convert a picture"));
    }
    Image image({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface->w * 4);
    return image;
}

/// Far more than any picture of the game's, or a screen's, and well within memory.
constexpr png_uint_32 largest_side = 16384, most_pixels = 1 << 26;

/// Baked pictures are all plain RGBA, which libpng reads straight into the image: a fifth quicker than through a
/// surface of SDL's, with the same pixels. Anything else is left to SDL_image.
std::optional<Image> read_plain_png(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    if (png.width > largest_side || png.height > largest_side || png.width * png.height > most_pixels) {
        png_image_free(&png);
        throw Fatal(fmt::format("{}: a picture of {} by {} pixels is beyond reading", path, png.width, png.height));
    }
    if (png.format != PNG_FORMAT_RGBA || (png.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) != 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
    // Frees what it read with, whether or not it succeeds.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

/// OpenGL that is emulated on the processor is ten times slower than drawing there directly.
bool has_graphics_card() {
#ifdef __linux__
    // With no device to be had, do not even ask: the emulator would stay in memory, all sixty megabytes of it.
    const auto present = [](const char* device) { return access(device, F_OK) == 0; };
    if (std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, present)) return false;
#endif
    const sdl::Owned<SDL_Window, SDL_DestroyWindow> probe(
        SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!probe) return false;
    const sdl::Owned<void, SDL_GL_DeleteContext> context(SDL_GL_CreateContext(probe.get()));
    if (!context) return false;

    constexpr unsigned gl_renderer = 0x1f01;
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(gl_renderer) : nullptr;
    return name && std::ranges::none_of(std::array{"llvmpipe", "softpipe", "swrast", "SWR", "Software", "GDI Generic"},
                                        [&](const char* emulator) { return std::strstr(name, emulator) != nullptr; });
}

}  // namespace

std::unique_ptr<Video> make_video(Window& window, const std::string& data) {
    const char* setting = SDL_getenv("AMBRELO_RENDERER");
    const std::string_view forced = setting ? setting : "";
    const bool accelerated = forced == "opengl" || (forced != "software" && has_graphics_card());
    return accelerated ? make_accelerated_video(window, data) : make_software_video(window, data);
}

SdlVideo::SdlVideo(Window* window, Size display, std::string data)
    : window_(window), display_(display), data_(std::move(data)) {
    // Left to do this itself, SDL_image would race when two threads load their first pictures.
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) sdl::fail("Cannot start the font library");
}

SdlVideo::~SdlVideo() {
    fonts_.clear();
    TTF_Quit();
}

Image SdlVideo::load_image(const std::string& path) {
    // Anything else, such as a pipe, could keep the reader waiting for good.
    std::error_code error;
    const auto kind = std::filesystem::status(path, error).type();
    if (kind == std::filesystem::file_type::not_found) throw Fatal(path + ": no such file");
    if (kind != std::filesystem::file_type::regular) throw Fatal(path + ": is not a picture file");
    if (std::optional<Image> plain = read_plain_png(path)) return std::move(*plain);
    return image_of(sdl::Surface(sdl::need(IMG_Load(path.c_str()), "Cannot read the picture " + path)));
}

bool SdlVideo::save_image(const Image& image, const std::string& path) {
    const sdl::Surface view = sdl::view_of(image);
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

TTF_Font* SdlVideo::open(const Font& font) {
    auto& opened = fonts_[{std::string(font.file), font.size}];
    if (!opened) {
        const std::string path = data_ + "/fonts/" + std::string(font.file);
        opened.reset(sdl::need(TTF_OpenFont(path.c_str(), font.size), "Cannot read the font " + path));
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    }
    return opened.get();
}

int SdlVideo::text_width(const Font& font, std::string_view line) {
    int width = 0;
    TTF_SizeUTF8(open(font), std::string(line).c_str(), &width, nullptr);
    return width;
}

int SdlVideo::line_height(const Font& font) { return TTF_FontHeight(open(font)); }

bool SdlVideo::has_glyph(const Font& font, char32_t letter) { return TTF_GlyphIsProvided32(open(font), letter) != 0; }

Image SdlVideo::text_image(const Font& font, std::string_view line) {
    sdl::Surface drawn(TTF_RenderUTF8_Blended(open(font), std::string(line).c_str(), {255, 255, 255, 255}));
    // A line without width is refused.
    return drawn ? image_of(std::move(drawn)) : Image({1, line_height(font)});
}

Size SdlVideo::display_size() const { return display_; }

void SdlVideo::request_window_size(Size size) {
    if (window_) window_->request_size(size);
}

void SdlVideo::set_cursor(const Image* image, Vec2 hot_spot) {
    if (window_) window_->set_cursor(image, hot_spot);
}

}  // namespace ambrelo
