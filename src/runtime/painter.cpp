#include "runtime/painter.h"

#include "runtime/pixel_effects.h"

namespace ambrelo {
namespace {

constexpr std::size_t most_made_textures = 200;
/// Enough for all that a pause leaves behind.
constexpr std::ptrdiff_t most_spare_targets = 8;

Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

Box common(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

template <class Cache, class Make>
Texture& cached(Cache& cache, const typename Cache::key_type& key, Make make) {
    if (cache.size() > most_made_textures) cache.clear();
    auto& texture = cache[key];
    if (!texture) texture = make();
    return *texture;
}

}  // namespace

Texture& Painter::paint_screen(const Surface& room, const Surface& gui) {
    forget_lost_textures();
    paint_nested(room);
    paint_nested(gui);

    // A zoomed room is painted at its own size and stretched once: cheaper than scaling each sheet, and seamless.
    const bool zoomed = room.size() != gui.size();
    Texture& screen = sized(screen_, gui.size());
    Texture& stage = zoomed ? sized(zoomed_room_, room.size()) : screen;
    video_.set_target(stage);
    paint_commands(room, true);
    if (zoomed) {
        const Vec2 from = room.size().extent(), to = gui.size().extent();
        video_.set_target(screen);
        video_.draw(stage, Transform::place({}, {to.x / from.x, to.y / from.y}), {});
    }
    paint_commands(gui, false);
    return screen;
}

Texture& Painter::paint(const Surface& surface) {
    forget_lost_textures();
    if (surface.texture && surface.texture_generation == generation_) return *surface.texture;
    paint_nested(surface);
    surface.texture = surface_target(surface.size());
    surface.texture_generation = generation_;
    video_.set_target(*surface.texture);
    paint_commands(surface, true);
    return *surface.texture;
}

void Painter::keep_room(const Surface& room, const Surface& gui) {
    forget_lost_textures();
    if (room.texture && room.texture_generation == generation_) return;
    if (!screen_.texture) return;
    const bool zoomed = room.size() != gui.size();
    if (zoomed && !zoomed_room_.texture) return;
    std::shared_ptr<Texture> kept = surface_target(room.size());
    video_.set_target(*kept);
    if (zoomed) {
        // It was painted whole before it was stretched.
        video_.draw(*zoomed_room_.texture, {}, {});
    } else if (video_.keeps_rows_outside_parts()) {
        video_.draw(*screen_.texture, {}, {});
        for (const Box& band : bands_under(gui)) paint_commands(room, true, band);
    } else {
        paint_commands(room, true);
    }
    room.texture = std::move(kept);
    room.texture_generation = generation_;
}

void Painter::preload(const Tile& tile) {
    forget_lost_textures();
    decoded(tile);
}

int Painter::read_ahead_for_effects(int tiles) {
    forget_lost_textures();
    int read = 0;
    for (; read < tiles && !effect_pixels_to_read_.empty(); effect_pixels_to_read_.pop_front()) {
        const Tile& tile = *effect_pixels_to_read_.front();
        if (load(tile).image) continue;
        pixels_of(tile);
        ++read;
    }
    return read;
}

void Painter::release_textures() {
    released_.merge(tiles_);
    tiles_.clear();
    noises_.clear();
    expected_.clear();
    effect_pixels_to_read_.clear();
    lines_.clear();
    rounded_fills_.clear();
    zoomed_room_ = {};
}

void Painter::release(const Tile& tile) {
    if (auto loaded = tiles_.extract(tile.file)) {
        released_.erase(loaded.key());
        released_.insert(std::move(loaded));
    }
}

std::pair<Image, Vec2> Painter::image_of(const Frame& frame) {
    return joined(frame, [&](const Tile& tile) { return video_.load_image(tile.file); });
}

template <class Read>
std::pair<Image, Vec2> Painter::joined(const Frame& frame, Read read) {
    Box all = frame.tiles.empty() ? Box{0, 0, 1, 1} : frame.tiles.front().box;
    for (const Tile& tile : frame.tiles) all = all.joined(tile.box);
    Image image({static_cast<int>(std::lround(all.width())), static_cast<int>(std::lround(all.height()))});
    for (const Tile& tile : frame.tiles) paste(read(tile), image, tile.box.corner() - all.corner());
    return {std::move(image), all.corner() * -1};
}

double Painter::opacity_at(const Frame& frame, Vec2 point) {
    double opacity = 0;
    for (const Tile& tile : frame.tiles) {
        if (!tile.box.contains(point)) continue;
        const Image& pixels = pixels_of(tile);
        const Vec2 at = load(tile).fit.inverse() * point;
        const int column = std::clamp(static_cast<int>(std::floor(at.x)), 0, pixels.size.width - 1);
        const int row = std::clamp(static_cast<int>(std::floor(at.y)), 0, pixels.size.height - 1);
        opacity = std::max(opacity, pixels.at(column, row).a / 255.0);
    }
    return opacity;
}

void Painter::forget_lost_textures() {
    if (generation_ == video_.generation()) return;
    generation_ = video_.generation();
    release_textures();
    forget_released();
    screen_ = {};
    surface_targets_.clear();
}

Texture& Painter::sized(Target& target, Size size) {
    if (!target.texture || target.size != size) target = {video_.make_target(size), size};
    return *target.texture;
}

// A surface is painted over every pixel, with its background where nothing else lies, so that a spare target serves
// as well as a new one.
std::shared_ptr<Texture> Painter::surface_target(Size size) {
    const auto spare = [](const SurfaceTarget& target) { return target.texture.use_count() == 1; };
    const auto fits = [&](const SurfaceTarget& target) { return spare(target) && target.size == size; };
    if (const auto found = std::ranges::find_if(surface_targets_, fits); found != surface_targets_.end()) {
        // To the back, so that the spare ones left longest unused are the first to go.
        std::rotate(found, found + 1, surface_targets_.end());
        return surface_targets_.back().texture;
    }
    if (std::ranges::count_if(surface_targets_, spare) >= most_spare_targets) {
        surface_targets_.erase(std::ranges::find_if(surface_targets_, spare));
    }
    return surface_targets_.emplace_back(video_.make_target(size), size).texture;
}

void Painter::paint_nested(const Surface& surface) {
    for (const DrawCommand& command : surface.commands) {
        if (const auto* nested = std::get_if<SurfaceRef>(&command.what)) paint(**nested);
    }
}

void Painter::lay_out(const Surface& surface) {
    const Vec2 corner = rounded(surface.view.corner());
    const Vec2 travel = surface.view.centre() - surface.parallax_origin;
    const Box visible = Box::at({}, surface.size().extent());
    pieces_.clear();
    for (const DrawCommand& command : surface.commands) {
        const Vec2 lag{travel.x * (1 - command.parallax.x), travel.y * (1 - command.parallax.y)};
        Transform place = Transform::move(rounded(lag) - corner) * command.place;
        if (command.snap && place.is_upright() && same(std::abs(place.a), 1) && same(place.d, 1)) {
            place = Transform::place(rounded({place.tx, place.ty}), {std::round(place.a), 1});
        }
        add_pieces(command, place, visible);
    }
}

void Painter::paint_commands(const Surface& surface, bool fresh, std::optional<Box> band) {
    lay_out(surface);
    const Box visible = Box::at({}, surface.size().extent());

    // From the top down, so that each piece knows what will be drawn over it. Outside the band it is as if all
    // were covered already.
    overdraw_.start(surface.size());
    if (band) {
        overdraw_.add_opaque({visible.left, visible.top, visible.right, band->top});
        overdraw_.add_opaque({visible.left, band->bottom, visible.right, visible.bottom});
    }
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
        piece->part = overdraw_.showing(piece->bounds);
        if (piece->part) cover(*piece);
    }
    if (const std::optional<Box> bare = overdraw_.showing(visible); fresh && bare) {
        if (bare->size() == visible.size()) {
            video_.clear(surface.background);
        } else {
            video_.fill(*bare, {surface.background});
        }
    }
    for (const Piece& piece : pieces_) {
        std::visit([&](const auto& what) { draw(what, piece); }, piece.command->what);
    }
}

std::vector<Box> Painter::bands_under(const Surface& surface) {
    lay_out(surface);
    const double height = surface.size().height;
    std::vector<std::pair<double, double>> rows;
    for (const Piece& piece : pieces_) {
        // A line's box is known once it is set.
        const auto* text = std::get_if<mark::Text>(&piece.command->what);
        const Box bounds = text ? piece.place.bounds_of(Box::at({}, line_of(*text).size.extent())) : piece.bounds;
        rows.emplace_back(std::max(0.0, std::floor(bounds.top)), std::min(height, std::ceil(bounds.bottom)));
    }
    std::ranges::sort(rows);
    std::vector<Box> bands;
    const double width = surface.size().width;
    for (const auto& [top, bottom] : rows) {
        if (top >= bottom) continue;
        if (!bands.empty() && top <= bands.back().bottom) {
            bands.back().bottom = std::max(bands.back().bottom, bottom);
        } else {
            bands.push_back({0, top, width, bottom});
        }
    }
    return bands;
}

void Painter::add_pieces(const DrawCommand& command, const Transform& place, const Box& visible) {
    const auto tiles_of = [&](const Frame& frame) {
        for (const Tile& tile : frame.tiles) {
            const Box bounds = place.bounds_of(tile.box);
            if (bounds.overlaps(visible)) pieces_.push_back({&command, &tile, place, bounds});
        }
    };
    const auto whole = [&](Vec2 size) {
        pieces_.push_back({&command, nullptr, place, place.bounds_of(Box::at({}, size))});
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
    // A line's size is known once it is set, and it never hides anything.
    pieces_.push_back({&command, nullptr, place, visible});
}

// A dissolve works on the pictures' own pixels and its noise's, which are read again from their files. Met as soon
// as it is drawn, in view or not, it has them read ahead, for at its first sight a dozen files at once would stutter.
void Painter::expect(const mark::Dissolving& dissolving) {
    for (const Frame* frame : {dissolving.frame, dissolving.dissolve.noise}) {
        if (!expected_.insert(frame).second) continue;
        for (const Tile& tile : frame->tiles) effect_pixels_to_read_.push_back(&tile);
    }
}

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
        if (loaded.only_pixel && piece.place.is_upright()) {
            if (loaded.only_pixel->a == 255) overdraw_.add_opaque(piece.bounds);
        } else if (!picture->silhouette) {
            lay(*loaded.texture, piece.place * loaded.fit);
        }
    } else if (const auto* fill = std::get_if<mark::Fill>(&what)) {
        if (fill->corner_radii == Vec2{}) overdraw_.add_opaque(piece.bounds);
    } else if (const auto* surface = std::get_if<SurfaceRef>(&what)) {
        lay(*(*surface)->texture, piece.place);
    }
}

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
        loaded.fit = Transform::place(tile.box.corner(),
                                      {tile.box.width() / image.size.width, tile.box.height() / image.size.height});
        if (image.pixels.size() == 1) loaded.only_pixel = image.pixels[0];
    }
    return loaded;
}

