#include "core/pause.h"

#include "core/camera.h"
#include "core/sound.h"
#include "runtime/assets.h"
#include "runtime/file_system.h"

namespace ambrelo {
namespace {

constexpr char fallback_picture[] = "pauseBG.png";

// Copies laid over each other with these opacities weigh about the same: a box blur made of plain draws.
constexpr double equal_shares[] = {0.5, 0.33, 0.25, 0.2, 0.16};

struct Copy {
    Vec2 shift;
    double alpha;
};

void draw_copies(Canvas& canvas, const SurfaceRef& picture, std::span<const Copy> copies) {
    for (const Copy& copy : copies) {
        canvas.surface(picture, canvas.view().moved(copy.shift), {.alpha = copy.alpha});
    }
}

// Copies laid one over another at fractions of a pixel come to a weighted sum of copies at whole pixels. Those draw
// without filtering, and each whole place is laid once however many copies share it: ten soft layers become a few
// plain ones, cheap enough to lay again on every frame of a ramp.
class Pile {
public:
    /// Lighter than this the painter would lay nothing.
    static constexpr double faintest = 1.0 / 512;

    void put(int picture, Vec2 shift, double weight) { share(picture, shift) += weight; }
    /// As if the picture were drawn filtered at `copy.shift`, with `copy.alpha`, over what lies there.
    void add(int picture, const Copy& copy) {
        const double alpha = std::clamp(copy.alpha, 0.0, 1.0);
        if (alpha == 0) return;
        scale(1 - alpha);
        const Vec2 whole{std::floor(copy.shift.x), std::floor(copy.shift.y)};
        const Vec2 part = copy.shift - whole;
        for (const auto& [dx, across] : {std::pair{0.0, 1 - part.x}, {1.0, part.x}}) {
            for (const auto& [dy, down] : {std::pair{0.0, 1 - part.y}, {1.0, part.y}}) {
                if (across * down > 0) put(picture, whole + Vec2{dx, dy}, alpha * across * down);
            }
        }
    }
    void scale(double factor) {
        for (Share& share : shares_) share.weight *= factor;
    }
    bool shows(int picture) const {
        return std::ranges::any_of(shares_,
                                   [&](const Share& s) { return s.picture == picture && s.weight >= faintest; });
    }

    /// Each share laid over the sum of those before it, so that the last leaves the whole sum.
    void draw(Canvas& canvas, const std::function<const SurfaceRef&(int)>& picture) {
        // What lies unmoved goes first, so that the first share laid covers the whole surface.
        std::ranges::stable_partition(shares_, [](const Share& share) { return share.shift == Vec2{}; });
        double laid = 0;
        for (const Share& share : shares_) {
            if (share.weight < faintest) continue;
            laid += share.weight;
            canvas.surface(picture(share.picture), canvas.view().moved(share.shift), {.alpha = share.weight / laid});
        }
    }

private:
    struct Share {
        int picture;
        Vec2 shift;
        double weight;
    };

    double& share(int picture, Vec2 shift) {
        for (Share& share : shares_) {
            if (share.picture == picture && share.shift == shift) return share.weight;
        }
        return shares_.emplace_back(Share{picture, shift, 0}).weight;
    }

