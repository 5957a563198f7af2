/*
 * Plays a shot of the gun from aiming to the web or the splash in which it ends. The pieces talk
 * through saved integers: travel_to writes the gun's goal into the "_state" keys, and gun, bullet
 * and shadows look up their own size, place or speed from them. The gun creates the bullet once it
 * has arrived. The bullet turns into a web on a pupil or falls into its own shadow. Webs mark the
 * pupils they touch, and check_eyes saves an eye's key when all five of its pupils are marked.
 */
#include "levels/level_15/gun.h"

#include <array>

#include "levels/patterns.h"

namespace ambrelo {
namespace {

// By the value of a setting's key.
constexpr std::array gun_y_by_height{0.0, 101.175, 145.55, 189.925, 234.3, 278.675, 323.05, 367.425, 411.8};
// Goes with the nine heights above. Level 0 is the top, y 0, with a shadow of 0.3; level 8 is the
// lowest, y 411.8, with a shadow of 1.1. The shadow grows as the gun comes down.
constexpr std::array shadow_scale_by_height{0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};
// Depth 0 is the farthest from the viewer and the smallest, depth 4 the nearest.
constexpr std::array scale_by_depth{0.8, 0.85, 0.9, 0.95, 1.0};
constexpr std::array shadow_y_by_depth{603.5, 631.9, 663.85, 688.7, 713.55};
// The speed falls as the setting rises: 0 gives 22.5 pixels a frame, 6 gives 5.
constexpr std::array speed_by_power{22.5, 20.0, 15.0, 12.5, 10.0, 7.5, 5.0};
// Frames that the ball flies closed: 3 at setting 0, 24 at setting 6.
constexpr std::array delay_by_opening{3, 7, 10, 14, 17, 20, 24};

// The gun rests at the middle of its nine heights and five depths.
constexpr int facing_left = 0, resting_height = 4, resting_depth = 2;
constexpr int wall_depth = 0, eye_depth = 1;
constexpr int pupils_per_eye = 5;
// Neighbouring depths are 0.05 apart in scale, about seven steps. Most neighbouring heights are
// 44.375 pixels apart, about eight steps.
constexpr double travel_speed = 6, scale_step = 0.0075;

constexpr std::string_view motor_sound = "snd_level_15_gun_moving";
constexpr std::string_view hit_sound = "snd_level_15_bullet_hitting_eye";

// Reads the save afresh on each call, so a goal written by the gun reaches the others at their
// next step. The clamp keeps a value outside the table on its nearest end: 9 in a table of nine
// reads entry 8, and -1 reads entry 0.
auto look_up(const auto& table, const Object& self, LevelKey key) {
    return table[std::clamp<int>(self.saves().integer(key), 0, table.size() - 1)];
}

bool faces_left(const Object& self) { return self.saves().integer("gun_direction_state") == facing_left; }
bool is_at_depth(const Object& self, int distance) { return self.saves().integer("gun_depth_state") == distance; }
double shadow_line(const Object& self) { return look_up(shadow_y_by_depth, self, "gun_depth_state"); }
void scr_15_4_move_shadow_logic(Object& shadow) { scr_move_go_to_y(shadow, shadow_line(shadow), travel_speed); }

struct obj_15_4_gun_shadow : Object {
    // Takes its size and place outright, so the room opens with the shadow where it belongs. From
    // then on step moves it there bit by bit.
    void create() override {
        scr_15_4_scale_shadow_logic();
        y = shadow_line(*this);
    }
    void step() override {
        scr_15_4_scale_shadow_logic(scale_step);
        scr_15_4_move_shadow_logic(*this);
    }
    void scr_15_4_scale_shadow_logic(double step = 0) {
        scr_instance_set_scale(*this, look_up(shadow_scale_by_height, *this, "gun_level_state"), step);
    }
};

// A web begins in sticking and settles in stuck. The other chain runs from missing through falling
// to fallen and ends at the line of the gun's shadow.
struct obj_15_4_web : Object {
    enum State { sticking, stuck, missing, falling, fallen };