const Image& Painter::pixels_of(const Tile& tile) {
    std::optional<Image>& image = load(tile).image;
    if (!image) image = video_.load_image(tile.file);
    return *image;
}

void Painter::draw(const mark::Picture& picture, const Piece& piece) {
    const Tile& tile = *piece.tile;
    const Paint& paint = piece.command->paint;
    LoadedTile& loaded = load(tile);
    if (loaded.only_pixel && piece.place.is_upright()) {
        if (!piece.part) return;
        const Box covered = common(piece.bounds, *piece.part);
        if (covered.width() > 0 && covered.height() > 0) video_.fill(covered, tinted(*loaded.only_pixel, paint));
        return;
    }
    if (picture.silhouette && !loaded.silhouette) loaded.silhouette = video_.make_texture(whitened(pixels_of(tile)));
    if (!piece.part) return;
    video_.draw_part(picture.silhouette ? *loaded.silhouette : *loaded.texture, piece.place * loaded.fit, paint,
                     *piece.part);
}

void Painter::draw(const mark::Dissolving& dissolving, const Piece& piece) {
    const Dissolve& dissolve = dissolving.dissolve;
    Image& noise = noises_[dissolve.noise];
    if (noise.pixels.empty()) noise = joined(*dissolve.noise, [&](const Tile& tile) { return pixels_of(tile); }).first;
    const Tile& tile = *piece.tile;
    // Read while the picture is still whole, so that the effect does not begin with a stutter.
    const Image& pixels = pixels_of(tile);
    if (!piece.part) return;
    const Transform place = piece.place * load(tile).fit;
    const Paint& paint = piece.command->paint;
    // A tile that lies wholly before the burning edge, or wholly behind it, is drawn as it stands or not at all.
    auto [range, new_tile] = noise_ranges_.try_emplace({&tile, dissolve.noise});
    if (new_tile) range->second = noise_range(pixels.size, noise, tile.box.corner());
    switch (above(dissolve.amount, 0) ? dissolved_over(range->second, dissolve) : Dissolved::whole) {
        case Dissolved::whole: return video_.draw_part(*load(tile).texture, place, paint, *piece.part);
        case Dissolved::gone: return;
        case Dissolved::partly:
            return video_.draw_part(*video_.make_texture(dissolved(pixels, noise, tile.box.corner(), dissolve)), place,
                                    paint, *piece.part);
    }
}

