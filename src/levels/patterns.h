// What the rooms of all levels are made of. A room file includes this and holds only what is its own.
#pragma once

#include "core/animation.h"
#include "core/assembly.h"
#include "core/camera.h"
#include "core/instances.h"
#include "core/movement.h"
#include "core/overlays.h"
#include "core/room_flow.h"
#include "core/sound.h"
#include "core/switches.h"
#include "play/conversation.h"
#include "play/hotspot.h"
#include "play/inventory.h"
#include "play/player_control.h"
#include "play/speech.h"

namespace ambrelo {

// Steps of click scripts.

/// True with an empty hand. With an item she says that it does not fit: `if (bare_handed(game)) …`.
bool bare_handed(Game& game);
/// The item goes into the bar, `taken` is set, and the level is saved.
void take_item(Game& game, Item item, LevelKey taken);
/// The item leaves the bar, `used` is set, and the level is saved.
void spend_item(Game& game, Item item, LevelKey used);

enum class Trip { direct, through_loader };
/// From the room on screen.
void leave_for(Game& game, std::string_view room, Trip trip = Trip::direct);
bool came_from(const Game& game, std::string_view room);

/// Marks `level` as done, opens the next from its defaults, and goes to its first room.
void finish_level(Game& game, int level);

// Hotspots. Each serves as a row of a table, or as a base:
//     catalog.add_as<Remark>("obj_14_2_bed", "l_14_click_on_bed");

/// A hotspot of one kind that runs one click script.
struct Scripted : Hotspot {
    using Script = void (*)(Game&);

    Scripted(CursorKind kind, Script script) : kind(kind), script(script) {}

    CursorKind kind;
    Script script;

    void create() override;
    void click() override { script(game()); }
};

/// Something she only has a word about.
struct Remark : Hotspot {
    explicit Remark(std::string_view text_key, CursorKind kind = CursorKind::look) : text_key(text_key), kind(kind) {}

    std::string_view text_key;
    CursorKind kind;

    void create() override;
    void click() override;
};

/// Something she takes. It is gone for good once its key is set.
struct PickUp : Hotspot {
    PickUp(Item item, LevelKey taken) : item(item), taken(taken) {}

    Item item;
    LevelKey taken;

    void create() override;
    void click() override;
    /// What else happens as she takes it.
    virtual void picked_up() {}
};

/// A way to another room.
struct GoToMask : Hotspot {
    explicit GoToMask(std::string_view room, Trip trip = Trip::direct, CursorKind kind = CursorKind::go_to)
        : room(room), trip(trip), kind(kind) {}

    std::string_view room;
    Trip trip;
    CursorKind kind;

    void create() override;
    void click() override;
    /// What else happens as she goes.
    virtual void leaving() {}
    void go();
};

/// A way that she takes whatever she holds.
struct OpenWay : GoToMask {
    using GoToMask::GoToMask;

    void click() override { go(); }
};

/// A wall that the story raises and lowers. Should it rise where she stands, it puts her down at a safe point.
void set_barrier(Object& wall, bool raised, Vec2 safe_point);

/// The music controller of a level that has one track.
struct Soundtrack : Object {
    explicit Soundtrack(std::string_view track) : track(track) {}

    std::string_view track;

    void step() override { scr_sound_play(game(), track); }
};

}  // namespace ambrelo
