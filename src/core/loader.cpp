#include "core/loader.h"

#include "core/display.h"
#include "core/pause.h"
#include "core/room_flow.h"
#include "runtime/assets.h"

namespace ambrelo {
namespace {

constexpr int loading_frame_rate = 999;
constexpr double mask_start_y = 320, mask_travel = 576, mask_last_lift = 20;
constexpr int frames_before_pictures = 3, frames_before_sounds = 10, frames_lit = 25;

struct obj_loader_black_mask : Object {};

struct obj_loading_light : Object {
    void step() override { move_to(game().screen.view.centre()); }
};

}  // namespace

void obj_loader::create() {
    original_game_speed = game().frame_rate;
    game().frame_rate = loading_frame_rate;
    hide_cursor(game());
    previous_level = saves().scr_previous_level_get();
    current_level = saves().scr_current_level_get();

    scr_loader_init();
    configure(scr_loader_configuration_global());
    if (const LoaderConfiguration* part = loader_configuration_for(current_level)) configure(*part);
    loader_mask_move_by = mask_travel / static_cast<double>(total);
    // All at once: the screen reads them a slice a frame, ahead of the steps, so that a large picture does not
    // stall the step that shows it.
    for (const Sprite* sprite : preload_for_cutscene) {
        for (const Frame& frame : sprite->frames) game().screen.preload(frame);
    }
    // Beside the list, and not counted in it: the loading room's own pictures, which are shown once the list is
    // done, and those that the room entered places, which the list may lack.
    game().screen.read_ahead(game().assets.pictures_in("loader"));
    read_ahead_room(game(), current_level);

    const std::string_view level = saves().get_current_level_index();
    if (level == "14") register_level_sounds(game(), level);
    next_step.set(frames_before_pictures);
    after(frames_before_sounds, [this, level] {
        scr_loader_global_audio(game());
        if (level != "14") register_level_sounds(game(), level);
    });
}

void obj_loader::configure(const LoaderConfiguration& configuration) {
    fill_group(configuration);
    scr_loader_populate_with_group(*scr_loader_get_group(configuration.group));
}

void obj_loader::fill_group(const LoaderConfiguration& configuration) {
    scr_loader_create_group(configuration.group);
    for (const std::string_view area : configuration.areas) {
        for (const Sprite* picture : game().assets.pictures_in(area)) {
            scr_loader_add_group_sprite(*picture, configuration.group);
        }
    }
}

void obj_loader::configure_whole_level(std::string_view level_index) {
    register_level_sounds(game(), level_index);
    fill_group(loader_backup_configuration(level_index));
}

void obj_loader::scr_loader_add_group_sprite(const Sprite& sprite, std::string_view group) {
    sprites_to_load_list[group].push_back(&sprite);
}

const obj_loader::Group* obj_loader::scr_loader_get_group(std::string_view name) const {
    const auto found = sprites_to_load_list.find(name);
    return found == sprites_to_load_list.end() ? nullptr : &found->second;
}

void obj_loader::scr_loader_populate_with_group(const Group& group) {
    for (const Sprite* sprite : group) {
        preload_for_cutscene.push_back(sprite);
        total += sprite->frames.size();
    }
}

void obj_loader::scr_loader_group_print(std::string_view name) const {
    if (const Group* group = scr_loader_get_group(name)) {
        for (const Sprite* sprite : *group) game().log.write(sprite->name);
    }
}

void obj_loader::preload_next() {
    if (++done >= total) return light_up();
    if (++currentImageId < preload_for_cutscene[currentSpriteId]->frames.size()) {
        game().log("Loader: processing sprite's {} image index: {}", preload_for_cutscene[currentSpriteId]->name,
                   currentImageId);
    } else {
        currentImageId = 0;
        game().log("Loader: preloading sprite: {}", preload_for_cutscene[++currentSpriteId]->name);
    }
    lift_mask(0);
    next_step.set(1);
}

void obj_loader::lift_mask(double extra) {
    for (auto* mask : game().all<obj_loader_black_mask>()) {
        mask->y = mask_start_y - static_cast<double>(done) * loader_mask_move_by - extra;
    }
}

void obj_loader::light_up() {
    lift_mask(mask_last_lift);
    game().frame_rate = original_game_speed;
    // A pause's targets, made one a frame while the light shows, so that the first pause does not make them all as
    // it opens.
    game().screen.make_targets_ahead(pause_target_sizes(game().screen.frame_size));
    for (auto* light : game().all<obj_loading_light>()) light->visible = true;
    game().create<obj_loading_light>(design_size.extent() / 2, "Loading_light");
    after(frames_lit, [this] { scr_go_to_room(game(), previous_level, current_level); });
}

void add_loader(Catalog& catalog) { catalog.add<obj_loader, obj_loader_black_mask, obj_loading_light>(); }

}  // namespace ambrelo
