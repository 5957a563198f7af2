// The view through the telescope. The aim stands still and the arrows move the sky past it; a blink zooms in or out.
#include "levels/level_15/eye_halls.h"
#include "levels/level_15/sky_map.h"
#include "levels/level_15/sky_zoom.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

/// How far the sky may move from where it starts.
constexpr Box sky_limits{-1512.3, -553.8, 1476.8, 834.96};

/// Null until the room's controller has made it.
obj_15_5_1_sky_zoom_generator* zoom(Game& game) { return game.first<obj_15_5_1_sky_zoom_generator>(); }
// The null test comes first, so before the generator exists the view simply counts as not zoomed.
bool is_zoomed(Game& game) { return zoom(game) && zoom(game)->show; }
bool has_eye_lens(const Game& game) { return game.saves.is_set("eye_lens_installed"); }

struct obj_level_15_5_1_controller : obj_room_controller_parent {
    // How far the sky has been carried from its start, which is 0, 0. The limits above are
    // measured from the same point.
    double capture_x = 0, capture_y = 0;
    // The sky's speed in its latest step, handed over by the objects that move with it.
    double add_to_x_now = 0, add_to_y_now = 0;

    void create() override {
        scr_instance_create_controller<obj_15_sky_map_controller>(game());
        scr_instance_create_controller<obj_15_5_1_sky_zoom_generator>(game());
    }
    void step() override {
        // Adding the speed step by step keeps this sum level with the sky objects, which move by
        // the same hspeed and vspeed. The zoom is then told where the sky stands.
        capture_x += add_to_x_now;
        capture_y += add_to_y_now;
        // Used without a null test, since create has made the generator before the first step.
        zoom(game())->sky_position = {capture_x, capture_y};
    }
};

// There must be a controller in the room: the result of the search is used without a test. The
// arrows and the sky objects all reach the shared sums through this.
obj_level_15_5_1_controller& controller(Game& game) { return *game.first<obj_level_15_5_1_controller>(); }

// Panning.

/// The eyepiece fills the design's width; a narrower view draws its ring of arrows in, as far from the edges as
/// a 4:3 view leaves the outermost ones.
constexpr double outer_arrow_reach = 466, arrow_edge_margin = 46;

void draw_in_for_narrow_view(Game& game, Object& arrow) {
    const double view_half = base_view_size(game).width / 2.0, middle = game.room().size.width / 2.0;
    // With a view 800 wide the half is 400, and (400 - 46) / 466 is about 0.76. An arrow 466 from
    // the middle then stands at 354, which is 46 inside the edge. From a half of 512 upwards the
    // factor stays 1 and nothing moves.
    const double squeeze = std::min(1.0, (view_half - arrow_edge_margin) / outer_arrow_reach);
    // The arrow's present place is scaled, so this may be done only once for each arrow; a second
    // call would draw it in further.
    arrow.x = middle + (arrow.x - middle) * squeeze;
}

/// An arrow. It has no click: the sky looks for one that is held.
struct obj_15_5_1_move_mask : Hotspot {
    obj_15_5_1_move_mask(double sky_direction, CursorKind kind) : sky_move_direction(sky_direction), kind(kind) {}

    double sky_move_direction;
    CursorKind kind;

    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(kind);
        // Unseen until the first step has worked out whether it is on offer.
        alpha = 0;
        draw_in_for_narrow_view(game(), *this);
    }
    void step() override {
        Hotspot::step();
        // Offered means that the eye lens is in and the view is not zoomed. Usable also asks that
        // the sky can still go that way.
        const bool offered = has_eye_lens(game()) && !is_zoomed(game());
        const bool usable = offered && !sky_is_at_limit();
        set_collision(*this, usable);
        const bool held = scr_instance_meeting_mouse(*this) && scr_mouse_left_check(game());
        // Three looks: a usable arrow follows the button's own shading, one at the limit stays
        // faintly visible at 0.25, and one that is not offered disappears.
        alpha = usable ? button_alpha(held) : offered ? 0.25 : 0;
    }
    bool sky_is_at_limit() const {
        // Each part of the direction is held only against the limit it is heading for. With
        // capture_x at 1476.8 the arrows at 0, 45 and 315 are blocked, while 180 still leads back.
        // A diagonal stops as soon as one of its two sides is reached. A step may carry the sum a
        // little past a limit, so the tests are not for equality.
        const Vec2 way = Vec2::polar(1, sky_move_direction);
        const auto& sky = controller(game());
        return (below(way.x, 0) && sky.capture_x <= sky_limits.left) ||
               (above(way.x, 0) && sky.capture_x >= sky_limits.right) ||
               (below(way.y, 0) && sky.capture_y <= sky_limits.top) ||
               (above(way.y, 0) && sky.capture_y >= sky_limits.bottom);
    }
};

