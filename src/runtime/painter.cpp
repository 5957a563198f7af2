/*
 * Turns surfaces, which are lists of draw commands, into textures while drawing as few pixels as
 * it can. Nested surfaces are painted first; lay_out then splits the commands into placed pieces
 * and goes through them from the top down to find what of each will show, and paint_pass draws
 * those parts from the bottom up, within the regions it is given. For the screen these regions
 * come from changed_regions. Loaded tiles are kept by file, in tiles_ and, once released, in
 * released_ until forget_released. Textures belong to one generation of the video and are given up
 * when it changes.
 */
#include "runtime/painter.h"

#include <array>

#include "runtime/pixel_effects.h"

namespace ambrelo {
namespace {

constexpr std::size_t most_made_textures = 200;
/// Enough for all that a pause leaves behind.
constexpr std::ptrdiff_t most_spare_targets = 8;

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so that steps stay even across it;
// std::round would give -3.
Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

// Boxes that do not meet give a negative width or height, so callers test both before they draw.
Box common(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

template <class Cache, class Make>
Texture& cached(Cache& cache, const typename Cache::key_type& key, Make make) {
    // Emptied before the lookup, not after it, so that the texture returned is not among those
    // thrown away.
    if (cache.size() > most_made_textures) cache.clear();
    auto& texture = cache[key];
    if (!texture) texture = make();
    return *texture;
}

/// Held by the painter alone.
template <class Target>
bool is_spare(const Target& target) {
    return target.texture.use_count() == 1;
}

}  // namespace

Texture& Painter::paint_screen(const Surface& room, const Surface& gui) {
    forget_lost_textures();
    stretched_.start_screen();
    // Both come before lay_out, as cover reads the nested surfaces' textures, and before aim, as
    // painting a nested surface moves the video's target to it.
    paint_nested(room);
    paint_nested(gui);
    lay_out(room, true, room_pass_);
    lay_out(gui, false, gui_pass_);

    // A zoomed room is painted at its own size and stretched once: cheaper than scaling each sheet, and seamless.
    Texture& screen = sized(screen_, gui.size());
    const std::vector<Box>* on_screen = nullptr;
    if (room.size() != gui.size()) {
        Texture& stage = sized(zoomed_room_, room.size());
        const std::vector<Box>& on_stage = changed_regions(zoomed_room_, {&room_pass_});
        aim(stage);
        paint_pass(room_pass_, on_stage);

        const Vec2 from = room.size().extent(), to = gui.size().extent();
        const Transform stretch = Transform::place({}, {to.x / from.x, to.y / from.y});
        // A pixel of the stretched room is filtered from those of the stage around it, from further when it shrinks.
        const double reach = 2 * std::max({1.0, from.x / to.x, from.y / to.y}) + 1;
        // A stage 640 wide shown at 320 has a reach of 2 * 2 + 1 = 5 stage pixels, an enlarged one
        // has 3. Each box grows by that on the stage before it is stretched.
        std::vector<Box> stretched;
        for (const Box& box : on_stage) {
            stretched.push_back(
                stretch.bounds_of({box.left - reach, box.top - reach, box.right + reach, box.bottom + reach}));
        }
        // The screen's record learns of changes in the room through these boxes alone, since it is
        // given no pieces but the gui's.
        on_screen = &changed_regions(screen_, {&gui_pass_}, stretched);
        aim(screen);
        for (const Box& part : *on_screen) video_.draw_part(stage, stretch, {}, part);
    } else {
        on_screen = &changed_regions(screen_, {&room_pass_, &gui_pass_});
        aim(screen);
        paint_pass(room_pass_, *on_screen);
    }
    paint_pass(gui_pass_, *on_screen);
    // Those of one frame are disjoint already.
    if (changed_regions_.empty()) {
        changed_regions_ = *on_screen;
    } else {
        changed_regions_.insert(changed_regions_.end(), on_screen->begin(), on_screen->end());
        make_disjoint(changed_regions_);
    }
    return screen;
}

// A surface keeps its texture, so within one generation later calls return what was made and do
// not look at the commands again. When it does paint, it leaves the video aimed at the surface.
Texture& Painter::paint(const Surface& surface) {
    forget_lost_textures();
    if (surface.texture && surface.texture_generation == generation_) return *surface.texture;
    paint_nested(surface);
    Pass pass;
    lay_out(surface, true, pass);
    // Stored in the surface at once: this second owner keeps surface_target from handing the
    // texture out as a spare.
    surface.texture = surface_target(surface.size());
    surface.texture_generation = generation_;
    aim(*surface.texture);
    paint_pass(pass, std::array{Box::at({}, surface.size().extent())});
    return *surface.texture;
}

// Gives the room a texture of itself as last shown. Nested surfaces are not painted here, so it
// counts on paint_screen having shown this same room and gui before. Without a screen, or a stage
// for a zoomed room, it leaves the room as it is.
void Painter::keep_room(const Surface& room, const Surface& gui) {
    forget_lost_textures();
    if (room.texture && room.texture_generation == generation_) return;
    if (!screen_.texture) return;
    const bool zoomed = room.size() != gui.size();
    if (zoomed && !zoomed_room_.texture) return;
    std::shared_ptr<Texture> kept = surface_target(room.size());
    aim(*kept);
    if (zoomed) {
        // It was painted whole before it was stretched.
        video_.draw(*zoomed_room_.texture, {}, {});
    } else {
        Pass pass;
        lay_out(room, true, pass);
        if (video_.keeps_to_parts()) {
            // The copy has the gui on it. Painting the room again in the bands where the gui has
            // pieces takes it off, background included, since the room's pass is fresh; the rest
            // of the copy stays.
            video_.draw(*screen_.texture, {}, {});
            Pass over;
            lay_out(gui, false, over);
            paint_pass(pass, bands_under(over));
        } else {
            paint_pass(pass, std::array{Box::at({}, room.size().extent())});
        }
    }
    room.texture = std::move(kept);
    room.texture_generation = generation_;
}

// Goes to decoded rather than load, so that the tile gets an entry in tiles_ even while released_
// still has one, and outlasts the next forget_released.
void Painter::preload(const Tile& tile) {
    forget_lost_textures();
    decoded(tile);
}

// Makes at most one target a call and tells whether it did. A size listed twice asks for two
// spares: for A, A, B with one spare A, the first call makes an A, the second a B, and the third
// returns false.
bool Painter::make_target_ahead(std::span<const Size> sizes) {
    forget_lost_textures();
    if (std::ranges::count_if(surface_targets_, is_spare<SurfaceTarget>) >= most_spare_targets) return false;
    for (const Size size : sizes) {
        const auto spare_of_size = [&](const SurfaceTarget& target) { return is_spare(target) && target.size == size; };
        if (std::ranges::count_if(surface_targets_, spare_of_size) < std::ranges::count(sizes, size)) {
            surface_targets_.emplace_back(video_.make_target(size), size);
            return true;
        }
    }
    return false;
}

int Painter::read_ahead_for_effects(int tiles) {
    forget_lost_textures();
    int read = 0;
    for (; read < tiles && !effect_pixels_to_read_.empty(); effect_pixels_to_read_.pop_front()) {
        const Tile& tile = *effect_pixels_to_read_.front();
        // Tiles whose pixels are already there leave the queue without counting against the limit.
        if (load(tile).image) continue;
        pixels_of(tile);
        ++read;
    }
    return read;
}

void Painter::release_textures() {
    // The tiles move over with their textures, so load still finds them. Where released_ already
    // has the file, merge leaves the entry behind in tiles_, and clear then drops it.
    released_.merge(tiles_);
    tiles_.clear();
    noises_.clear();
    // Emptied together with the queue, so that frames met again are queued again. The queue holds
    // bare pointers to tiles, which must live as long as they are in it.
    expected_.clear();
    effect_pixels_to_read_.clear();
    lines_.clear();
    rounded_fills_.clear();
    zoomed_room_ = {};
}

void Painter::forget_released() {
    for (const auto& [file, loaded] : released_) {
        const auto shown = tiles_.find(file);
        // Stretched copies are known by file, so they stay if the file has been loaded again in
        // the meantime.
        if (shown == tiles_.end() || !shown->second.texture) stretched_.forget(file);
    }
    released_.clear();
}

void Painter::release(const Tile& tile) {
    if (auto loaded = tiles_.extract(tile.file)) {
        // An older entry under the same file would make insert refuse this one.
        released_.erase(loaded.key());
        released_.insert(std::move(loaded));
    }
}

std::pair<Image, Vec2> Painter::image_of(const Frame& frame) {
    return joined(frame, [&](const Tile& tile) { return video_.load_image(tile.file); });
}

// Pastes the tiles in order into one image that spans all their boxes. The second value is where
// the frame's origin falls in it: a top left corner at (-20, -30) gives (20, 30). A frame without
// tiles gives an image of one pixel.
template <class Read>
std::pair<Image, Vec2> Painter::joined(const Frame& frame, Read read) {
    Box all = frame.tiles.empty() ? Box{0, 0, 1, 1} : frame.tiles.front().box;
    for (const Tile& tile : frame.tiles) all = all.joined(tile.box);
    Image image({static_cast<int>(std::lround(all.width())), static_cast<int>(std::lround(all.height()))});
    for (const Tile& tile : frame.tiles) paste(read(tile), image, tile.box.corner() - all.corner());
    return {std::move(image), all.corner() * -1};
}

// From 0 to 1, and 0 where no tile lies. Where tiles overlap, the most opaque counts, not their
// sum.
double Painter::opacity_at(const Frame& frame, Vec2 point) {
    double opacity = 0;
    for (const Tile& tile : frame.tiles) {
        if (!tile.box.contains(point)) continue;
        const Image& pixels = pixels_of(tile);
        const Vec2 at = load(tile).fit.inverse() * point;
        // A point on the far edge of the box maps to one past the last pixel: of 64 columns, 64.0
        // has to become 63.
        const int column = std::clamp(static_cast<int>(std::floor(at.x)), 0, pixels.size.width - 1);
        const int row = std::clamp(static_cast<int>(std::floor(at.y)), 0, pixels.size.height - 1);
        opacity = std::max(opacity, pixels.at(column, row).a / 255.0);
    }
    return opacity;
}

// Runs before kept textures are looked up. Since release_textures merely moves the tiles to
// released_, forget_released has to follow it. Surfaces keep their old textures; paint and
// keep_room tell by texture_generation that these are stale.
void Painter::forget_lost_textures() {
    if (generation_ == video_.generation()) return;
    generation_ = video_.generation();
    release_textures();
    forget_released();
    stretched_.clear();
    screen_ = {};
    surface_targets_.clear();
}

void Painter::aim(Texture& target) {
    target_ = &target;
    video_.set_target(target);
}

Texture& Painter::sized(Target& target, Size size) {
    // The whole Target is replaced, its redraw record too, so that nothing drawn on the old
    // texture is taken to be on the new one.
    if (!target.texture || target.size != size) target = {video_.make_target(size), size};
    return *target.texture;
}

// A surface is painted over every pixel, with its background where nothing else lies, so that a spare target serves
// as well as a new one.
std::shared_ptr<Texture> Painter::surface_target(Size size) {
    const auto fits = [&](const SurfaceTarget& target) { return is_spare(target) && target.size == size; };
    if (const auto found = std::ranges::find_if(surface_targets_, fits); found != surface_targets_.end()) {
        // To the back, so that the spare ones left longest unused are the first to go.
        std::rotate(found, found + 1, surface_targets_.end());
        return surface_targets_.back().texture;
    }
    // Targets that a surface still holds do not count, so the list itself may grow longer than
    // most_spare_targets.
    if (std::ranges::count_if(surface_targets_, is_spare<SurfaceTarget>) >= most_spare_targets) {
        surface_targets_.erase(std::ranges::find_if(surface_targets_, is_spare<SurfaceTarget>));
    }
    return surface_targets_.emplace_back(video_.make_target(size), size).texture;
}

void Painter::paint_nested(const Surface& surface) {
    for (const DrawCommand& command : surface.commands) {
        if (const auto* nested = std::get_if<SurfaceRef>(&command.what)) paint(**nested);
    }
}

// The pass keeps pointers to the surface, its commands and their tiles, so these must stay in
// place until it has been painted.
void Painter::lay_out(const Surface& surface, bool fresh, Pass& pass) {
    const Vec2 corner = rounded(surface.view.corner());
    const Vec2 travel = surface.view.centre() - surface.parallax_origin;
    const Box visible = Box::at({}, surface.size().extent());
    pass.surface = &surface;
    pass.fresh = fresh;
    pass.pieces.clear();
    for (const DrawCommand& command : surface.commands) {
        // With parallax 1 there is no lag, and with 0 the thing stays put in the view. For a
        // travel of 100 and a parallax of 0.25 the lag is 75, so the thing shifts by 25 on the
        // canvas. Lag and corner are each rounded, which keeps the shift in whole pixels.
        const Vec2 lag{travel.x * (1 - command.parallax.x), travel.y * (1 - command.parallax.y)};
        Transform place = Transform::move(rounded(lag) - corner) * command.place;
        // Only things at their own size snap, mirrored sideways or not; the rounding makes their
        // scale exactly 1 or -1.
        if (command.snap && place.is_upright() && same(std::abs(place.a), 1) && same(place.d, 1)) {
            place = Transform::place(rounded({place.tx, place.ty}), {std::round(place.a), 1});
        }
        add_pieces(command, place, visible, pass.pieces);
    }

    // From the top down, so that each piece knows what will be drawn over it.
    overdraw_.start(surface.size());
    for (auto piece = pass.pieces.rbegin(); piece != pass.pieces.rend(); ++piece) {
        piece->part = overdraw_.showing(piece->bounds);
        // A piece of which nothing shows can cover nothing new, and passing over it spares loading
        // its tile here.
        if (piece->part) cover(*piece);
    }
    // Asked last, once every piece has been counted: what still shows is where the background is
    // needed.
    pass.bare = fresh ? overdraw_.showing(visible) : std::nullopt;
}

// Rows are widened to whole pixels, sorted by their top and joined where they meet, so that the
// bands never overlap: 10 to 20, 15 to 30 and 40 to 50 become 10 to 30 and 40 to 50.
std::vector<Box> Painter::bands_under(const Pass& pass) {
    const Vec2 size = pass.surface->size().extent();
    std::vector<std::pair<double, double>> rows;
    for (const Piece& piece : pass.pieces) {
        rows.emplace_back(std::max(0.0, std::floor(piece.bounds.top)),
                          std::min(size.y, std::ceil(piece.bounds.bottom)));
    }
    std::ranges::sort(rows);
    std::vector<Box> bands;
    for (const auto& [top, bottom] : rows) {
        if (top >= bottom) continue;
        if (!bands.empty() && top <= bands.back().bottom) {
            bands.back().bottom = std::max(bands.back().bottom, bottom);
        } else {
            bands.push_back({0, top, size.x, bottom});
        }
    }
    return bands;
}

// A frame gives a piece for each tile in view, anything else a single one. A dissolve calls expect
// before the test for being in view. Text is what remains at the end: std::get would throw for a
// kind that has no case above it.
void Painter::add_pieces(const DrawCommand& command, const Transform& place, const Box& visible,
                         std::vector<Piece>& pieces) {
    const auto tiles_of = [&](const Frame& frame) {
        for (const Tile& tile : frame.tiles) {
            const Box bounds = place.bounds_of(tile.box);
            if (bounds.overlaps(visible)) pieces.push_back({&command, &tile, place, bounds});
        }
    };
    const auto whole = [&](Vec2 size) {
        if (const Box bounds = place.bounds_of(Box::at({}, size)); bounds.overlaps(visible)) {
            pieces.push_back({&command, nullptr, place, bounds});
        }
    };
    const auto& what = command.what;
    if (const auto* picture = std::get_if<mark::Picture>(&what)) return tiles_of(*picture->frame);
    if (const auto* dissolving = std::get_if<mark::Dissolving>(&what)) {
        expect(*dissolving);
        return tiles_of(*dissolving->frame);
    }
    if (const auto* fill = std::get_if<mark::Fill>(&what)) return whole(fill->size);
    if (const auto* surface = std::get_if<SurfaceRef>(&what)) return whole((*surface)->size().extent());
    if (const auto* image = std::get_if<std::shared_ptr<const Image>>(&what)) return whole((*image)->size.extent());
    // A line's size is known once it is set.
    whole(line(std::get<mark::Text>(what)).size);
}

const std::vector<Box>& Painter::changed_regions(Target& target, std::initializer_list<const Pass*> passes,
                                                 std::span<const Box> also) {
    Redraw& redraw = target.redraw;
    redraw.start(target.size);
    if (!video_.keeps_to_parts()) {
        // Where drawing does not keep to parts, the earlier picture is not built upon: the record
        // is dropped and no pieces are gathered.
        redraw.forget();
        return redraw.finish();
    }
    for (const Pass* pass : passes) {
        const Surface& surface = *pass->surface;
        if (pass->fresh) {
            const Vec2 size = surface.size().extent();
            redraw.add({mark::Fill{size}, nullptr, {}, {surface.background}, Box::at({}, size)});
        }
        for (const Piece& piece : pass->pieces) {
            redraw.add({piece.command->what, piece.tile, piece.place, piece.command->paint, piece.bounds});
        }
    }
    for (const Box& box : also) redraw.add_changed(box);
    return redraw.finish();
}

// The boxes in `within` must not overlap, or a translucent piece would be blended twice where they
// do. Each box is cut down to what shows of a piece.
void Painter::paint_pass(const Pass& pass, std::span<const Box> within) {
    const Surface& surface = *pass.surface;
    const Vec2 visible = surface.size().extent();
    for (const Box& box : within) {
        if (!pass.bare) break;
        if (const Box bare = common(*pass.bare, box); bare.size() == visible) {
            video_.clear(surface.background);
        } else if (bare.width() > 0 && bare.height() > 0) {
            video_.fill(bare, {surface.background});
        }
    }
    for (const Piece& piece : pass.pieces) {
        parts_.clear();
        for (const Box& box : within) {
            if (!piece.part) break;
            if (const Box part = common(*piece.part, box); part.width() > 0 && part.height() > 0)
                parts_.push_back(part);
        }
        // Called even when parts_ is empty, as a dissolving tile still reads its pixels and noise
        // then.
        std::visit([&](const auto& what) { draw(what, piece, parts_); }, piece.command->what);
    }
}

// A dissolve works on the pictures' own pixels and its noise's, which are read again from their files. Met as soon
// as it is drawn, in view or not, it has them read ahead, for at its first sight a dozen files at once would stutter.
void Painter::expect(const mark::Dissolving& dissolving) {
    for (const Frame* frame : {dissolving.frame, dissolving.dissolve.noise}) {
        // A dissolve comes by each time it is laid out, but its frames are queued once.
        if (!expected_.insert(frame).second) continue;
        for (const Tile& tile : frame->tiles) effect_pixels_to_read_.push_back(&tile);
    }
}

// Tells overdraw_ what the piece hides. Too little merely costs some drawing, while too much would
// leave holes, so text, dissolves and plain images add nothing.
void Painter::cover(const Piece& piece) {
    const Paint& paint = piece.command->paint;
    if (paint.blend != Blend::normal || paint.alpha < 1) return;
    // Unturned and untinted, a picture lays its opaque parts over the pixels whose centres they cover. Not much
    // smaller, so that it is not first halved.
    const auto lay = [&](const Texture& texture, const Transform& placement) {
        const double least = std::min(std::abs(placement.a), std::abs(placement.d));
        const double most = std::max(std::abs(placement.a), std::abs(placement.d));
        if (paint.color != white || !placement.is_upright() || least < 1.0 / 64 || most < 0.5) return;
        for (const Box& part : texture.opaque_parts()) overdraw_.add_opaque(placement.bounds_of(part));
    };
    const auto& what = piece.command->what;
    if (const auto* picture = std::get_if<mark::Picture>(&what)) {
        const LoadedTile& loaded = load(*piece.tile);
        // The same test as in draw, which then fills the piece's bounds instead of using the
        // texture; the two have to agree.
        if (loaded.only_pixel && piece.place.is_upright()) {
            if (loaded.only_pixel->a == 255) overdraw_.add_opaque(piece.bounds);
        } else if (!picture->silhouette) {
            lay(*loaded.texture, piece.place * loaded.fit);
        }
    } else if (const auto* fill = std::get_if<mark::Fill>(&what)) {
        if (fill->corner_radii == Vec2{}) overdraw_.add_opaque(piece.bounds);
    } else if (const auto* surface = std::get_if<SurfaceRef>(&what)) {
        // The texture must exist by now, which is why paint_nested comes before lay_out.
        lay(*(*surface)->texture, piece.place);
    }
}

// An entry without a texture counts as absent: decoded adds the entry before it reads the file, so
// an exception there would leave an empty one, to be tried again.
Painter::LoadedTile& Painter::load(const Tile& tile) {
    if (const auto loaded = tiles_.find(tile.file); loaded != tiles_.end() && loaded->second.texture) {
        return loaded->second;
    }
    if (!released_.empty()) {
        if (const auto kept = released_.find(tile.file); kept != released_.end()) return kept->second;
    }
    return decoded(tile);
}

Painter::LoadedTile& Painter::decoded(const Tile& tile) {
    LoadedTile& loaded = tiles_[tile.file];
    if (!loaded.texture) {
        const Image image = video_.load_image(tile.file);
        loaded.texture = video_.make_texture(image);
        // Carries the image's own pixels to the tile's box: 128 pixels for a box 256 wide are
        // scaled by 2. It is kept by file, so tiles that share a file must share the box too.
        loaded.fit = Transform::place(tile.box.corner(),
                                      {tile.box.width() / image.size.width, tile.box.height() / image.size.height});
        loaded.pixels = image.size;
        if (image.pixels.size() == 1) loaded.only_pixel = image.pixels[0];
    }
    return loaded;
}

// The pixels a texture was made from are not kept, so the first call reads the file again and
// stores them beside the texture for later ones.
const Image& Painter::pixels_of(const Tile& tile) {
    std::optional<Image>& image = load(tile).image;
    if (!image) image = video_.load_image(tile.file);
    return *image;
}

const Painter::Line& Painter::line(const mark::Text& text) {
    // A later call may empty the store, so callers use the line they get at once.
    if (lines_.size() > most_made_textures) lines_.clear();
    Line& line = lines_[{text.font.file, text.font.size, text.line}];
    if (!line.texture) {
        const Image image = video_.text_image(text.font, text.line);
        line = {video_.make_texture(image), image.size.extent()};
    }
    return line;
}

void Painter::draw(const mark::Picture& picture, const Piece& piece, std::span<const Box> parts) {
    const Tile& tile = *piece.tile;
    const Paint& paint = piece.command->paint;
    LoadedTile& loaded = load(tile);
    if (loaded.only_pixel && piece.place.is_upright()) {
        return fill_within(piece.bounds, parts, tinted(*loaded.only_pixel, paint));
    }
    if (picture.silhouette && !loaded.silhouette) loaded.silhouette = video_.make_texture(whitened(pixels_of(tile)));
    Texture& texture = picture.silhouette ? *loaded.silhouette : *loaded.texture;
    const Transform place = piece.place * loaded.fit;
    if (!picture.silhouette && !parts.empty()) {
        // Needs aim to have set target_. The copy already has its scale, so it is just moved into
        // place; without a copy, the texture is scaled while drawing, below.
        if (Texture* stretched = stretched_.stretched(tile.file, *loaded.texture, loaded.pixels, place, *target_)) {
            const Transform moved = Transform::move({place.tx, place.ty});
            for (const Box& part : parts) video_.draw_part(*stretched, moved, paint, part);
            return;
        }
    }
    for (const Box& part : parts) video_.draw_part(texture, place, paint, part);
}

void Painter::draw(const mark::Dissolving& dissolving, const Piece& piece, std::span<const Box> parts) {
    const Dissolve& dissolve = dissolving.dissolve;
    // The lookup adds an empty image for a new noise, which the next line takes as the sign to
    // join its tiles.
    Image& noise = noises_[dissolve.noise];
    if (noise.pixels.empty()) noise = joined(*dissolve.noise, [&](const Tile& tile) { return pixels_of(tile); }).first;
    const Tile& tile = *piece.tile;
    // Read while the picture is still whole, so that the effect does not begin with a stutter.
    const Image& pixels = pixels_of(tile);
    if (parts.empty()) return;
    const Transform place = piece.place * load(tile).fit;
    const Paint& paint = piece.command->paint;
    // A tile that lies wholly before the burning edge, or wholly behind it, is drawn as it stands or not at all.
    auto [range, new_tile] = noise_ranges_.try_emplace({&tile, dissolve.noise});
    // Worked out once for each pair of tile and noise, and with the same corner that dissolved
    // gets below, so that the range speaks for the noise this tile is burnt with.
    if (new_tile) range->second = noise_range(pixels.size, noise, tile.box.corner());
    std::unique_ptr<Texture> made;
    switch (above(dissolve.amount, 0) ? dissolved_over(range->second, dissolve) : Dissolved::whole) {
        case Dissolved::whole: break;
        case Dissolved::gone: return;
        case Dissolved::partly:
            // Depends on the present amount, so it serves this one drawing and is freed on return.
            made = video_.make_texture(dissolved(pixels, noise, tile.box.corner(), dissolve));
            break;
    }
    for (const Box& part : parts) video_.draw_part(made ? *made : *load(tile).texture, place, paint, part);
}

void Painter::draw(const mark::Text& text, const Piece& piece, std::span<const Box> parts) {
    Texture& texture = *line(text).texture;
    for (const Box& part : parts) video_.draw_part(texture, piece.place, piece.command->paint, part);
}

void Painter::draw(const mark::Fill& fill, const Piece& piece, std::span<const Box> parts) {
    const auto& [size, radii] = fill;
    const Paint& paint = piece.command->paint;
    if (radii == Vec2{}) return fill_within(piece.bounds, parts, paint);
    if (parts.empty()) return;
    // Made from size and radii alone, the colour coming with the paint, so that fills of one shape
    // share a texture.
    const auto make = [&] { return video_.make_texture(rounded_box(fill.size, fill.corner_radii)); };
    Texture& texture = cached(rounded_fills_, {size.x, size.y, radii.x, radii.y}, make);
    for (const Box& part : parts) video_.draw_part(texture, piece.place, paint, part);
}

void Painter::draw(const SurfaceRef& surface, const Piece& piece, std::span<const Box> parts) {
    for (const Box& part : parts) video_.draw_part(*surface->texture, piece.place, piece.command->paint, part);
}

void Painter::draw(const std::shared_ptr<const Image>& image, const Piece& piece, std::span<const Box> parts) {
    if (parts.empty()) return;
    // Not cached: it is made anew for each drawing, hence the early return when nothing shows.
    const std::unique_ptr<Texture> texture = video_.make_texture(*image);
    for (const Box& part : parts) video_.draw_part(*texture, piece.place, piece.command->paint, part);
}

// Parts are whole pixels and can reach past the bounds, so each is cut back to them: a fill that
// ends at 10.6 would otherwise run on to 11.
void Painter::fill_within(const Box& bounds, std::span<const Box> parts, const Paint& paint) {
    for (const Box& part : parts) {
        if (const Box covered = common(bounds, part); covered.width() > 0 && covered.height() > 0) {
            video_.fill(covered, paint);
        }
    }
}

}  // namespace ambrelo
