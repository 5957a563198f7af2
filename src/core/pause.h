// The freeze-frame pause: an instance captures the screen, deactivates the room, and draws the captured picture in its
// place. Each owner has a pause of its own, and one may begin while another holds.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/object.h"

namespace ambrelo {

struct obj_pause_obj_parent;

class PauseOwner : public Object {
public:
    /// Changes the paint with which the frozen frame is drawn.
    using Shader = std::function<void(Paint&)>;

    bool isPaused = false;

    // Settings, for the create handler.
    void pause_init();
    void pause_enable_blur(bool on);
    void pause_set_blur_amount(double strength);
    void pause_enable_overlay(bool on) { fade_isEnabled = on; }
    void pause_set_overlay_color(Color tint) { fade_color = tint; }
    void pause_set_overlay_alpha(double opacity) { fade_alpha = std::clamp(opacity, 0.0, 1.0); }
    void pause_set_fade_time(double frames) { fade_time = std::max(frames, 0.0); }
    void pause_physics_world(bool on) { physics_isEnabled = on; }
    /// There is no depth buffer or lighting to set aside, so this is only remembered.
    void pause_d3d(bool on) { d3d_isEnabled = on; }
    /// Sound assets, each taken only when it exists; an empty name is none.
    void pause_set_sound(std::string_view on_pause, std::string_view on_resume);
    void pause_set_shader(Shader shader, std::function<void()> settings = {});
    void pause_scale_background(Vec2 scale) { pauseBG_scale = scale; }
    /// What `game_pause` keeps running.
    void pause_add_dont_pause_object(const Target& objects) { dont_stop_objects.push_back(objects); }

    /// The pause of a close-up, called on every step: the first call captures, the second freezes.
    /// What the owner makes from the first call on stays awake.
    void game_pause();
    /// Freezes at once, all but the family `parent_dont_pause`.
    void game_pause_real();
    void game_pause_ads() { game_pause_real(); }
    /// The same with the camera left running.
    void game_pause_how_to_play();
    void game_resume();
    bool game_is_paused() const { return isPaused; }

    /// Covers the view or the GUI, whichever `canvas` is, with the frozen frame; nothing while not paused.
    void pause_draw_background(Canvas& canvas);

private:
    void play(const std::string& sound);
    void scr_ps_surface_create();
    void begin_pause();
    void freeze_room();
    void hold_gui_size();
    void compose_again();
    SurfaceRef compose(Canvas& canvas, double strength, double amount);

    bool blur_isEnabled = false;
    double blur_amount = 0.5;
    bool fade_isEnabled = false;
    Color fade_color = black;
    double fade_alpha = 0.5;
    double fade_time = 10;
    bool physics_isEnabled = false;
    bool d3d_isEnabled = false;
    std::string pause_sound, resume_sound;
    /// Whether the platform plays through an older audio system, where these sounds give way to others. Ours has
    /// only the one.
    bool legacy_sound = false;
    Shader pause_shader;
    std::function<void()> pause_shader_settings;
    Vec2 pauseBG_scale{1, 1};  ///< pauseBG_xscale, pauseBG_yscale
    std::vector<Target> dont_stop_objects;

    /// The owner that was paused before this one, if any: isPausedAlready is whether there is one.
    Handle<obj_pause_obj_parent> isPausedAlreadyId;
    SurfaceRef pauseBG, blurBG, pauseSurf;
    /// The blurred copy stretched to the picture's size, made by the first composing of a pause.
    SurfaceRef blurBG_scaled;
    /// The sharp picture smeared by one pixel and by two, made when a composing first needs them.
    std::array<SurfaceRef, 2> smearBG;
    double pauseEffectAmount = 0;
    int first_id_of_pause_ = 0;
};

/// An owner over whose pause another may begin: the close-ups and the diary. It gets its pause back afterwards.
struct obj_pause_obj_parent : PauseOwner {
    std::string_view obj_pause_id() const { return name(); }
    /// Full blur at once, and no tint.
    void create() override;
};

bool scr_pause_check_if_any_paused(Game& game);
/// The targets that a pause of a frame of this size paints its copies on, some of them in its first frames.
std::vector<Size> pause_target_sizes(Size frame);
inline void scr_pause_game(Game& game) { game.log("pause game"); }
inline void scr_unpause_game(Game& game) { game.log("unpause game"); }

}  // namespace ambrelo