struct obj_15_5_1_sky_obj_parent : Object {
    static constexpr double acceleration = 3, top_speed = 15;

    void step() override {
        // Without the eye lens nothing moves, and the controller's sums stay as they are.
        if (!has_eye_lens(game())) return;
        // The search accepts only arrows, which is what makes the cast valid. No arrow under the
        // mouse gives null, and the cast keeps it null.
        const auto* arrow =
            static_cast<obj_15_5_1_move_mask*>(scr_mouse_instance_meeting_get(game(), any<obj_15_5_1_move_mask>));
        if (arrow && scr_mouse_left_check(game())) {
            // From rest the speed goes 3, 6, 9, 12, 15 and stays there. Passing to another arrow
            // with the button held turns the motion at once and keeps the speed.
            set_motion(std::min(speed() + acceleration, top_speed), arrow->sky_move_direction);
        } else {
            // The sky halts at once when the button or the arrow is let go; it does not glide on.
            scr_instance_stop(*this);
        }
        // Sky, stars and aim masks each run this and write the same two numbers, because they
        // start at rest and obey the same arrow. An object with another acceleration would draw
        // apart from the rest and spoil the sum.
        controller(game()).add_to_x_now = hspeed;
        controller(game()).add_to_y_now = vspeed;
    }
};

// Aiming.

struct obj_15_5_1_aim_mask_parent : obj_15_5_1_sky_obj_parent {
    explicit obj_15_5_1_aim_mask_parent(Aim aim) : zoom_id(aim) {}

    Aim zoom_id;

    void step() override {
        obj_15_5_1_sky_obj_parent::step();
        // The father can be aimed at only after his star is found. This is asked on each step, so
        // he becomes a target while she is still at the telescope.
        set_collision(*this, zoom_id != Aim::father || saves().is_set("star_father_found"));
    }
};

struct obj_15_5_1_static_aim_point : Object {
    void create() override { scr_event_run_step(*this); }
    void step() override {
        // While zoomed in the aim is left alone, so the picture keeps the target she had when she
        // blinked.
        if (!zoom(game()) || is_zoomed(game())) return;
        const auto* target =
            static_cast<obj_15_5_1_aim_mask_parent*>(scr_instance_meeting_obj(*this, any<obj_15_5_1_aim_mask_parent>));
        // Over empty sky the aim is cleared, or the last star passed would still be the one zoomed
        // in on.
        zoom(game())->current_aim_at = target ? target->zoom_id : Aim::none;
    }
};

/// Marks a star that has been found, soon after she has zoomed out again.
struct obj_15_5_1_star_parent : obj_15_5_1_sky_obj_parent {
    explicit obj_15_5_1_star_parent(LevelKey found) : is_it_found_var(found) {}

    LevelKey is_it_found_var;

    void create() override { scr_instance_hide(*this); }
    void step() override {
        obj_15_5_1_sky_obj_parent::step();
        // The order matters: the wait is reached only once the view is zoomed out and the star is
        // found, so it does not count before then. At 0.025 a step, going from 0 to 1 takes 40
        // steps.
        if (!is_zoomed(game()) && saves().is_set(is_it_found_var) && scr_wait(20)) scr_image_alpha_in(*this, 0.025);
    }
};

