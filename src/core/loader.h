#pragma once

#include <map>
#include <vector>

#include "core/loader_configuration.h"
#include "core/object.h"

namespace ambrelo {

/// The loading room's worker. At full speed it steps through the pictures of the part of the level entered, one a
/// frame, while the screen reads them into memory ahead of it, and lifts the black mask as it goes; then it lights up
/// and enters the room that the slot names.
class obj_loader : public Object {
public:
    using Group = std::vector<const Sprite*>;

    void create() override;

    void scr_loader_init() { sprites_to_load_list.clear(); }
    void scr_loader_create_group(std::string_view name) { sprites_to_load_list[name].clear(); }
    void scr_loader_add_group_sprite(const Sprite& sprite, std::string_view group);
    const Group* scr_loader_get_group(std::string_view name) const;
    void scr_loader_populate_with_group(const Group& group);
    void scr_loader_group_print(std::string_view name) const;

    // No trip takes these: each brings a whole level in one list, for machines on which the parts are not worth it.
    void scr_loader_configuration_player_level_13backup() { configure_whole_level("13"); }
    void scr_loader_configuration_player_level_15backup() { configure_whole_level("15"); }
    void scr_loader_configuration_player_level_16backup() { configure_whole_level("16"); }

private:
    void configure(const LoaderConfiguration& configuration);
    /// Makes the configuration's group anew and fills it, without adding it to what is shown.
    void fill_group(const LoaderConfiguration& configuration);
    void configure_whole_level(std::string_view level_index);
    void preload_next();
    void lift_mask(double extra);
    void light_up();

    int original_game_speed = 0;
    std::string previous_level, current_level;
    std::map<std::string_view, Group> sprites_to_load_list;
    Group preload_for_cutscene;
    std::size_t total = 0, done = 0;
    std::size_t currentSpriteId = 0, currentImageId = 0;
    double loader_mask_move_by = 0;
    Alarm next_step{*this, [this] { preload_next(); }};
};

void add_loader(Catalog& catalog);

}  // namespace ambrelo
