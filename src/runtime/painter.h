#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "runtime/overdraw.h"
#include "runtime/pixel_effects.h"
#include "runtime/redraw.h"
#include "runtime/stretched_cache.h"
#include "runtime/surface.h"

namespace ambrelo {

/// Turns surfaces into pixels, and keeps the textures that this takes. Where the renderer keeps to parts, it paints
/// again only the changed regions of a target (its dirty rectangles, found by `Redraw`), and leaves out of each piece
/// what later opaque ones cover (`Overdraw`, an occlusion cull).
class Painter {
public:
    explicit Painter(Video& video) : video_(video), stretched_(video) {}

    /// The room stretched over the GUI's size, with the GUI on top.
    Texture& paint_screen(const Surface& room, const Surface& gui);
    /// The changed regions of the screen since the last call, the boxes it painted: outside them it is as it was then.
    std::vector<Box> take_changed_regions() { return std::exchange(changed_regions_, {}); }
    /// The texture stays with the surface.
    Texture& paint(const Surface& surface);
    /// Gives the room last painted on the screen, under this GUI, a texture of its own from the screen's pixels,
    /// painting again only the rows that the GUI lies on.
    void keep_room(const Surface& room, const Surface& gui);

    void preload(const Tile& tile);
    /// Makes one spare target of the first of the sizes that has fewer spare ones than it stands in the list, so
    /// that surfaces of those sizes later find them ready; whether it made one.
    bool make_target_ahead(std::span<const Size> sizes);
    /// Reads up to so many tiles' pixels that the dissolves met so far are going to need, a prefetch spread over
    /// frames; how many it read.
    int read_ahead_for_effects(int tiles);
    /// Every picture is loaded again when it is next drawn. What is let go of still serves the frame already
    /// drawn, which may show the room just left, until `forget_released`.
    void release_textures();
    void release(const Tile& tile);
    void forget_released();
    /// A frame's tiles joined into one image, and where the frame's origin lies in it.
    std::pair<Image, Vec2> image_of(const Frame& frame);
    /// From 0 to 1, at a point measured from the frame's origin; 0 beyond its tiles.
    double opacity_at(const Frame& frame, Vec2 point);

private:
    struct Target {
        std::unique_ptr<Texture> texture;
        Size size;
        Redraw redraw;  ///< of what was last painted on it
    };
    struct LoadedTile {
        std::unique_ptr<Texture> texture;
        Transform fit;                    ///< from its pixels to its box, which is larger where it was baked coarsely
        std::optional<Pixel> only_pixel;  ///< a tile of one pixel is a fill
        std::unique_ptr<Texture> silhouette;
        std::optional<Image> image;
        Size pixels;  ///< of its picture
    };
    /// A command, or one tile of its picture, on its way to the target.
    struct Piece {
        const DrawCommand* command;
        const Tile* tile;  ///< of a picture or a dissolving frame
        Transform place;
        Box bounds;               ///< all that it may cover
        std::optional<Box> part;  ///< all of it that is not drawn over later, in whole pixels
    };
    /// What a surface puts on its target, in order.
    struct Pass {
        const Surface* surface = nullptr;
        bool fresh = false;  ///< on the surface's background
        std::vector<Piece> pieces;
        std::optional<Box> bare;  ///< what shows of the background
    };
    struct Line {
        std::unique_ptr<Texture> texture;
        Vec2 size;
    };

    void forget_lost_textures();
    /// Draws on it from now on.
    void aim(Texture& target);
    Texture& sized(Target& target, Size size);
    /// A target for a surface, one left by a surface that is gone when there is one of that size.
    std::shared_ptr<Texture> surface_target(Size size);
    void paint_nested(const Surface& surface);
    void lay_out(const Surface& surface, bool fresh, Pass& pass);
    void add_pieces(const DrawCommand& command, const Transform& place, const Box& visible, std::vector<Piece>& pieces);
    /// Lines up, once, the pixels that a dissolve works on, to be read before it shows.
    void expect(const mark::Dissolving& dissolving);
    /// The changed regions: where painting the passes in turn would change what the target shows; all of it, unless
    /// the renderer keeps to parts. `also`: boxes that have changed whatever is drawn.
    const std::vector<Box>& changed_regions(Target& target, std::initializer_list<const Pass*> passes,
                                            std::span<const Box> also = {});
    /// Only inside the boxes, which do not overlap.
    void paint_pass(const Pass& pass, std::span<const Box> within);
    /// The bands of rows, as wide as the surface, on which a pass draws anything.
    static std::vector<Box> bands_under(const Pass& pass);
    /// Notes what of a piece leaves nothing below it to be seen.
    void cover(const Piece& piece);
    LoadedTile& load(const Tile& tile);
    LoadedTile& decoded(const Tile& tile);
    const Image& pixels_of(const Tile& tile);
    /// A frame's tiles joined into one image, as `read` gives their pixels.
    template <class Read>
    std::pair<Image, Vec2> joined(const Frame& frame, Read read);
    const Line& line(const mark::Text& text);

    // Each draws the piece inside the parts, and reads what it needs even when there are none, so that pictures are
    // read when they always were.
    void draw(const mark::Picture& picture, const Piece& piece, std::span<const Box> parts);
    void draw(const mark::Dissolving& dissolving, const Piece& piece, std::span<const Box> parts);
    void draw(const mark::Text& text, const Piece& piece, std::span<const Box> parts);
    void draw(const mark::Fill& fill, const Piece& piece, std::span<const Box> parts);
    void draw(const SurfaceRef& surface, const Piece& piece, std::span<const Box> parts);
    void draw(const std::shared_ptr<const Image>& image, const Piece& piece, std::span<const Box> parts);
    void fill_within(const Box& bounds, std::span<const Box> parts, const Paint& paint);

    Video& video_;
    Texture* target_ = nullptr;
    int generation_ = 0;
    Target screen_, zoomed_room_;
    struct SurfaceTarget {
        std::shared_ptr<Texture> texture;
        Size size;
    };
    /// The targets of surfaces. Held here alone, one is spare: a pause makes several surfaces the size of the view
    /// and a light one every frame, and painting a target again costs less than making one.
    std::vector<SurfaceTarget> surface_targets_;
    std::unordered_map<std::string, LoadedTile> tiles_, released_;
    std::map<const Frame*, Image> noises_;
    std::map<std::pair<const Tile*, const Frame*>, NoiseRange> noise_ranges_;
    std::unordered_set<const Frame*> expected_;
    std::deque<const Tile*> effect_pixels_to_read_;
    std::map<std::tuple<std::string_view, int, std::string>, Line> lines_;
    std::map<std::tuple<double, double, double, double>, std::unique_ptr<Texture>> rounded_fills_;
    /// Of the tiles shown or released: each goes with the last tile of its file.
    StretchedCache stretched_;
    Pass room_pass_, gui_pass_;
    std::vector<Box> parts_;
    std::vector<Box> changed_regions_;  ///< of the screen, not yet taken
    Overdraw overdraw_;
};

}  // namespace ambrelo
