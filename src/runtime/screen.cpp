#include "runtime/screen.h"

namespace ambrelo {
namespace {

constexpr int tiles_read_ahead_per_frame = 2;

}  // namespace

void Screen::set_frame(SurfaceRef room, SurfaceRef gui) {
    room_ = std::move(room);
    gui_ = std::move(gui);
}

void Screen::release_textures() {
    to_preload_.clear();
    to_read_ahead_.clear();
    painter_.release_textures();
}

void Screen::read_ahead(std::span<const Sprite* const> pictures) {
    for (const Sprite* picture : pictures) {
        for (const Frame& frame : picture->frames) {
            for (const Tile& tile : frame.tiles) to_read_ahead_.push_back(&tile);
        }
    }
}

void Screen::load_preloads() {
    for (const Frame* frame : to_preload_) {
        for (const Tile& tile : frame->tiles) painter_.preload(tile);
    }
    to_preload_.clear();
    for (int i = 0; i < tiles_read_ahead_per_frame && !to_read_ahead_.empty(); ++i) {
        painter_.preload(*to_read_ahead_.front());
        to_read_ahead_.pop_front();
    }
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