    void create() override {
        set_sprite(faces_left(*this) ? "spr_15_4_open_blocker_left_spine" : "spr_15_4_open_blocker_right_spine");
        // Skin and mixes belong to the skeleton, so the sprite has to be chosen before them.
        set_skin(game().random.choose(
            {"images/eye_patch_1", "images/eye_patch_2", "images/eye_patch_3", "images/eye_patch_4"}));
        set_mix("target_hit", "target_hit_idle", 0.1);
        set_mix("target_miss", "target_miss_falling", 0.1);
        game().sounds.sound_start(hit_sound, false);
    }
    void step() override {
        switch (state) {
            case sticking:
                scr_skeleton_play(*this, "target_hit");
                // Changes over six frames before the end of the hit, for instance at frame 24 of
                // 30.
                if (scr_skeleton_frame_event(*this, image_count() - 6)) state = stuck;
                break;
            case stuck: return scr_skeleton_play(*this, "target_hit_idle");
            case missing:
                scr_skeleton_play(*this, "target_miss");
                return scr_skeleton_end_set_state(*this, "target_miss", falling);
            case falling:
                scr_skeleton_play(*this, "target_miss_falling");
                vspeed = travel_speed;
                if (y + 50 > scr_instance_get_y(game(), any<obj_15_4_gun_shadow>)) state = fallen;
                break;
            case fallen: scr_instance_stop(*this); return scr_skeleton_stop(*this);
        }
    }
};

enum class Eye { left, right };

constexpr LevelKey covered_key(Eye eye) {
    return eye == Eye::left ? LevelKey("left_eye_is_covered") : LevelKey("right_eye_is_covered");
}

/// One of an eye's five pupils. It shuts under a web for the rest of the visit, and for good once all five have.
struct EyePatchMask : Object {
    explicit EyePatchMask(Eye eye) : eye(eye) {}

    Eye eye;
    bool is_convered = false;

    void create() override { scr_event_run_step(*this); }
    void step() override {
        // Only ever set to true, so the pupil stays shut whatever becomes of the web.
        if (scr_instance_meeting_obj(*this, any<obj_15_4_web>)) is_convered = true;
        // The truth value serves as the image index: 0 while open, 1 when shut.
        scr_image_index_set_still(*this, is_convered || saves().is_set(covered_key(eye)));
    }
};

struct obj_15_4_far_wall_mask : Object {};

struct obj_15_4_bullet_shadow : Object {
    void create() override { y = shadow_line(*this); }
    void step() override { scr_15_4_move_bullet_shadow_logic(); }
    void scr_15_4_move_bullet_shadow_logic() {
        scr_15_4_move_shadow_logic(*this);
        // With no bullet left the shadow keeps its own x.
        x = scr_instance_get_x(game(), "obj_15_4_gun_bullet").value_or(x);
    }
};

// Flies closed, opens after its delay, and then either sticks to a pupil or lands and splashes.
// The flags `state` and landed_ are separate, since a ball can reach the ground before it has
// opened.
class obj_15_4_gun_bullet : public Object {
public:
    void create() override {
        set_scale(look_up(scale_by_depth, *this, "gun_depth_state"));
        const double power = look_up(speed_by_power, *this, "gun_power_configuration");
        hspeed = faces_left(*this) ? -power : power;
        // Starts upward. With 1.2 added per step the speed is -7, -5.8 and so on, and turns
        // positive after six steps.
        vspeed = -7;
        show_flying(faces_left(*this));
        opening_delay_ = look_up(delay_by_opening, *this, "gun_armed_configuration");
    }
    void step() override {
        // The order matters. fly creates the shadow that fall looks for, and it may destroy the
        // bullet on a pupil, hence the test before fall. A landing begins its splash in the same
        // step.
        if (!landed_) fly();
        if (!landed_ && is_alive()) fall();
        if (landed_) splash();
    }
    // Covers both endings, the web and the splash, so no shadow is left behind.
    void destroyed() override { shadow_.destroy(); }

private:
    enum State { closed, opening, open };

    static constexpr double gravity = 1.2, opening_drag = 7.5;
    /// It lands this far into its shadow, which is the shadow's middle.
    static constexpr double sink = 20;
    static constexpr std::string_view splash_sprite = "spr_15_4_bullet_splash";

