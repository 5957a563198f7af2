#include "hints/hint.h"

#include "core/animation.h"
#include "hints/unlocking.h"

namespace ambrelo {
namespace {

constexpr double reveal_step = 0.1;

const Value& level_or_global(const Saves& saves, std::string_view key) {
    const Value& value = saves.scr_savefile_get(LevelKey::unchecked(key));
    return value.is_defined() ? value : saves.scr_get_savefile_global(GlobalKey::unchecked(key));
}

}  // namespace

void obj_hint_parent::create() {
    PageContent::create();
    if (!sprite()) set_sprite("spr_hint_of_an_earlier_dream");
    orginal_sprite = sprite();
    set_mask("spr_no_collision_mask");
}

void obj_hint_parent::put_on_mask() {
    scr_sprite_play(*this, "spr_hint_hidden_mask");
    unlock_hint = unlock_done = false;
}

void obj_hint_parent::step() {
    const bool revealing = unlock_hint && !unlock_done;
    if (revealing && sprite() != orginal_sprite) {
        if (scr_image_alpha_out(*this, reveal_step)) set_sprite(orginal_sprite);
    } else {
        unlock_done = unlock_hint && (unlock_done || at_least(alpha, 1));
        PageContent::step();
    }
}

void obj_hint_parent_v2::create() {
    obj_hint_parent::create();
    scr_hint_done_vars();
    scr_hint_activate_var();
    scr_hint_run();
}

void obj_hint_parent_v2::scr_hint_done_vars() const {
    for (const std::string_view key : chain_.hints[row_].done) {
        if (key.empty()) continue;
        game().log("Hints object {} - done var added to the list: {}", name(), key);
        game().log("Done var {} = {}", key, level_or_global(saves(), key).describe());
    }
}

void obj_hint_parent_v2::scr_hint_activate_var() const {
    for (const std::string_view key : chain_.widget_keys(row_)) {
        game().log("Hints object {} - hint actived var added to the list: {}", name(), key);
        game().log("Active var {} = {}", key, level_or_global(saves(), key).describe());
    }
}

void obj_hint_parent_v2::scr_hint_run() {
    const bool unlocked = chain_.is_unlocked(saves(), row_);
    const bool buyable = std::ranges::none_of(chain_.widget_keys(row_),
                                              [&](std::string_view key) { return level_or_global(saves(), key) == 0; });
    game().log("is this hint unlocked: {:d}", unlocked);
    game().log("can this hint be bought: {:d}", buyable);
    if (!unlocked) put_on_mask();
    if (!unlocked && buyable) after(1, [this] { offer_widget(); });
}

void obj_hint_parent_v2::offer_widget() {
    const int widget_depth = depth_in_book(game(), book_depth::widget);
    if (hints_are_free(game()) && next_hint_timer(game()) > 0) {
        game().create<obj_hint_available_timer>(position(), widget_depth, *this);
    } else {
        game().create<obj_unlock_hint_coin>(position(), widget_depth, *this);
    }
}

void obj_hint_parent_v2::purchase() {
    saves().scr_set_savefile_global(chain_.hints[row_].bought, true);
    if (!hints_are_free(game()))
        saves().scr_set_savefile_global("erasers_count", erasers_count(game()) - this_hint_cost);
    saves().savegame_global();
    unlock_hint = true;
}

}  // namespace ambrelo
