// The frame loop and the change of rooms. Instances and searches are in world_instances.cpp.
#include "runtime/world.h"

#include <limits>

#include "runtime/assets.h"
#include "runtime/clock.h"
#include "runtime/error.h"
#include "runtime/scenery.h"
#include "runtime/services.h"

namespace ambrelo {

World::World(const Host& host, const Catalog& catalog, std::span<const LayerPlan> standard_layers)
    : assets(host.assets),
      files(host.files),
      clock(host.clock),
      services(host.services),
      log(host.log),
      catalog(catalog),
      random(host.seed),
      screen(host.video),
      sounds(host.assets, host.audio, host.log),
      typesetter(host.video),
      standard_layers_(standard_layers),
      canvas_(host.assets, typesetter) {}

World::~World() = default;

// Instances made during a phase sit that phase out.
template <class Handler>
void World::for_running(Handler handler) {
    // The count is fixed first, and an index outlives the growth of the vector when a handler adds
    // an instance. Each is asked just before its turn, so one that has stopped running is passed
    // over. Nothing may shorten `instances_` during a phase.
    for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
        if (instances_[i]->is_running()) std::invoke(handler, *instances_[i]);
    }
}

// Must come before the first run_frame, which needs a room to draw and a time to count from.
void World::start(std::string_view room_name) {
    last_frame_at_ = clock.now();
    enter_room(std::string(room_name));
}

void World::run_frame(const Input& new_input) {
    input_ = new_input;
    ++frame_count_;
    const double now = clock.now();
    frame_seconds_ = std::max(0.0, now - last_frame_at_);
    last_frame_at_ = now;
    // Ahead of the handlers, so that a sound started in this frame loses none of its time to the
    // frame before.
    sounds.advance(frame_seconds_);

    for_running(&Instance::begin_step);
    for_running(&Instance::run_alarms);
    deliver_input();
    for_running(&Instance::step);
    // Between step and end_step: a speed set in a step moves the instance in the same frame, and
    // end_step finds it in its new place.
    for_running([](Instance& instance) {
        instance.move_to(instance.position() + Vec2{instance.hspeed, instance.vspeed});
    });
    for_running(&Instance::end_step);
    draw();
    for_running(&Instance::advance_animation);
    sweep();

    if (ending_ || input_.close_requested) {
        for_running(&Instance::game_end);
        over_ = true;
    } else if (next_room_) {
        enter_room(*next_room_);
    }
}

// The input gives the pointer as a share of the picture: 0.5 across a view that begins at 100 and
// is 320 wide is 260.
Vec2 World::pointer() const {
    const Box& view = screen.view;
    return {view.left + input_.pointer.x * view.width(), view.top + input_.pointer.y * view.height()};
}

Vec2 World::gui_pointer() const {
    return {input_.pointer.x * screen.gui_size.width, input_.pointer.y * screen.gui_size.height};
}

void World::deliver_input() {
    if (input_.keys_pressed.any()) {
        // Keys go out in the order of their codes, each to all running instances before the next,
        // so what one key creates can hear the next.
        for (std::size_t code = 0; code < input_.keys_pressed.size(); ++code) {
            if (input_.keys_pressed[code]) for_running([&](Instance& i) { i.key_pressed(static_cast<Key>(code)); });
        }
    }

    if (input_.left_pressed || input_.left_held || input_.right_pressed) {
        // Who is pressed is settled first: what a press brings into being or uncovers is not pressed by it.
        std::vector<Instance*> everybody, under_pointer;
        for_running([&](Instance& instance) {
            everybody.push_back(&instance);
            if (instance.covers(pointer())) under_pointer.push_back(&instance);
        });
        // The lists are older than the handlers, so each instance is asked again whether it still
        // runs.
        const auto deliver = [](bool happened, const std::vector<Instance*>& to, void (Instance::*handler)()) {
            for (Instance* instance : to) {
                if (happened && instance->is_running()) (instance->*handler)();
            }
        };
        deliver(input_.left_pressed || input_.left_held, under_pointer, &Instance::left_held);
        deliver(input_.left_pressed, under_pointer, &Instance::left_pressed);
        deliver(input_.right_pressed, under_pointer, &Instance::right_pressed);
        deliver(input_.left_pressed, everybody, &Instance::global_left_pressed);
        deliver(input_.right_pressed, everybody, &Instance::global_right_pressed);
    }

    for (const SocialAnswer& answer : services.take_answers()) {
        for_running([&](Instance& instance) { instance.social_answer(answer); });
    }
}