    void show_flying(bool leftward) {
        set_sprite(leftward ? "spr_15_4_gun_bullet_left_spine" : "spr_15_4_gun_bullet_right_spine");
    }

    void fly() {
        // A closed ball can bounce but not stick, because the way out of this branch skips
        // scr_15_4_stick_on_far.
        if (state == closed) {
            if (!shadow_) shadow_ = game().create<obj_15_4_bullet_shadow>(position(), "Bullet_shadow");
            scr_skeleton_play(*this, "closed_loop");
            if (scr_wait(opening_delay_)) state = opening;
            return scr_15_4_bounce_on_very_far();
        }
        scr_skeleton_play(*this, "ready");
        // The opening state lasts for one step, so the drag is applied once.
        if (state == opening) scr_15_4_slow_down_the_bullet_on_opening();
        state = open;
        scr_15_4_bounce_on_very_far();
        scr_15_4_stick_on_far();
    }

    // The clamp stops the ball at zero instead of turning it round: 22.5 becomes 15, and -5
    // becomes 0.
    void scr_15_4_slow_down_the_bullet_on_opening() { hspeed -= std::clamp(hspeed, -opening_drag, opening_drag); }

    void scr_15_4_bounce_on_very_far() {
        if (!is_at_depth(*this, wall_depth) || !scr_instance_meeting_obj(*this, any<obj_15_4_far_wall_mask>)) return;
        // The ball can still overlap the wall in the next step, and a second turn would send it
        // back into it.
        if (!scr_trigger_once("bounce")) return;
        hspeed = -hspeed;
        // The gun's facing is the direction of the shot, so after the bounce the opposite picture
        // is right.
        show_flying(!faces_left(*this));
    }

    void scr_15_4_stick_on_far() {
        if (!is_at_depth(*this, eye_depth) || !scr_instance_meeting_obj(*this, any<EyePatchMask>)) return;
        game().create<obj_15_4_web>(position(), "Patch");
        destroy();
    }

    // Tests against this bullet's own shadow, so the gun's shadow doesn't count as ground.
    bool is_down_after(double drop) { return game().meeting(*this, {x, y + drop - sink}, shadow_) != nullptr; }

    // Speeds up as long as the ball is rising or the next move would not land it. Otherwise it
    // goes down pixel by pixel until it touches, so a fast ball doesn't end too deep: at a speed
    // of 9.8 it takes at most ten such moves.
    void fall() {
        if (!above(vspeed, 0) || !is_down_after(vspeed)) {
            vspeed += gravity;
            return;
        }
        for (int moved = 0; moved < vspeed && !is_down_after(0); ++moved) ++y;
        landed_ = true;
        scr_instance_stop(*this);
        scr_sprite_play(*this, splash_sprite);
        scr_sound_play_once(game(), hit_sound);
    }

    void splash() {
        if (scr_sprite_end_event(*this, splash_sprite)) destroy();
    }

