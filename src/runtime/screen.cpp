#include "runtime/screen.h"

namespace ambrelo {

void Screen::set_frame(SurfaceRef room, SurfaceRef gui) {
    room_ = std::move(room);
    gui_ = std::move(gui);
}

void Screen::release_textures() {
    to_preload_.clear();
    painter_.release_textures();
}

void Screen::load_preloads() {
    for (const Frame* frame : to_preload_) painter_.preload(*frame);
    to_preload_.clear();
}

void Screen::present() {
    if (shown_cursor_ != cursor_) {
        shown_cursor_ = cursor_;
        const auto [image, hot_spot] = cursor_ ? painter_.image_of(*cursor_) : std::pair<Image, Vec2>();
        video_.set_cursor(cursor_ ? &image : nullptr, hot_spot);
    }
    video_.present(painter_.paint_screen(*room_, *gui_));
}

Image Screen::capture() { return video_.read_pixels(painter_.paint_screen(*room_, *gui_)); }

Image Screen::capture(const Surface& surface) { return video_.read_pixels(painter_.paint(surface)); }

}  // namespace ambrelo