struct obj_15_5_1_star_father : obj_15_5_1_star_parent {
    obj_15_5_1_star_father() : obj_15_5_1_star_parent("star_father_found") {}

    void step() override {
        // The fading comes first and the flag after it, so the step that finds the last memory
        // only records the star, and its wait can start on the next one.
        obj_15_5_1_star_parent::step();
        if (all_memories_found(game())) saves().scr_savefile_set(is_it_found_var, true);
    }
};

// What lies over the sky.

bool has_broken_lens(const Game& game) { return !game.saves.is_set("telescope_lens_broken_taken"); }
// At most one overlay is up at a time, because fitting the eye lens also marks the broken one as
// taken. Broken lens in place shows the bad lens, both gone shows the clouds, and the eye lens
// shows its own.
bool has_no_lens(const Game& game) { return !has_broken_lens(game) && !has_eye_lens(game); }

struct LensOverlay : Object {
    using Condition = bool (*)(const Game&);
    explicit LensOverlay(Condition applies) : applies(applies) {}

    Condition applies;

    void create() override { scr_event_run_step(*this); }
    void step() override { set_shown(*this, applies(game())); }
};

// Blinking.

struct EyeLid : Object {
    // A blink runs through these in order and ends in open, where the lid rests and step does
    // nothing. Setting closing is all it takes to start one.
    enum State { open, closing, closed, opening };

    void create() override {
        set_mix("eyelid_closing", "eyelid_opening", 0.03);
        set_mix("eyelid_opening", "eyelid_closing", 0.03);
        hold_first_frame("eyelid_closing");
    }
    void step() override {
        switch (state) {
            case closing:
                scr_skeleton_play(*this, "eyelid_closing");
                // The state changes only when the animation has reached its end, so the lid is
                // fully down before shut is called.
                return scr_skeleton_end_set_state(*this, "eyelid_closing", closed);
            case closed:
                hold_first_frame("eyelid_opening");
                // The lid stays closed for many steps, and the trigger lets shut through on the
                // first only. Without it the zoom would flip back and forth until the lid opened.
                if (scr_trigger_once("shut")) shut();
                if (!scr_wait(15, "shut")) break;
                // Wait and trigger are both made ready again, or the next blink would open at once
                // and change nothing.
                scr_wait_reset("shut");
                scr_trigger_reset("shut");
                state = opening;
                break;
            case opening:
                scr_skeleton_play(*this, "eyelid_opening");
                scr_skeleton_end_set_state(*this, "eyelid_opening", open);
                // True only in the step that ends the opening, which leaves the lid frozen as it
                // stands.
                if (state == open) scr_skeleton_frame_set_current_still(*this);
                break;
        }
    }
    /// Once in each blink, while nothing can be seen.
    virtual void shut() {}

    void hold_first_frame(std::string_view animation_name) {
        scr_skeleton_play(*this, animation_name);
        scr_skeleton_frame_set_first_still(*this);
    }
};

struct obj_15_5_1_eye_lid : EyeLid {
    // Zooming in and out are the same act: each blink turns the view over while the lids hide the
    // change.
    void shut() override { zoom(game())->show = !is_zoomed(game()); }
};

// The other lid keeps the empty shut. Both close on the same click, and if both turned the zoom
// over, it would end where it began.
struct obj_15_5_1_eye_lid_2 : EyeLid {};

struct obj_15_5_1_eye_lid_controller : Object {
    void key_pressed(Key key) override {
        if (key == Key{'O'} && flags().g_development_mode) state = 1;
    }
};

struct obj_15_5_1_zoom_in_button : Hotspot {
    /// Where a view narrower than the design has it: this far inside its right edge.
    static constexpr double narrow_inset = 94, narrow_y = 669;

