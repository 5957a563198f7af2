#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/input.h"
#include "runtime/shape.h"

namespace ambrelo {

class Animator;
class Instance;
class World;
struct Layer;
struct Placement;
struct SocialAnswer;

/// A frame timer with its handler: `Alarm close{*this, [this] { destroy(); }};`, later `close.set(3)`.
/// It stands still while its owner is deactivated.
class Alarm {
public:
    Alarm(Instance& owner, std::function<void()> handler);
    Alarm(const Alarm&) = delete;

    /// Setting it again starts the count again.
    void set(int frames) { frames_left_ = frames; }
    void cancel() { frames_left_ = 0; }
    bool pending() const { return frames_left_ > 0; }
    /// Runs the handler now; the count goes on.
    void perform() const { handler_(); }

private:
    friend class Instance;
    std::function<void()> handler_;
    int frames_left_ = 0;
};

/// One thing in a room. Object types derive from it and override the handlers they need.
/// A destroyed instance stays in memory until the frame is over, so a handler may go on after destroying it.
class Instance : public std::enable_shared_from_this<Instance> {
public:
    Instance();
    Instance(const Instance&) = delete;
    virtual ~Instance();

    // Handlers of an instance's life.
    virtual void create() {}
    virtual void room_start() {}
    virtual void destroyed() {}  ///< not when the room ends
    virtual void room_end() {}
    virtual void game_end() {}

    // Handlers of a frame, in their order. Alarms go off after the begin step, and motion follows the step.
    virtual void begin_step() {}
    virtual void key_pressed(Key) {}
    virtual void left_held() {}
    virtual void left_pressed() {}
    virtual void right_pressed() {}
    virtual void global_left_pressed() {}
    virtual void global_right_pressed() {}
    virtual void social_answer(const SocialAnswer&) {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void draw(Canvas& canvas) { draw_self(canvas); }
    virtual void draw_gui(Canvas&) {}

    /// Where on the GUI it takes a press, for those that listen there and not through their mask.
    virtual std::optional<Box> gui_press_area() const { return std::nullopt; }

    World& world() const { return *world_; }
    /// The name of its object type.
    std::string_view name() const { return name_; }
    /// Rises in the order of creation.
    int id() const { return id_; }
    /// Its entry in the room's file; null when it was made later.
    const Placement* placement() const { return placement_; }
    const Layer* layer() const { return layer_; }

    bool is_alive() const { return alive_; }
    /// Alive and not deactivated: only such instances run, are drawn and are found.
    bool is_running() const { return alive_ && activated_; }
    void set_activated(bool activated) { activated_ = activated; }
    void destroy();
    /// Runs `action` once, that many frames from now.
    void after(int frames, std::function<void()> action) { errands_.push_back({frames, std::move(action)}); }

    // Place and motion.
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    int depth = 0;  ///< smaller is nearer

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 point) { x = point.x, y = point.y; }
    double speed() const { return Vec2{hspeed, vspeed}.length(); }
    double direction() const { return hspeed == 0 && vspeed == 0 ? heading_ : Vec2{hspeed, vspeed}.direction(); }
    void set_motion(double new_speed, double new_direction);

    // Picture. For a skeleton, the frame index is the frame of its animation.
    bool visible = true;  ///< an invisible instance runs no draw handler, but still takes presses
    double image_index = 0, image_speed = 1;
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Color color = white;
    Blend blend = Blend::normal;

    const Sprite* sprite() const { return sprite_; }
    bool shows(std::string_view sprite_name) const { return sprite_ && sprite_->name == sprite_name; }
    /// Leaves frame index and speed alone.
    void set_sprite(std::string_view sprite_name);
    void set_sprite(const Sprite* new_sprite);
    int image_count() const;
    /// Scaled; negative when mirrored.
    Vec2 sprite_size() const;
    void set_scale(double both) { xscale = yscale = both; }
    Look look() const { return {{xscale, yscale}, angle, color, alpha, blend}; }
    void draw_self(Canvas& canvas) const { draw_self(canvas, position(), look()); }
    void draw_self(Canvas& canvas, Vec2 at, const Look& as) const;

    // Skeleton. Asking for what it does not have is reported to the log and changes nothing.
    std::string_view animation() const;
    /// From its first frame.
    void set_animation(std::string_view animation_name);
    int animation_length(std::string_view animation_name) const;
    void set_mix(std::string_view from, std::string_view to, double seconds);
    void set_skin(std::string_view skin);
    /// An empty `attachment` empties the slot.
    void set_attachment(std::string_view slot, std::string_view attachment);
    void set_bone_angle(std::string_view bone, double bone_angle);
    void set_bone_x(std::string_view bone, double bone_x);
    /// Relative to its parent.
    Vec2 bone_rest(std::string_view bone) const;

    // Collision. Its own shape is the one given here or in the room's file, or else its sprite's mask.
    void set_shape(Shape shape) { shape_ = std::move(shape); }
    /// Collides by another sprite's mask.
    void set_mask(std::string_view sprite_name);
    void use_own_mask() { mask_ = nullptr; }
    PlacedShape mask() const;
    Box bounds() const { return mask().bounds(); }
    bool covers(Vec2 point) const { return mask().contains(point); }
    bool touches(const Instance& other) const { return mask().overlaps(other.mask()); }
    /// From box to box; endless when either has no mask.
    double distance_to(const Instance& other) const;

private:
    friend class Alarm;
    friend class World;

    struct Errand {
        int frames_left;
        std::function<void()> action;
    };

    void apply(const Placement& entry);
    void run_alarms();
    void advance_animation();
    Animator* animator() const;
    void report_missing(std::string_view kind, std::string_view what) const;

    World* world_ = nullptr;
    std::string_view name_;
    int id_ = 0;
    bool alive_ = true;
    bool activated_ = true;
    const Placement* placement_ = nullptr;
    const Layer* layer_ = nullptr;
    double heading_ = 0;
    const Sprite* sprite_ = nullptr;
    const Shape* mask_ = nullptr;
    Shape shape_;
    std::unique_ptr<Animator> animator_;
    std::vector<Alarm*> alarms_;
    std::vector<Errand> errands_;
};

/// Refers to an instance without keeping it; null once it is destroyed.
template <class T = Instance>
class Handle {
public:
    Handle() = default;
    Handle(T& instance) : instance_(instance.weak_from_this()) {}
    Handle(T* instance) : instance_(instance ? instance->weak_from_this() : std::weak_ptr<Instance>()) {}

    T* get() const {
        const auto instance = instance_.lock();
        return instance && instance->is_alive() ? static_cast<T*>(instance.get()) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void destroy() const {
        if (const auto instance = instance_.lock()) instance->destroy();
    }

private:
    std::weak_ptr<Instance> instance_;
};

}  // namespace ambrelo