    std::vector<Share> shares_;
};

// What a pile of the frozen frame is made of: the sharp picture, the sharp picture smeared by one pixel or by two,
// and the blurred copy at full size.
enum Layer { sharp, smeared_once, smeared_twice, soft };
/// By whole pixels.
constexpr Layer smeared_by[] = {sharp, smeared_once, smeared_twice};
constexpr double farthest_smear = 1.5;

// The sharp picture with four copies of it laid around, `pixels` away.
void smear(Pile& pile, double pixels) {
    pile.put(sharp, {}, 1);
    const Vec2 around[] = {{0, -pixels}, {0, pixels}, {-pixels, 0}, {pixels, 0}};
    for (std::size_t i = 0; i < std::size(around); ++i) pile.add(sharp, {around[i], equal_shares[i]});
}

Box sized(Vec2 size) { return Box::at({}, {std::ceil(size.x), std::ceil(size.y)}); }

constexpr double quarter = 4, half = 2;

// A quarter-size copy brought back to half size, softened with five half-size copies a pixel apart.
SurfaceRef blurred(Canvas& canvas, const SurfaceRef& picture) {
    const Vec2 size = picture->size().extent();
    canvas.begin_surface(sized(size / quarter), black);
    canvas.surface(picture, canvas.view());
    const SurfaceRef quartered = canvas.end_surface();
    // Shrunk once and moved by whole pixels, rather than shrunk again for each copy.
    canvas.begin_surface(sized(size / half), black);
    canvas.surface(picture, canvas.view());
    const SurfaceRef halved = canvas.end_surface();

    canvas.begin_surface(sized(size / half), black);
    canvas.surface(quartered, canvas.view());
    const Copy around[] = {{{-1, 0}, equal_shares[0]},
                           {{0, -1}, equal_shares[1]},
                           {{1, 0}, equal_shares[2]},
                           {{0, 1}, equal_shares[3]},
                           {{0, 0}, equal_shares[4]}};
    draw_copies(canvas, halved, around);
    return canvas.end_surface();
}

}  // namespace

void PauseOwner::pause_init() { dont_stop_objects = {any<obj_camera>, any<parent_dont_pause>}; }

void PauseOwner::pause_enable_blur(bool on) {
    blur_isEnabled = on;
    compose_again();
}

void PauseOwner::pause_set_blur_amount(double strength) {
    blur_amount = std::clamp(strength, 0.0, 1.0);
    compose_again();
}

void PauseOwner::compose_again() { pauseSurf = nullptr; }

void PauseOwner::pause_set_sound(std::string_view on_pause, std::string_view on_resume) {
    const std::pair<std::string*, std::string_view> choices[] = {{&pause_sound, on_pause}, {&resume_sound, on_resume}};
    for (const auto& [sound, asset] : choices) {
        *sound = game().assets.has_sound(asset) ? std::string(asset) : std::string();
        if (!sound->empty()) game().sounds.sound_ready_asset(*sound);
    }
}

// Past the sound manager's classes, so that stopping the effects does not silence it.
void PauseOwner::play(const std::string& sound) {
    constexpr int legacy_priority = 10, priority = 100;
    if (!sound.empty()) game().sounds.sound_play_asset(sound, legacy_sound ? legacy_priority : priority);
}

void PauseOwner::pause_set_shader(Shader shader, std::function<void()> settings) {
    pause_shader = std::move(shader);
    pause_shader_settings = std::move(settings);
}

void PauseOwner::game_pause() {
    if (!isPaused) {
        scr_trigger_reset("pause_once");
        hold_gui_size();
        begin_pause();
    } else if (scr_trigger_once("pause_once")) {
        scr_camera_stop(game());
        freeze_room();
        for (const Target& objects : dont_stop_objects) game().activate(objects);
        game().activate_since(first_id_of_pause_);
    }
}

void PauseOwner::game_pause_real() {
    if (isPaused) return;
    scr_camera_stop(game());
    game_pause_how_to_play();
}

void PauseOwner::game_pause_how_to_play() {
    if (isPaused) return;
    isPausedAlreadyId = {};
    for (auto* other : game().all<obj_pause_obj_parent>()) {
        if (!other->isPaused) continue;
        game().log("Object that was paused: {}", other->obj_pause_id());
        isPausedAlreadyId = other;
    }
    begin_pause();
    freeze_room();
    game().activate(any<parent_dont_pause>);
    hold_gui_size();
    game().screen.gui_size = camera(game()).base_size();
}

void PauseOwner::game_resume() {
    if (!isPaused && !pauseBG) return;
    // A close-up that gets its pause back has laid its pieces out from where the camera stands.
    if (!isPausedAlreadyId) scr_camera_start(game());
    play(resume_sound);
    pauseBG = blurBG = blurBG_scaled = pauseSurf = nullptr;
    smearBG = {};
    game().activate_all();
    if (physics_isEnabled) game().physics_paused = false;
    if (isPausedAlreadyId) {
        game().log("game_pause: Game was previously paused by: {}", isPausedAlreadyId->obj_pause_id());
        isPausedAlreadyId->isPaused = false;
    } else {
        flags().g_first_person_view = false;
    }
    pauseEffectAmount = 0;
    game().screen.gui_size = {camera(game()).gui_w_holder, camera(game()).gui_h_holder};
    isPaused = false;
}

void PauseOwner::begin_pause() {
    game().sounds.sound_class_stop(sound_class::effect);
    play(pause_sound);
    // An owner that gets its pause back keeps its picture: the screen now shows the other's menu, not the room.
    if (!pauseBG) {
        scr_ps_surface_create();
        first_id_of_pause_ = game().next_id();
    }
    isPaused = true;
}

void PauseOwner::freeze_room() {
    game().deactivate_all_but(*this);
    if (physics_isEnabled) game().physics_paused = true;
}

void PauseOwner::hold_gui_size() {
    camera(game()).gui_w_holder = game().screen.gui_size.width;
    camera(game()).gui_h_holder = game().screen.gui_size.height;
}

void PauseOwner::scr_ps_surface_create() {
    Screen& screen = game().screen;
    game().log("surface size for pause!");
    game().log("{} by {}, view {} by {}", screen.frame_size.width, screen.frame_size.height, screen.view.width(),
               screen.view.height());
    Canvas canvas(game().assets, game().typesetter);
    SurfaceRef picture;
    if (const std::string file = game().files.full_path(fallback_picture);
        !screen.keeps_frames && screen.save_png(file)) {
        auto image = std::make_shared<const Image>(screen.load_png(file));
        canvas.begin_surface(Box::at({}, image->size.extent()), black);
        canvas.image(image, {});
        picture = canvas.end_surface();
    } else {
        picture = screen.room_picture();
    }
    if (picture->size() != screen.frame_size) {
        canvas.begin_surface(sized(screen.frame_size.extent()), black);
        canvas.surface(picture, canvas.view());
        picture = canvas.end_surface();
    }
    pauseBG = picture;
    blurBG = blur_isEnabled ? blurred(canvas, pauseBG) : nullptr;
    // Now, rather than in the first frame that shows the pause, which has the smears to make.
    if (blurBG) screen.paint_ahead(*blurBG);
    blurBG_scaled = nullptr;
    smearBG = {};
}

// The sharp picture smeared a little and the blurred copy laid over it, both the more as `strength` grows; and all
// of it shown by `amount` over the sharp picture.
SurfaceRef PauseOwner::compose(Canvas& canvas, double strength, double amount) {
    const Box whole = Box::at({}, pauseBG->size().extent());
    Pile pile;
    pile.put(sharp, {}, 1);
    if (blur_isEnabled && blur_amount > 0 && blurBG) {
        // A smear by a fraction of a pixel lies between the smears by the whole pixels on either side.
        const double near = std::min(farthest_smear, 5 * strength);
        const auto steps = static_cast<std::size_t>(near);
        const double part = near - static_cast<double>(steps);
        pile.scale(0);
        pile.put(smeared_by[steps], {}, 1 - part);
        if (part > 0) pile.put(smeared_by[steps + 1], {}, part);
        const double far = 3 * strength;
        // The blurred copy whole, then four more around it, spread wider as the effect grows.
        pile.add(soft, {{0, 0}, strength});
        const Vec2 around[] = {{far, 0}, {-far, 0}, {0, far}, {0, -far}};
        for (std::size_t i = 0; i < std::size(around); ++i) pile.add(soft, {around[i], equal_shares[i] * strength});
    }
    pile.scale(amount);
    pile.put(sharp, {}, 1 - amount);

    // The pictures that it needs and that a pause makes once.
    if (pile.shows(soft) && !blurBG_scaled) {
        canvas.begin_surface(whole, black);
        canvas.surface(blurBG, whole);
        blurBG_scaled = canvas.end_surface();
    }
    for (const int steps : {1, 2}) {
        SurfaceRef& smeared = smearBG[steps - 1];
        if (!pile.shows(smeared_by[steps]) || smeared) continue;
        Pile around;
        smear(around, steps);
        canvas.begin_surface(whole, black);
        around.draw(canvas, [&](int) -> const SurfaceRef& { return pauseBG; });
        smeared = canvas.end_surface();
    }

    canvas.begin_surface(whole, black);
    pile.draw(canvas, [&](int picture) -> const SurfaceRef& {
        return picture == soft ? blurBG_scaled : picture == sharp ? pauseBG : smearBG[picture - smeared_once];
    });
    return canvas.end_surface();
}

void PauseOwner::pause_draw_background(Canvas& canvas) {
    if (!pauseBG) return;
    const Box& view = canvas.view();
    const Box covered = Box::at(view.corner(), {view.width() * pauseBG_scale.x, view.height() * pauseBG_scale.y});
    if (fade_time == 0 && pauseEffectAmount != 1) {
        pauseEffectAmount = 1;
        compose_again();
    } else if (pauseEffectAmount < 1) {
        // Frames that come late count for more, so that the ramp always takes the same time.
        const double frames_passed = std::min(game().frame_seconds(), 1.0) * game().frame_rate;
        pauseEffectAmount = std::min(1.0, pauseEffectAmount + frames_passed / fade_time);
        compose_again();
        if (pause_shader) canvas.surface(pauseBG, covered);
    }
    // Without a shader the sharp picture under the ramp is laid in the same pile, and the surface drawn opaque.
    const double shown = pause_shader ? 1 : pauseEffectAmount;
    if (!pauseSurf) pauseSurf = compose(canvas, pauseEffectAmount * blur_amount, shown);

    Paint paint{.alpha = pause_shader ? pauseEffectAmount : 1};
    if (pause_shader && pause_shader_settings) pause_shader_settings();
    if (pause_shader) pause_shader(paint);
    canvas.surface(pauseSurf, covered, paint);
    if (fade_isEnabled && fade_alpha > 0) canvas.rectangle(covered, {fade_color, fade_alpha * pauseEffectAmount});
}

void obj_pause_obj_parent::create() {
    pause_init();
    pause_enable_blur(true);
    pause_set_blur_amount(1);
    pause_set_fade_time(0);
}

bool scr_pause_check_if_any_paused(Game& game) {
    return std::ranges::any_of(game.all<obj_pause_obj_parent>(), &PauseOwner::game_is_paused);
}

std::vector<Size> pause_target_sizes(Size frame) {
    const Vec2 size = frame.extent();
    const auto of = [](const Box& view) { return Surface{.view = view}.size(); };
    // The room's picture, the blurred copy stretched, the composed picture and the first smear; the blur's steps.
    return {frame, frame, frame, frame, of(sized(size / half)), of(sized(size / half)), of(sized(size / quarter))};
}

}  // namespace ambrelo