    bool clicked = false;

    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::press);
        // The view is centred in the room. In a room 1920 wide with a view of 1440 its right edge
        // is at 1680, so the button may stand at 1586 at most.
        const double view_right = (game().room().size.width + base_view_size(game()).width) / 2.0;
        // A button that is already further left keeps its x, but in a narrow view all take the
        // same height.
        if (view_right < game().room().size.width) move_to({std::min(x, view_right - narrow_inset), narrow_y});
    }
    void step() override {
        Hotspot::step();
        scr_image_index_set_still(*this, clicked);
        // The button works only with the lid fully open, so a second click can't restart a blink
        // that is under way.
        set_collision(*this, game().first<obj_15_5_1_eye_lid>()->state == EyeLid::open);
    }
    void click() override { scr_obj_15_5_1_zoom_in_button_click(); }

    void scr_obj_15_5_1_zoom_in_button_click() {
        if (!bare_handed(game())) return;
        if (!flags().g_cursor_enabled || !flags().g_gui_enabled || scr_conversation_check(game())) return;
        clicked = !clicked;
        // The button's picture changes now, the zoom only when the lids are shut. As each click
        // gives one whole blink, the two agree again by the time the lids open.
        for (EyeLid* lid : game().all<EyeLid>()) lid->state = EyeLid::closing;
    }
};

}  // namespace

void add_room_15_5_1(Catalog& catalog) {
    catalog.add<obj_level_15_5_1_controller, obj_15_5_1_static_aim_point, obj_15_5_1_star_father>();
    catalog.add<obj_15_5_1_zoom_in_button, obj_15_5_1_eye_lid, obj_15_5_1_eye_lid_2, obj_15_5_1_eye_lid_controller>();
    catalog.add_as<obj_15_5_1_sky_obj_parent>("obj_15_5_1_sky");

    // The sky goes the opposite way to the look.
    using Arrow = obj_15_5_1_move_mask;
    catalog.add_as<Arrow>("obj_15_5_1_move_left", 0, CursorKind::left);
    catalog.add_as<Arrow>("obj_15_5_1_move_down_left", 45, CursorKind::down_left);
    catalog.add_as<Arrow>("obj_15_5_1_move_down", 90, CursorKind::down);
    catalog.add_as<Arrow>("obj_15_5_1_move_down_right", 135, CursorKind::down_right);
    catalog.add_as<Arrow>("obj_15_5_1_move_right", 180, CursorKind::right);
    catalog.add_as<Arrow>("obj_15_5_1_move_up_right", 225, CursorKind::up_right);
    catalog.add_as<Arrow>("obj_15_5_1_move_up", 270, CursorKind::up);
    catalog.add_as<Arrow>("obj_15_5_1_move_up_left", 315, CursorKind::up_left);

    using AimMask = obj_15_5_1_aim_mask_parent;
    catalog.add_as<AimMask>("obj_15_5_1_zoom_on_planet_aim_mask", Aim::planet);
    catalog.add_as<AimMask>("obj_15_5_1_zoom_on_moon_aim_mask", Aim::moon);
    catalog.add_as<AimMask>("obj_15_5_1_zoom_on_time_aim_mask", Aim::time);
    catalog.add_as<AimMask>("obj_15_5_1_zoom_on_favelas_aim_mask", Aim::favelas);
    catalog.add_as<AimMask>("obj_15_5_1_zoom_on_father_aim_mask", Aim::father);

    using Marker = obj_15_5_1_star_parent;
    catalog.add_as<Marker>("obj_15_5_1_star_planet", LevelKey("star_planet_found"));
    catalog.add_as<Marker>("obj_15_5_1_star_moon", LevelKey("star_moon_found"));
    catalog.add_as<Marker>("obj_15_5_1_star_time", LevelKey("star_time_found"));
    // The father's marker is not among these, because it has a class of its own that also decides
    // when he is found.
    catalog.add_as<Marker>("obj_15_5_1_star_favelas", LevelKey("star_favelas_found"));

    catalog.add_as<LensOverlay>("obj_15_5_1_bad_lens", has_broken_lens);
    catalog.add_as<LensOverlay>("obj_15_5_1_clouds", has_no_lens);
    catalog.add_as<LensOverlay>("obj_15_5_1_eye_lens", has_eye_lens);
    add_sky_zoom(catalog);
}

}  // namespace ambrelo