void World::draw() {
    struct Turn {
        int depth, order;
        Instance* instance;
        const std::function<void(Canvas&)>* script;
    };
    std::vector<Turn> turns;
    turns.reserve(instances_.size());
    for_running([&](Instance& instance) {
        // One left out here gets no draw_gui either, since both passes go through the same turns.
        const bool shown = instance.visible && (!instance.layer_ || instance.layer_->visible);
        if (shown) turns.push_back({instance.depth, instance.id_, &instance, nullptr});
    });
    for (const Layer& scripted : layers_) {
        if (!scripted.visible || !scripted.begin_script || !scripted.end_script) continue;
        // At the same depth, 0 and the largest int put the two scripts around the instances whose
        // ids lie between.
        turns.push_back({scripted.depth, 0, nullptr, &scripted.begin_script});
        turns.push_back({scripted.depth, std::numeric_limits<int>::max(), nullptr, &scripted.end_script});
    }
    // Greater depths come first and so lie beneath: 100 is drawn before 0, which covers it. At one
    // depth the lower id comes first.
    std::ranges::sort(turns, {}, [](const Turn& turn) { return std::pair(-turn.depth, turn.order); });

    canvas_.begin_surface(screen.view, room_->background, room_->size.extent() / 2);
    for (const Turn& turn : turns) {
        const Layer* on = turn.instance ? turn.instance->layer_ : nullptr;
        canvas_.parallax = on ? on->parallax : Vec2{1, 1};
        canvas_.offset = on ? on->offset : Vec2{};
        if (turn.script) (*turn.script)(canvas_);
        if (turn.instance && turn.instance->is_running()) turn.instance->draw(canvas_);
    }
    canvas_.parallax = {1, 1};
    canvas_.offset = {};
    SurfaceRef room_pass = canvas_.end_surface();

    canvas_.begin_surface(Box::at({}, screen.gui_size.extent()), black);
    for (const Turn& turn : turns) {
        if (turn.instance && turn.instance->is_running()) turn.instance->draw_gui(canvas_);
    }
    screen.set_frame(std::move(room_pass), canvas_.end_surface());
}

bool World::is_room(std::string_view name) const { return catalog.rooms().contains(name) || assets.has_room(name); }

bool World::check_room(std::string_view name) {
    if (is_room(name)) return true;
    log("ERROR: There is no room named {}", name);
    log.missing("room", name);
    return false;
}

// Only notes the name: run_frame changes rooms after the frame's phases. The latest call wins, and
// an unknown name leaves an earlier choice standing.
bool World::go_to_room(std::string_view name) {
    if (!check_room(name)) return false;
    next_room_ = name;
    return true;
}

// By value, because run_frame passes the very string that next_room_.reset() destroys.
void World::enter_room(std::string name) {
    for_running(&Instance::room_end);
    family_rosters_.clear();
    name_rosters_.clear();
    instances_.clear();
    // Cleared after room_end, so a room asked for there is dropped; one asked for from create
    // onwards stands and is entered when the next frame ends.
    next_room_.reset();

    const auto listed = catalog.rooms().find(name);
    const Catalog::Room entry = listed == catalog.rooms().end() ? Catalog::Room{} : listed->second;
    // A room may be listed with a plan of another name; unlisted, or listed without one, it uses
    // the plan of its own name.
    room_ = &assets.room(entry.plan.empty() ? name : entry.plan);
    room_name_ = std::move(name);
    ++room_visits_;
    screen.frame_size = screen.gui_size = room_->size;
    screen.view = Box::at({}, room_->size.extent());
    // Layers must stand before instances are put on them, and the creation code runs after the
    // create handlers of what was placed.
    build_layers();

    prepare_room();
    place_instances();
    furnish_room();
    if (entry.creation_code) entry.creation_code(*this);
    for_running(&Instance::room_start);
}

void World::build_layers() {
    layers_.clear();
    for (const LayerPlan& plan : standard_layers_) layers_.push_back({plan.name, plan.depth.value_or(0)});
    for (const LayerPlan& plan : room_->layers) {
        const auto standard = std::ranges::find(layers_, plan.name, &Layer::name);
        const bool is_new = standard == layers_.end();
        if (is_new && !plan.depth)
            throw Fatal(fmt::format("rooms/{}.tmj: layer {} has no depth", room_name_, plan.name));
        // A standard layer is overwritten where it stands and keeps its depth unless the room
        // gives one: a standard 50 stays 50 with nothing given, and becomes 20 with 20 given.
        Layer& built = is_new ? layers_.emplace_back() : *standard;
        built = {plan.name, plan.depth.value_or(built.depth), plan.visible, plan.parallax};
    }
}

// All stand in their places before the first create handler runs, so that they can see each other.
void World::place_instances() {
    for (const Placement& entry : room_->placements) {
        const Shelf shelf{std::string_view(entry.layer)};
        if (entry.object.empty()) {
            admit(std::make_shared<Scenery>(), class_name<Scenery>(), entry.position, shelf).apply(entry);
            continue;
        }
        const auto type = catalog.object_types().find(entry.object);
        // A type may be listed without a way to make it; placing one is as fatal as an unknown
        // name.
        if (type == catalog.object_types().end() || !type->second.make) {
            throw Fatal(fmt::format("rooms/{}.tmj: there is no object type {}", room_name_, entry.object));
        }
        admit(type->second.make(), type->first, entry.position, shelf).apply(entry);
    }
    for_running(&Instance::create);
}

Layer* World::layer(std::string_view name) {
    const auto found = std::ranges::find(layers_, name, &Layer::name);
    if (found != layers_.end()) return &*found;
    log.missing("layer", name);
    return nullptr;
}

// An unknown layer also gives 0, so only the log tells it from one at depth 0.
int World::layer_depth(std::string_view name) {
    const Layer* found = layer(name);
    return found ? found->depth : 0;
}

}  // namespace ambrelo
