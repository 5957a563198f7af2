// Object types and rooms by name. An object type is a class, and is named after it; or it is a row of a table, a name
// with a class and the arguments to make it from. A family is a class with all that derives from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/instance.h"

namespace ambrelo {

/// The class's name without its namespaces.
template <class T>
constexpr std::string_view class_name() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]<"));
    return name.substr(name.rfind(':') + 1);
}

struct Family {
    std::string_view name;
    bool (*contains)(const Instance&) = nullptr;  ///< null: the instances of just that name
};

/// The family of a class: `destroy(any<obj_text>)`.
template <class T>
inline constexpr Family any{class_name<T>(),
                            [](const Instance& instance) { return dynamic_cast<const T*>(&instance) != nullptr; }};

class Catalog {
public:
    struct ObjectType {
        std::function<std::shared_ptr<Instance>()> make;  ///< empty for a family that has no instances of its own
        const Family* family = nullptr;
    };
    struct Room {
        std::string plan;  ///< the name of its file
        std::function<void(World&)> creation_code;
    };

    /// Classes that room files, or code that cannot see them, ask for by name.
    template <class... Types>
    void add() {
        (add_class<Types>(), ...);
    }

    /// A row of a table: `catalog.add_as<Remark>("obj_bed", "l_14_bed")`.
    template <class T, class... Args>
    void add_as(std::string_view name, Args... args) {
        insert(name, {[args...] { return std::shared_ptr<Instance>(new T(args...)); }});
    }

    /// Any room file is a room. This gives one creation code, or lets it use another's file.
    void add_room(std::string_view name, Room room) { rooms_.emplace(name, std::move(room)); }

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    const ByName<ObjectType>& object_types() const { return object_types_; }
    const ByName<Room>& rooms() const { return rooms_; }

private:
    template <class T>
    void add_class() {
        ObjectType type{{}, &any<T>};
        if constexpr (std::is_base_of_v<Instance, T> && std::is_default_constructible_v<T>) {
            type.make = [] { return std::shared_ptr<Instance>(new T()); };
        }
        insert(class_name<T>(), std::move(type));
    }
    void insert(std::string_view name, ObjectType type);

    ByName<ObjectType> object_types_;
    ByName<Room> rooms_;
};

}  // namespace ambrelo
