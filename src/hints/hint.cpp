/*
 * Decides whether a hint shows its sketch or a mask, and runs the slow reveal after a purchase. On
 * creation a hint collects its save keys from its chain row and compares them with the save; a
 * locked one goes under the mask and, if buyable, is given a widget a frame later. The widget
 * calls purchase, which writes the save and sets unlock_hint, and step then does the reveal from
 * frame to frame.
 */
#include "hints/hint.h"

#include "core/animation.h"
#include "hints/unlocking.h"

namespace ambrelo {
namespace {

constexpr double reveal_step = 0.1;

// A value defined in the level wins even when it is zero; the global one is read only if the level
// has none.
const Value& level_or_global(const Saves& saves, std::string_view key) {
    const Value& value = saves.scr_savefile_get(LevelKey::unchecked(key));
    return value.is_defined() ? value : saves.scr_get_savefile_global(GlobalKey::unchecked(key));
}

}  // namespace

void obj_hint_parent::create() {
    PageContent::create();
    if (!sprite()) set_sprite("spr_hint_of_an_earlier_dream");
    // Kept before put_on_mask swaps the sprite, since the reveal needs it to bring the sketch
    // back.
    orginal_sprite = sprite();
    set_mask("spr_no_collision_mask");
}

void obj_hint_parent::put_on_mask() {
    scr_sprite_play(*this, "spr_hint_hidden_mask");
    unlock_hint = unlock_done = false;
}

void obj_hint_parent::step() {
    if (!unlock_hint || unlock_done) return PageContent::step();

    // It is being revealed: the mask thins to nothing, and the sketch comes up in its place.
    if (sprite() != orginal_sprite) {
        if (at_most(alpha, 0)) return set_sprite(orginal_sprite);
        // From full alpha the mask takes about ten frames to thin out, at 0.1 a frame.
        alpha -= reveal_step;
    } else if (at_most(alpha, 0)) {
        // Lifts the sketch just off zero, to about 0.1. From the next frame the last branch runs,
        // hands over to PageContent::step and waits for full alpha.
        alpha += reveal_step;
    } else {
        unlock_done = at_least(alpha, 1);
        PageContent::step();
    }
}

void obj_hint_parent_v2::create() {
    obj_hint_parent::create();
    // scr_hint_run comes last because it dereferences savefile_var and reads both key lists filled
    // here.
    scr_hint_init(chain_.hints[row_].bought);
    scr_hint_done_vars(chain_.done_keys(row_));
    scr_hint_activate_var(chain_.widget_keys(row_));
    scr_hint_run();
}

void obj_hint_parent_v2::scr_hint_done_vars(Keys keys) {
    for (const auto key : keys) game().log("Hints object {} - done var added to the list: {}", name(), key);
    list_of_hints_done_vars = std::move(keys);
}

void obj_hint_parent_v2::scr_hint_activate_var(Keys keys) {
    for (const auto key : keys) game().log("Hints object {} - hint actived var added to the list: {}", name(), key);
    list_of_hints_activate_vars = std::move(keys);
}

bool obj_hint_parent_v2::none_reads_zero(const Keys& keys, std::string_view kind) const {
    // An empty list gives true. The loop does not stop at the first zero, so the log shows each
    // key.
    bool none = true;
    for (const std::string_view key : keys) {
        const Value& value = level_or_global(saves(), key);
        game().log("{} var {} = {}", kind, key, value.describe());
        if (value == 0) none = false;
    }
    return none;
}

void obj_hint_parent_v2::scr_hint_run() {
    const bool bought = saves().scr_get_savefile_global(*savefile_var) == 1;
    // A bought hint is unlocked without looking at its done keys. One not bought still opens by
    // itself once none of them reads zero.
    const bool unlocked = bought || none_reads_zero(list_of_hints_done_vars, "Done");
    const bool buyable = none_reads_zero(list_of_hints_activate_vars, "Active");
    game().log("is this hint unlocked: {:d}", unlocked);
    game().log("can this hint be bought: {:d}", buyable);
    if (!unlocked) put_on_mask();
    if (!unlocked && buyable) after(1, [this] { offer_widget(); });
}

void obj_hint_parent_v2::offer_widget_if_now_buyable() {
    // Called on the hints of the page after a purchase; widget_offered stops a second widget on
    // one that already has its own.
    if (widget_offered || unlock_hint || !none_reads_zero(list_of_hints_activate_vars, "Active")) return;
    offer_widget();
}

void obj_hint_parent_v2::offer_widget() {
    widget_offered = true;
    const int widget_depth = depth_in_book(game(), book_depth::widget);
    if (hints_are_free(game()) && next_hint_timer(game()) > 0) {
        game().create<obj_hint_available_timer>(position(), widget_depth, *this);
    } else {
        game().create<obj_unlock_hint_coin>(position(), widget_depth, *this);
    }
}

void obj_hint_parent_v2::purchase() {
    saves().scr_set_savefile_global(*savefile_var, true);
    if (!hints_are_free(game())) {
        saves().scr_set_savefile_global("erasers_count", erasers_count(game()) - this_hint_cost);
    }
    saves().savegame_global();
    // unlock_done is still false from put_on_mask, so this alone starts the reveal in step.
    unlock_hint = true;
}

}  // namespace ambrelo
