#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/host.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/screen.h"
#include "runtime/sound_manager.h"

namespace ambrelo {

struct Layer {
    std::string name;
    int depth = 0;
    bool visible = true;
    Vec2 parallax{1, 1};
    Vec2 offset;  ///< shifts the picture of all that is on it
    /// Run in the room pass, before and after the layer's instances.
    std::function<void(Canvas&)> begin_script, end_script;
};

/// Where a new instance goes: on a named layer, or at a bare depth.
struct Shelf {
    Shelf(const char* layer_name) : layer(layer_name) {}
    Shelf(std::string_view layer_name) : layer(layer_name) {}
    Shelf(int at_depth) : depth(at_depth) {}

    std::string_view layer;
    int depth = 0;
};

/// Whom an operation is about: one instance, a family (`any<obj_lamp>`), an object type's name, or nobody.
class Target {
public:
    Target() = default;
    Target(Instance& instance) : instance_(instance) {}
    Target(Instance* instance) : instance_(instance) {}
    template <class T>
    Target(const Handle<T>& handle) : instance_(handle.get()) {}
    Target(const Family& family) : family_(&family), name_(family.name) {}
    /// The name must outlive the target, as a literal does.
    Target(std::string_view name) : name_(name) {}
    Target(const char* name) : name_(name) {}

    /// Of the family or object type; empty for an instance.
    std::string_view name() const { return name_; }
    bool operator==(const Target& other) const {
        return name_ == other.name_ && instance_.get() == other.instance_.get();
    }

private:
    friend class World;
    Handle<> instance_;
    const Family* family_ = nullptr;
    std::string_view name_;
};

/// The room being played, its instances, and the frame loop that runs them.
/// Searches find running instances only, in the order of their creation.
class World {
public:
    static constexpr int usual_frame_rate = 30;

    /// `standard_layers` are part of every room.
    World(const Host& host, const Catalog& catalog, std::span<const LayerPlan> standard_layers);
    World(const World&) = delete;
    virtual ~World();

    Assets& assets;
    FileSystem& files;
    Clock& clock;
    Services& services;
    Log& log;
    const Catalog& catalog;
    Random random;
    Screen screen;
    SoundManager sounds;
    Typesetter typesetter;

    // The frame loop.
    int frame_rate = usual_frame_rate;
    bool physics_paused = false;

    /// Enters the first room.
    void start(std::string_view room_name);
    void run_frame(const Input& new_input);
    /// The game ends when this frame does.
    void end_game() { ending_ = true; }
    bool is_over() const { return over_; }
    long frame_count() const { return frame_count_; }
    /// How long the last frame really took.
    double frame_seconds() const { return frame_seconds_; }

    const Input& input() const { return input_; }
    Vec2 pointer() const;
    Vec2 gui_pointer() const;

    // Rooms and layers.
    bool is_room(std::string_view name) const;
    /// The change happens when this frame ends. False, with an error in the log, for a name that is no room.
    bool go_to_room(std::string_view name);
    /// Logs an error when it is not.
    bool check_room(std::string_view name);
    bool is_leaving_room() const { return next_room_.has_value(); }
    const std::string& room_name() const { return room_name_; }
    /// Rises with every room entered, also when it is the same room again.
    long room_visits() const { return room_visits_; }
    const RoomPlan& room() const { return *room_; }
    /// Null, and reported to the log, when the room has no such layer.
    Layer* layer(std::string_view name);
    int layer_depth(std::string_view name);

    // Creating: the new instance's create handler has run when these return.
    template <class T, class... Args>
    T& create(Vec2 at, Shelf shelf, Args&&... args) {
        return static_cast<T&>(launch(new T(std::forward<Args>(args)...), class_name<T>(), at, shelf));
    }
    /// Null, and reported to the log, when the catalog has no such object type.
    Instance* create(std::string_view object, Vec2 at, Shelf shelf);
    /// The id that the next instance will get.
    int next_id() const { return next_id_; }

    // Finding.
    Instance* first(const Target& target);
    std::vector<Instance*> all(const Target& target);
    bool exists(const Target& target) { return first(target) != nullptr; }
    Instance* instance_at(Vec2 point, const Target& target);
    /// One of `target` that `mover` would touch if it stood at `point`.
    Instance* meeting(const Instance& mover, Vec2 point, const Target& target);

    template <class T>
    T* first() {
        return static_cast<T*>(first(any<T>));
    }
    /// The first instance of an object type that is known to be a `T`.
    template <class T>
    T* first(std::string_view object) {
        return dynamic_cast<T*>(first(Target(object)));
    }
    /// A list of its own, so instances may come and go while it is walked.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (Instance* instance : all(any<T>)) found.push_back(static_cast<T*>(instance));
        return found;
    }
    template <class T>
    bool exists() {
        return exists(any<T>);
    }

    // Destroying and freezing.
    void destroy(const Target& target);
    void activate(const Target& target);
    void activate_all() { activate_since(0); }
    /// Those whose id is at least `id`.
    void activate_since(int id);
    void deactivate_all_but(const Instance& spared);

protected:
    /// Before the new room's instances are made.
    virtual void prepare_room() {}
    /// After they are made, before the room's own creation code.
    virtual void furnish_room() {}

private:
    struct Roster {
        Family family;
        std::vector<Instance*> members;
        bool admits(const Instance& instance) const;
    };

    Instance& launch(Instance* made, std::string_view object, Vec2 at, Shelf shelf);
    Instance& admit(std::shared_ptr<Instance> instance, std::string_view object, Vec2 at, Shelf shelf);
    void show_default_sprite(Instance& instance);
    template <class Accept>
    Instance* search(const Target& target, Accept accept);
    const Roster& roster(const Target& target);
    template <class Handler>
    void for_running(Handler handler);

    void enter_room(std::string name);
    void build_layers();
    void place_instances();
    void deliver_input();
    void draw();
    void sweep();

    std::span<const LayerPlan> standard_layers_;
    Canvas canvas_;
    Input input_;
    std::string room_name_;
    const RoomPlan* room_ = nullptr;
    std::optional<std::string> next_room_;
    std::deque<Layer> layers_;
    std::vector<std::shared_ptr<Instance>> instances_;
    std::map<const Family*, Roster> family_rosters_;
    std::map<std::string, Roster, std::less<>> name_rosters_;
    int next_id_ = 1;
    long frame_count_ = 0;
    long room_visits_ = 0;
    double last_frame_at_ = 0;
    double frame_seconds_ = 1.0 / usual_frame_rate;
    bool ending_ = false;
    bool over_ = false;
};

}  // namespace ambrelo
