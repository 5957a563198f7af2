// The stairs in her room hold only in the light, and only for one trip. After that it takes the moon to get across.
#include "levels/level_14/stairs_and_moon.h"

#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

constexpr double first_creaking_board = 539.6;
// Entry i belongs to obj_14_2_plank_(i + 1). The delays rise along the table, so the stairs break
// from the foot upward.
constexpr int plank_delays[] = {5, 8, 12, 16, 20, 25, 29, 35};  ///< from the foot up
constexpr std::string_view only_real_in_the_light = "bt_3_click_on_missing_stairs";
constexpr std::string_view how_to_start_over = "bt_3_stairs_fell_in_the_dark";

// These two add nothing to the wall, but being types of their own lets the moon remove them by
// type when she has to walk aboard.
struct obj_14_2_block_stairs_access : obj_wall_parent {};
struct obj_14_2_stairs_walk_mask : obj_wall_parent {};

// Stands for the fall after the key was taken. A fall before that is not saved, so entering the
// room again finds the planks in place.
bool stairs_are_gone(const Saves& saves) { return saves.is_set("player_is_back_after_key_taken"); }

struct obj_14_2_block_stairs_access_2 : obj_wall_parent {
    // Running the step at once gives the wall its right solidity from the first frame.
    void create() override { scr_event_run_step(*this); }
    void step() override { set_collision(*this, stairs_are_gone(saves())); }
};

struct obj_14_2_plank_parent : Object {
    static constexpr double grav = 1;

    explicit obj_14_2_plank_parent(int frames_until_it_gives) : delay(frames_until_it_gives) {}

    int delay;
    double vsp = 4;
    bool fall = false;

    void give_way() {
        after(delay, [this] { fall = true; });
    }
    void step() override {
        // The speed grows before it is used, so a plank falls 5 pixels in its first frame, then 6,
        // then 7.
        if (fall) vspeed = vsp += grav;
        // The top edge is tested, so a plank goes only when all of it is below the room.
        if (bounds().top > game().room().size.height) destroy();
    }
};

struct obj_14_2_plank_controller : Object {
    bool start_fall = false;

    void create() override {
        // Without the key the planks stay, and step decides when they fall. With it, they are
        // cleared away with no fall to watch.
        if (!saves().is_set("key_taken")) return;
        // A game that is continued before she has walked back begins on this side too.
        saves().scr_savefile_set("player_is_back_after_key_taken", true);
        block_stairs(game(), StairEnd::foot, 4);
        game().destroy(any<obj_14_2_plank_parent>);
        destroy();
    }

    // There are two ways to bring the stairs down. Past x 539.6 with the light off they fall under
    // her, once, because start_fall is then set. With the key taken they fall when she is back at
    // 539.6 or less, and the saved key written there stops a second run.
    void step() override {
        const bool at_the_stairs = scr_player_get_x(game()) > first_creaking_board;
        if (at_the_stairs && !start_fall && !saves().is_set("light_is_on")) {
            collapse();
            // Has to follow collapse, which sets the start_fall that must_start_over reads.
            if (must_start_over()) scr_player_speak(game(), how_to_start_over);
        }
        if (!at_the_stairs && saves().is_set("key_taken") && !stairs_are_gone(saves())) {
            collapse();
            saves().scr_savefile_set("player_is_back_after_key_taken", true);
        }
    }

    /// They fell before she had the key. On her first visit that is no loss: the lamp will send her round anyway.
    bool must_start_over() const { return start_fall && !saves().is_set("key_taken") && has_come_round_again(saves()); }

    // The wall at the foot stands at once, while the sound and the planks wait one frame. Saving
    // the fall is left to the caller, since only the fall after the key is kept.
    void collapse() {
        start_fall = true;
        block_stairs(game(), StairEnd::foot, 8);
        after(1, [this] {
            scr_sound_play_once(game(), "snd_level_14_stairs_dropping");
            // All planks are told in the same frame and each counts its own delay: the first drops
            // 5 frames later, the eighth 35.
            for (auto* plank : game().all<obj_14_2_plank_parent>()) plank->give_way();
        });
    }
};

/// Its click, scr_obj_14_2_stairs_mask_click, is the remark's.
struct obj_14_2_stairs_mask : Remark {
    obj_14_2_stairs_mask() : Remark(only_real_in_the_light) {}

    void step() override {
        Remark::step();
        // The controller destroys itself when the room opens with the key taken, so there may be
        // none. The remark then keeps its ordinary text.
        const auto* planks = game().first<obj_14_2_plank_controller>();
        const bool start_over = planks && planks->must_start_over();
        text_key = start_over ? how_to_start_over : only_real_in_the_light;
        // The mask can be clicked only when there is something to remark on: a restart is needed,
        // the stairs are gone, or it is dark. With the light on and the stairs whole it is out of
        // the way.
        set_collision(*this, start_over || stairs_are_gone(saves()) || !saves().is_set("light_is_on"));
    }
};

