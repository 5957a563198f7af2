// Making, finding and removing the instances of a world.
#include "runtime/assets.h"
#include "runtime/world.h"

namespace ambrelo {

// Keeps the world's instances from admission to removal. Both ways of creating pass through
// `admit`, which stores the owning pointer in `instances_` and enters the instance in the rosters
// that exist so far; the create handler runs after that, so it can already find its own instance.
// Lookups share `search`, which walks a roster made by `roster` on first demand. Rosters hold bare
// pointers, so they rely on `sweep` to drop dead members before the owners let go.
Instance* World::create(std::string_view object, Vec2 at, Shelf shelf) {
    const auto type = catalog.object_types().find(object);
    if (type == catalog.object_types().end() || !type->second.make) {
        log.missing("object type", object);
        return nullptr;
    }
    Instance& instance = admit(type->second.make(), type->first, at, shelf);
    instance.create();
    return &instance;
}

Instance& World::launch(Instance* made, std::string_view object, Vec2 at, Shelf shelf) {
    Instance& instance = admit(std::shared_ptr<Instance>(made), object, at, shelf);
    instance.create();
    return instance;
}

Instance& World::admit(std::shared_ptr<Instance> instance, std::string_view object, Vec2 at, Shelf shelf) {
    // Refers to the instance itself, not to the vector's element, so it stays valid when a create
    // handler adds instances and the vector reallocates.
    Instance& newcomer = *instances_.emplace_back(std::move(instance));
    newcomer.world_ = this;
    newcomer.name_ = object;
    newcomer.id_ = next_id_++;
    newcomer.move_to(at);
    newcomer.layer_ = shelf.layer.empty() ? nullptr : layer(shelf.layer);
    // A layer the room lacks leaves `layer_` null, and the depth is then the shelf's own, which is
    // 0 for a shelf given by name.
    newcomer.depth = newcomer.layer_ ? newcomer.layer_->depth : shelf.depth;
    show_default_sprite(newcomer);

    const auto enrol = [&](auto& rosters) {
        for (auto& [key, listed] : rosters) {
            // Needs `name_` to be set already, since a roster without a `contains` test compares
            // names. Rosters not asked for yet are filled from `instances_` later.
            if (listed.admits(newcomer)) listed.members.push_back(&newcomer);
        }
    };
    enrol(family_rosters_);
    enrol(name_rosters_);
    return newcomer;
}

void World::show_default_sprite(Instance& instance) {
    constexpr std::string_view prefix = "obj_";
    if (!instance.name_.starts_with(prefix)) return;
    // `obj_lamp` gets `spr_lamp`, if there is such a sprite. This precedes the create handler,
    // which can still choose another.
    const std::string namesake = "spr_" + std::string(instance.name_.substr(prefix.size()));
    if (assets.has_sprite(namesake)) instance.set_sprite(namesake);
}

bool World::Roster::admits(const Instance& instance) const {
    return family.contains ? family.contains(instance) : instance.name() == family.name;
}

// A family's members are listed when it is first asked for, and the list is kept up from then on.
const World::Roster& World::roster(const Target& target) {
    const auto fill = [&](Roster& fresh, Family family) -> const Roster& {
        fresh.family = family;
        for (const auto& instance : instances_) {
            if (fresh.admits(*instance)) fresh.members.push_back(instance.get());
        }
        return fresh;
    };
    if (target.family_) {
        const auto [entry, is_new] = family_rosters_.try_emplace(target.family_);
        return is_new ? fill(entry->second, *target.family_) : entry->second;
    }
    if (const auto known = name_rosters_.find(target.name_); known != name_rosters_.end()) return known->second;
    // From here `name` is the map's own copy of the text, which lasts as long as the roster; the
    // target holds a mere view.
    auto& [name, fresh] = *name_rosters_.try_emplace(std::string(target.name_)).first;
    const auto type = catalog.object_types().find(name);
    const bool is_class = type != catalog.object_types().end() && type->second.family;
    return fill(fresh, is_class ? *type->second.family : Family{name});
}

template <class Accept>
Instance* World::search(const Target& target, Accept accept) {
    if (target.name_.empty()) {
        Instance* instance = target.instance_.get();
        return instance && accept(*instance) ? instance : nullptr;
    }
    for (Instance* member : roster(target).members) {
        if (accept(*member)) return member;
    }
    return nullptr;
}

Instance* World::first(const Target& target) {
    return search(target, [](const Instance& instance) { return instance.is_running(); });
}

std::vector<Instance*> World::all(const Target& target) {
    std::vector<Instance*> found;
    // Refusing each member makes `search` walk the whole roster instead of stopping at the first
    // match.
    search(target, [&](Instance& instance) {
        if (instance.is_running()) found.push_back(&instance);
        return false;
    });
    return found;
}

Instance* World::instance_at(Vec2 point, const Target& target) {
    return search(target, [&](const Instance& instance) { return instance.is_running() && instance.covers(point); });
}

Instance* World::meeting(const Instance& mover, Vec2 point, const Target& target) {
    // Shifts the mask by the difference: a mover at (10, 5) tested at (13, 5) has its mask moved
    // by (3, 0).
    const PlacedShape moved = mover.mask().moved(point - mover.position());
    return search(target, [&](const Instance& other) {
        return &other != &mover && other.is_running() && moved.overlaps(other.mask());
    });
}

void World::destroy(const Target& target) {
    for (Instance* instance : all(target)) instance->destroy();
}

void World::activate(const Target& target) {
    // Has no `is_running` test, unlike the finding methods, so that deactivated instances are
    // reached too.
    search(target, [](Instance& instance) {
        instance.set_activated(true);
        return false;
    });
}

void World::activate_since(int id) {
    for (const auto& instance : instances_) {
        if (instance->id() >= id) instance->set_activated(true);
    }
}

void World::deactivate_all_but(const Instance& spared) {
    for (const auto& instance : instances_) {
        if (instance.get() != &spared) instance->set_activated(false);
    }
}

void World::sweep() {
    const auto gone = [](const auto& instance) { return !instance->is_alive(); };
    if (std::ranges::none_of(instances_, gone)) return;
    // The rosters go first: `gone` looks into each instance, and erasing from `instances_` may
    // free it.
    for (auto& [family, listed] : family_rosters_) std::erase_if(listed.members, gone);
    for (auto& [name, listed] : name_rosters_) std::erase_if(listed.members, gone);
    std::erase_if(instances_, gone);
}

}  // namespace ambrelo