    int opening_delay_ = 0;
    bool landed_ = false;
    Handle<> shadow_;
};

// Counts webs of this visit only, not the saved key. On a later visit it may be false for an eye
// that is already covered.
bool is_covered(Game& game, Eye eye) {
    const auto webbed = [eye](const EyePatchMask* pupil) { return pupil->eye == eye && pupil->is_convered; };
    return std::ranges::count_if(game.all<EyePatchMask>(), webbed) == pupils_per_eye;
}

}  // namespace

// Places the gun by the saved state keys at once, without travel.
void obj_15_4_gun::create() {
    scr_15_4_direction_gun_logic();
    y = look_up(gun_y_by_height, *this, "gun_level_state");
    scr_15_4_gun_depth_logic();
}

// A shot runs from aiming through firing, recoiling and returning to idle. Control is taken again
// on each step until the gun is back at rest. Only the firing and recoiling states play the shot;
// in the others the skeleton is held on its first frame.
void obj_15_4_gun::step() {
    if (state != idle) take_control(game());
    if (state == firing || state == recoiling) {
        scr_skeleton_play(*this, "gun_shot");
    } else {
        scr_skeleton_play(*this, "gun_move");
        scr_skeleton_frame_set_first_still(*this);
    }
    (state == aiming || state == returning ? scr_sound_play : scr_sound_stop)(game(), motor_sound);

    switch (state) {
        case aiming:
            if (travel_to(saves().integer("gun_orientation_configuration"),
                          saves().integer("gun_up_down_configuration"), saves().integer("gun_depth_configuration"))) {
                state = firing;
            }
            break;
        case firing:
            scr_instance_create_layer_single<obj_15_4_gun_bullet>(game(), position(), "Gun_bullet");
            // Leaving the state in the same step keeps it to one bullet a shot.
            state = recoiling;
            break;
        case recoiling: return scr_skeleton_end_set_state(*this, "gun_shot", returning);
        case returning:
            // Only the state keys go back to rest. The configuration keys stay, so the panel still
            // shows the last settings.
            if (travel_to(facing_left, resting_height, resting_depth)) {
                scr_enable_gui(game());
                state = idle;
            }
            break;
    }
}

// The goal is saved first, since the movers and the gun's shadow all read it from there.
bool obj_15_4_gun::travel_to(int facing, int height, int distance) {
    saves().scr_savefile_set("gun_direction_state", facing);
    saves().scr_savefile_set("gun_level_state", height);
    saves().scr_savefile_set("gun_depth_state", distance);
    const bool turned = scr_15_4_direction_gun_logic();
    const bool raised = scr_15_4_move_gun_logic();
    // The first two movers have already run and the third stands first in the condition, so all
    // three move on every step. Behind the && it would wait until the others were done.
    return scr_15_4_gun_depth_logic(scale_step) && raised && turned;
}

bool obj_15_4_gun::scr_15_4_direction_gun_logic() {
    scr_skeleton_change(*this, faces_left(*this) ? "spr_15_4_gun_left_spine" : "spr_15_4_gun_right_spine");
    // Turning takes no time, so it can't hold up the journey.
    return true;
}

bool obj_15_4_gun::scr_15_4_move_gun_logic() {
    return scr_move_go_to_y(*this, look_up(gun_y_by_height, *this, "gun_level_state"), travel_speed);
}

bool obj_15_4_gun::scr_15_4_gun_depth_logic(double step) {
    return scr_instance_set_scale(*this, look_up(scale_by_depth, *this, "gun_depth_state"), step);
}

bool gun_is_idle(Game& game) { return scr_skeleton_state_get(game, any<obj_15_4_gun>) == obj_15_4_gun::idle; }

void check_eyes(Game& game) {
    for (const Eye eye : {Eye::right, Eye::left}) {
        // Writes only true. An eye that was covered on an earlier visit keeps its key though its
        // webs are gone.
        if (is_covered(game, eye)) game.saves.scr_savefile_set(covered_key(eye), true);
    }
}

void add_gun(Catalog& catalog) {
    catalog.add<obj_15_4_gun, obj_15_4_gun_shadow, obj_15_4_gun_bullet, obj_15_4_web, obj_15_4_far_wall_mask>();
    // is_covered asks for exactly pupils_per_eye marked pupils, so the number of names for each
    // eye has to match that constant.
    for (const auto* pupil : {"obj_15_4_eye_patch_mask_small_right_1", "obj_15_4_eye_patch_mask_small_right_2",
                              "obj_15_4_eye_patch_mask_small_right_3", "obj_15_4_eye_patch_mask_small_right_4",
                              "obj_15_4_eye_patch_mask_small_right_5"}) {
        catalog.add_as<EyePatchMask>(pupil, Eye::right);
    }
    for (const auto* pupil : {"obj_15_4_eye_patch_mask_small_left_1", "obj_15_4_eye_patch_mask_small_left_2",
                              "obj_15_4_eye_patch_mask_small_left_3", "obj_15_4_eye_patch_mask_small_left_4",
                              "obj_15_4_eye_patch_mask_small_left_5"}) {
        catalog.add_as<EyePatchMask>(pupil, Eye::left);
    }
}

}  // namespace ambrelo
