/*
 * Reads and writes picture files and measures and draws text for the renderers, opening each font
 * on first use and keeping it until destruction.
 */
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/sdl.h"

namespace ambrelo {

class Window;

/// What both renderers do alike: image files, fonts and the window, of which there may be none.
class SdlVideo : public Video {
public:
    SdlVideo(Window* window, Size display, std::string data);
    ~SdlVideo() override;

    Image load_image(const std::string& path) final;
    bool save_image(const Image& image, const std::string& path) final;

    int text_width(const Font& font, std::string_view line) final;
    int line_height(const Font& font) final;
    bool has_glyph(const Font& font, char32_t letter) final;
    // Drawn in white. A line that SDL_ttf refuses, such as an empty one, gives an image one pixel
    // wide and a line high.
    Image text_image(const Font& font, std::string_view line) final;

    Size display_size() const final;
    void request_window_size(Size size) final;
    void set_cursor(const Image* image, Vec2 hot_spot) final;

protected:
    Window* window() const { return window_; }

private:
    TTF_Font* open(const Font& font);

    // Not owned; when null, size and cursor requests are dropped.
    Window* window_;
    Size display_;
    std::string data_;
    // Keyed by file and size. The destructor empties it before TTF_Quit, after which no font may
    // be closed.
    std::map<std::pair<std::string, int>, sdl::Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

std::unique_ptr<Video> make_software_video(Window& window, const std::string& data);
std::unique_ptr<Video> make_accelerated_video(Window& window, const std::string& data);

}  // namespace ambrelo