// Carries Aveth across in one pass through the states, from waiting to sinking out of sight.
// Control is taken while the moon rises and comes back in let_her_go. The blinking runs beside
// this on its own timers and does not touch the state.
class obj_14_2_moon : public Object {
    /// How far the ride has come.
    enum State {
        waiting,
        rising,
        moon_at_first_location,
        player_at_first_location,
        moon_at_second_location,
        player_at_second_location,
    };

    // The arrival radius is wider than one step, so the moon can't jump over its goal: from 6
    // pixels away it moves to 2 and counts as there.
    static constexpr double pace = 4, near_enough = 5;
    static constexpr Vec2 first_location{710, 1008.91}, second_location{894.6, 884.66}, below_the_house{894.6, 1171.5};
    // Both lines lie short of the marker she walks to, 674.5 against 710 and 965.6 against 994, so
    // she is still walking as she crosses them.
    static constexpr double aboard_x = 674.5, ashore_x = 965.6;

public:
    void create() override {
        if (saves().is_set("moon_cutscene_done")) return destroy();
        open_eyes();
    }

    void step() override {
        switch (state) {
            case waiting:
                if (saves().is_set("start_moon_cutscene") && saves().is_set("light_is_on")) state = rising;
                return;
            case rising:
                take_control(game());
                if (drift_to(first_location)) state = moon_at_first_location;
                return;
            case moon_at_first_location:
                // The walls at the foot would keep her from the moon. This repeats on each frame
                // of the state, which does no harm once they are gone.
                game().destroy(any<obj_14_2_block_stairs_access>);
                game().destroy(any<obj_14_2_stairs_walk_mask>);
                if (lead_aveth(aboard_x, first_location.x)) state = player_at_first_location;
                return;
            case player_at_first_location: return carry();
            case moon_at_second_location:
                // Ends the weightless pose that carry gave her, before she is made to walk.
                set_player_state(game(), player_state::walk);
                if (lead_aveth(ashore_x, 994)) let_her_go();
                return;
            case player_at_second_location: return sink();
        }
    }

private:
    // Shows image 0 for 40 frames and image 1 for 4, then starts itself again, a loop of 44
    // frames.
    void open_eyes() {
        scr_image_index_set_still(*this, 0);
        after(40, [this] {
            scr_image_index_set_still(*this, 1);
            after(4, [this] { open_eyes(); });
        });
    }

    // Aims afresh on each call and sets the motion for the coming move. On arrival the speed is 0,
    // so the moon stands still.
    bool drift_to(Vec2 point) {
        const Vec2 way = point - position();
        const bool there = way.length() <= near_enough;
        set_motion(there ? 0 : pace, way.direction());
        return there;
    }

    /// Walks her toward `marker_x` until she has passed `x_to_pass`.
    bool lead_aveth(double x_to_pass, double marker_x) {
        // Works only for a walk to the right: anyone already beyond `x_to_pass` counts as arrived.
        if (scr_player_get_x(game()) < x_to_pass) {
            scr_player_go_to_x(game(), marker_x);
            return false;
        }
        scr_player_stop(game());
        scr_player_stop_all_move_sounds(game());
        return true;
    }

    void carry() {
        // The moon's motion is set first so that she copies this frame's values. On the last frame
        // that is a speed of 0, which keeps her from drifting on alone.
        if (drift_to(second_location)) state = moon_at_second_location;
        set_player_state(game(), player_state::weightless_idle);
        aveth(game())->set_motion(speed(), direction());
    }

    /// Down behind the floor, and gone.
    void sink() {
        // Here y grows downward, so the ride goes on while y is still the smaller number.
        if (!below(y, below_the_house.y)) return destroy();
        set_motion(pace, (below_the_house - position()).direction());
    }

    void let_her_go() {
        // She is past 965.6 by now and this wall is at 894.6, behind her, so once she can walk
        // again she can't go back over the gap.
        block_stairs(game(), StairEnd::top, 8);
        scr_enable_gui(game());
        saves().scr_savefile_set("moon_cutscene_done", true);
        state = player_at_second_location;
    }
};

}  // namespace

void block_stairs(Game& game, StairEnd end, double height) {
    // The blocker is of the type that the moon destroys, so a wall put at the foot by a collapse
    // is gone again by the time she boards.
    const Vec2 corner = end == StairEnd::foot ? Vec2{639, 798.75} : Vec2{894.6, 674.5};
    auto& blocker = game.create<obj_14_2_block_stairs_access>(corner, "Walking_masks");
    blocker.yscale = height;
    blocker.visible = false;
}

void add_stairs_and_moon(Catalog& catalog) {
    catalog.add<obj_14_2_plank_controller, obj_14_2_plank_parent, obj_14_2_stairs_walk_mask, obj_14_2_stairs_mask,
                obj_14_2_block_stairs_access, obj_14_2_block_stairs_access_2, obj_14_2_moon>();
    for (std::size_t i = 0; i < std::size(plank_delays); ++i) {
        // The names count from 1 and the table from 0: i = 7 gives obj_14_2_plank_8 and its delay
        // of 35.
        catalog.add_as<obj_14_2_plank_parent>(fmt::format("obj_14_2_plank_{}", i + 1), plank_delays[i]);
    }
}

}  // namespace ambrelo