const Painter::Line& Painter::line_of(const mark::Text& text) {
    if (lines_.size() > most_made_textures) lines_.clear();
    Line& line = lines_[{text.font.file, text.font.size, text.line}];
    if (!line.texture) {
        const Image image = video_.text_image(text.font, text.line);
        line = {video_.make_texture(image), image.size};
    }
    return line;
}

void Painter::draw(const mark::Text& text, const Piece& piece) {
    Texture& texture = *line_of(text).texture;
    if (piece.part) video_.draw_part(texture, piece.place, piece.command->paint, *piece.part);
}

void Painter::draw(const mark::Fill& fill, const Piece& piece) {
    if (!piece.part) return;
    const auto& [size, radii] = fill;
    const Paint& paint = piece.command->paint;
    if (radii == Vec2{}) {
        const Box covered = common(piece.bounds, *piece.part);
        if (covered.width() > 0 && covered.height() > 0) video_.fill(covered, paint);
        return;
    }
    const auto make = [&] { return video_.make_texture(rounded_box(fill.size, fill.corner_radii)); };
    video_.draw_part(cached(rounded_fills_, {size.x, size.y, radii.x, radii.y}, make), piece.place, paint, *piece.part);
}

void Painter::draw(const SurfaceRef& surface, const Piece& piece) {
    if (piece.part) video_.draw_part(*surface->texture, piece.place, piece.command->paint, *piece.part);
}

void Painter::draw(const std::shared_ptr<const Image>& image, const Piece& piece) {
    if (piece.part) video_.draw_part(*video_.make_texture(*image), piece.place, piece.command->paint, *piece.part);
}

}  // namespace ambrelo
