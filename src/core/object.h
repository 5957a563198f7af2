#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/game.h"

namespace ambrelo {

struct light_point;

/// An instance that knows the game. Step handlers are mostly a switch on `state` that waits and acts once, so the
/// means for that live here.
class Object : public Instance {
public:
    Game& game() const { return static_cast<Game&>(world()); }
    Saves& saves() const { return game().saves; }
    Flags& flags() const { return game().flags; }

    /// Name its values with a plain enum in the class.
    int state = 0;
    void scr_skeleton_state_set(int new_state);
    int scr_skeleton_state_get();
    /// Mirrors `state` in the level's save from now on.
    void scr_skeleton_state_persist(LevelKey key) { savefile_state_var = key; }
    void scr_sprite_state_set(int new_state) { scr_skeleton_state_set(new_state); }
    void scr_sprite_state_set_once(int new_state);
    int scr_sprite_state_get() const { return state; }

    /// Call once a frame: true from the `frames`-th call with this key on, until the key is reset.
    bool scr_wait(double frames, std::string_view key);
    /// The instance's one countdown without a key. It runs once, for the frames of its first call.
    bool scr_wait(double frames);
    void scr_wait_reset(std::string_view key);
    /// The key of the last wait that ran out exactly.
    const std::optional<std::string>& scr_wait_get_state() const { return scr_wait_last_state; }

    /// True the first time only, until the key is reset.
    bool scr_trigger_once(std::string_view key);
    void scr_trigger_reset(std::string_view key);

    /// A number that a helper keeps in its caller between calls; it begins as `first`.
    double& memo(std::string_view name, double first = 0);

    /// The light that `scr_light_create` made last at this instance.
    Handle<light_point> inst_light;

private:
    std::optional<LevelKey> savefile_state_var;
    std::map<std::string, double, std::less<>> scr_wait_ds_map;
    std::optional<std::string> scr_wait_last_state;
    std::optional<double> scr_wait_time_to_wait;  ///< has a value once started: scr_wait_started
    std::set<std::string, std::less<>> scr_trigger_once_ds_map;
    std::map<std::string, double, std::less<>> memos_;
};

/// The state of the target's last instance; 0 when it has none.
int scr_skeleton_state_get(Game& game, const Target& target);
/// The state of its first.
std::optional<int> scr_skeleton_instance_state_get(Game& game, const Target& target);

}  // namespace ambrelo
