#include "runtime/screen.h"

#include <unordered_set>

#include "runtime/skeleton.h"

namespace ambrelo {
namespace {

constexpr int tiles_read_ahead_per_frame = 2;
/// What a frame reads of the pictures asked for: some ten milliseconds even of a sky's busy tiles, on a busy machine.
constexpr double most_pixels_preloaded_per_frame = 500'000;
/// A release asked for in a step must outlast the frame drawn in that step, which still shows the room left.
constexpr int frames_drawn_with_released = 2;

template <class Visit>
void for_each_tile(std::span<const Sprite* const> pictures, Visit visit) {
    const auto frame_tiles = [&](const Frame& frame) {
        for (const Tile& tile : frame.tiles) visit(tile);
    };
    for (const Sprite* picture : pictures) {
        for (const Frame& frame : picture->frames) frame_tiles(frame);
        if (!picture->skeleton) continue;
        for (const auto& [name, attachment] : picture->skeleton->attachments) {
            if (attachment.piece) frame_tiles(*attachment.piece);
        }
    }
}

double pixels_in(const Tile& tile) { return tile.box.width() * tile.box.height(); }

/// Whether the frame's slice goes on with the tile: its first tile always goes in it.
bool goes_in_slice(double pixels_in_slice, const Tile& tile) {
    return pixels_in_slice == 0 || pixels_in_slice + pixels_in(tile) <= most_pixels_preloaded_per_frame;
}

}  // namespace

void Screen::set_frame(SurfaceRef room, SurfaceRef gui) {
    room_ = std::move(room);
    gui_ = std::move(gui);
    painted_ = false;
    if (frames_keeping_released_ > 0 && --frames_keeping_released_ == 0) painter_.forget_released();
}

void Screen::release_textures() {
    to_preload_.clear();
    to_read_ahead_.clear();
    painter_.release_textures();
    frames_keeping_released_ = frames_drawn_with_released;
}

void Screen::release_pictures(std::span<const Sprite* const> pictures) {
    std::unordered_set<const Tile*> released;
    for_each_tile(pictures, [&](const Tile& tile) {
        released.insert(&tile);
        painter_.release(tile);
    });
    const auto was_released = [&](const Tile* tile) { return released.contains(tile); };
    std::erase_if(to_preload_, was_released);
    std::erase_if(to_read_ahead_, was_released);
    frames_keeping_released_ = frames_drawn_with_released;
}

void Screen::read_ahead(std::span<const Sprite* const> pictures) {
    // Skeletons that share a sheet, and a room's pictures that its area holds too, would each take a frame's share.
    std::unordered_set<const Tile*> asked_for(to_read_ahead_.begin(), to_read_ahead_.end());
    for_each_tile(pictures, [&](const Tile& tile) {
        if (asked_for.insert(&tile).second) to_read_ahead_.push_back(&tile);
    });
}

void Screen::preload(const Frame& frame) {
    for (const Tile& tile : frame.tiles) to_preload_.push_back(&tile);
}

void Screen::load_preloads() {
    double pixels_in_slice = 0;
    for (; !to_preload_.empty() && goes_in_slice(pixels_in_slice, *to_preload_.front()); to_preload_.pop_front()) {
        pixels_in_slice += pixels_in(*to_preload_.front());
        painter_.preload(*to_preload_.front());
    }
    // In a frame that read pictures asked for, what is read ahead has only what is left of its slice.
    const bool preloaded = pixels_in_slice > 0;
    for (int i = painter_.read_ahead_for_effects(tiles_read_ahead_per_frame);
         i < tiles_read_ahead_per_frame && !to_read_ahead_.empty() &&
         (!preloaded || goes_in_slice(pixels_in_slice, *to_read_ahead_.front()));
         ++i) {
        pixels_in_slice += pixels_in(*to_read_ahead_.front());
        painter_.preload(*to_read_ahead_.front());
        to_read_ahead_.pop_front();
    }
    if (!targets_ahead_.empty() && !painter_.make_target_ahead(targets_ahead_)) targets_ahead_.clear();
}

void Screen::present() {
    if (shown_cursor_ != cursor_) {
        shown_cursor_ = cursor_;
        const auto [image, hot_spot] = cursor_ ? painter_.image_of(*cursor_) : std::pair<Image, Vec2>();
        video_.set_cursor(cursor_ ? &image : nullptr, hot_spot);
    }
    Texture& picture = painter_.paint_screen(*room_, *gui_);
    video_.present(picture, painter_.take_changed_regions());
    painted_ = true;
}

const SurfaceRef& Screen::room_picture() {
    if (painted_) painter_.keep_room(*room_, *gui_);
    return room_;
}

Image Screen::capture() {
    painted_ = true;
    return video_.read_pixels(painter_.paint_screen(*room_, *gui_));
}

Image Screen::capture(const Surface& surface) { return video_.read_pixels(painter_.paint(surface)); }

}  // namespace ambrelo
