#pragma once

#include <deque>
#include <span>

#include <string>
#include <vector>

#include "runtime/painter.h"

namespace ambrelo {

/// What the player sees: the sizes in force, the frame last drawn and the pointer's picture.
class Screen {
public:
    explicit Screen(Video& video) : video_(video), painter_(video) {}

    Box view;                  ///< the part of the room that is shown
    Size frame_size;           ///< the view's size in the window's pixels, whatever the zoom
    Size gui_size;             ///< the GUI layer covers the same picture in units of its own
    bool keeps_frames = true;  ///< whether the room passes through a frame surface that can be captured

    Size display_size() const { return video_.display_size(); }
    void set_window_size(Size size) { video_.request_window_size(size); }
    /// Null for no pointer at all.
    void set_cursor(const Frame* picture) { cursor_ = picture; }
    const Frame* cursor() const { return cursor_; }

    void set_frame(SurfaceRef room, SurfaceRef gui);
    /// The last frame's two passes.
    const SurfaceRef& room_pass() const { return room_; }
    const SurfaceRef& gui_pass() const { return gui_; }
    /// The room pass, its pixels taken from the window where it was shown there: cheaper than painting it again.
    const SurfaceRef& room_picture();

    /// Asks for a picture to be in memory before it is drawn. What is asked for is read a slice a frame, in turn, so
    /// that no frame stalls on a large picture or on many.
    void preload(const Frame& frame);
    /// Has pictures loaded a little every frame, while the game goes on; of a skeleton, the pieces it wears.
    void read_ahead(std::span<const Sprite* const> pictures);
    /// Has spare targets of these sizes made, one a frame, for the surfaces that are going to want them.
    void make_targets_ahead(std::vector<Size> sizes) { targets_ahead_ = std::move(sizes); }
    /// Reads them, and makes a target ahead. A game without a window has no need to.
    void load_preloads();
    /// All pictures, or some, are read again when next drawn. The frame already drawn keeps what it shows, so
    /// that the last look at a room that is being left does not read it all again.
    void release_textures();
    void release_pictures(std::span<const Sprite* const> pictures);
    /// How solid a picture is at a point measured from its origin, from 0 to 1.
    double opacity_at(const Frame& frame, Vec2 point) { return painter_.opacity_at(frame, point); }

    /// Shows the last frame in the window.
    void present();
    /// Paints a surface before the frame that first shows it, to take work off that frame; only where frames are
    /// painted at all.
    void paint_ahead(const Surface& surface) {
        if (painted_) painter_.paint(surface);
    }

    /// The last frame as the window shows it.
    Image capture();
    Image capture(const Surface& surface);
    bool save_png(const std::string& path) { return video_.save_image(capture(), path); }
    Image load_png(const std::string& path) { return video_.load_image(path); }

private:
    Video& video_;
    Painter painter_;
    SurfaceRef room_ = std::make_shared<Surface>(), gui_ = room_;
    bool painted_ = false;  ///< the last frame, on the painter's screen
    std::deque<const Tile*> to_preload_;
    std::deque<const Tile*> to_read_ahead_;
    std::vector<Size> targets_ahead_;
    int frames_keeping_released_ = 0;
    const Frame* cursor_ = nullptr;
    std::optional<const Frame*> shown_cursor_;
};

}  // namespace ambrelo
