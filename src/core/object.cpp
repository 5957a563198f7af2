/*
 * Gives each object its state, countdowns, one-time triggers and remembered numbers, all held per
 * instance and looked up by key. Once a save variable is set, state changes are written through to
 * the save, and the getter reads them back from there.
 */
#include "core/object.h"

namespace ambrelo {

void Object::scr_skeleton_state_set(int new_state) {
    state = new_state;
    if (!savefile_state_var) return;
    saves().scr_set_savefile_var(*savefile_state_var, new_state);
    saves().savegame();
}

int Object::scr_skeleton_state_get() {
    // The saved value wins over the field, so a direct write to `state` is lost here once the
    // state is persisted.
    if (savefile_state_var) state = saves().integer(*savefile_state_var);
    return state;
}

void Object::scr_sprite_state_set_once(int new_state) {
    // One key serves all states: after the first call, a call with another state does nothing
    // until "do_it_once" is reset.
    if (scr_trigger_once("do_it_once")) scr_sprite_state_set(new_state);
}

bool Object::scr_wait(double frames, std::string_view key) {
    auto wait = scr_wait_ds_map.find(key);
    if (wait == scr_wait_ds_map.end()) wait = scr_wait_ds_map.emplace(key, frames).first;
    // The first call counts too: 3 frames leave 2, 1, 0, so the third returns true. A wait of 2.5
    // skips 0 and is never recorded as the last state.
    const double left = --wait->second;
    if (same(left, 0)) scr_wait_last_state = key;
    return at_most(left, 0);
}

bool Object::scr_wait(double frames) {
    scr_wait_time_to_wait = scr_wait_time_to_wait.value_or(frames) - 1;
    return at_most(*scr_wait_time_to_wait, 0);
}

void Object::scr_wait_reset(std::string_view key) { scr_wait_ds_map.erase(std::string(key)); }

bool Object::scr_trigger_once(std::string_view key) {
    return !scr_trigger_once_ds_map.contains(key) && scr_trigger_once_ds_map.emplace(key).second;
}

void Object::scr_trigger_reset(std::string_view key) { scr_trigger_once_ds_map.erase(std::string(key)); }

double& Object::memo(std::string_view name, double first) {
    const auto known = memos_.find(name);
    // Map nodes stay put, so the reference survives later insertions.
    return known != memos_.end() ? known->second : memos_.emplace(name, first).first->second;
}

int scr_skeleton_state_get(Game& game, const Target& target) {
    int last = 0;
    for (Instance* instance : game.all(target)) {
        if (auto* object = dynamic_cast<Object*>(instance)) last = object->scr_skeleton_state_get();
    }
    return last;
}

std::optional<int> scr_skeleton_instance_state_get(Game& game, const Target& target) {
    // Reads the field as it stands, without the refresh from the save that the function above
    // triggers.
    const auto* object = dynamic_cast<Object*>(game.first(target));
    return object ? std::optional(object->state) : std::nullopt;
}

}  // namespace ambrelo
