/*
 * Builds a small level room for tests out of the game's own parts: a can to pick up and look at
 * closely, a bowl to use it on, a mill that talks and a pause switch. The controller creates what
 * needs no place in the room, and with_yard mounts the room's assets and registers its objects for
 * a playtest machine.
 */
#include "support/yard.h"

#include "levels/patterns.h"
#include "platform/disk.h"
#include "play/close_up.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

struct obj_yard_exit : CloseUpExit {};

struct obj_yard_close_up : CloseUp {
    void build() override {
        stay_open_on(add_picture("spr_yard_block", centred(middle), in_front(5)));
        add_exit<obj_yard_exit>(Closing::after_three_frames);
    }
};

struct obj_yard_badge : ActionIcon<obj_yard_close_up> {};

struct obj_yard_can : PickUp {
    obj_yard_can() : PickUp(Item::water_can, "water_can_taken") {}
    // Ties the badge to the can once it is picked up. The close-up behind the badge was already
    // offered by the room's controller.
    void picked_up() override { scr_add_trigger_to_item<obj_yard_badge>(game(), item); }
};

struct obj_yard_bowl : Hotspot {
    void click() override {
        // The can, when selected, is spent under the key tree_watered. Bare hands get a remark
        // about it, and with another item selected the click does nothing.
        if (scr_selected_item(game()) == Item::water_can) return spend_item(game(), Item::water_can, "tree_watered");
        if (bare_handed(game())) scr_player_speak(game(), "item_desc_water_can");
    }
};

struct obj_yard_mill : Hotspot {
    void create() override {
        Hotspot::create();
        // Follows the base's create, so the mask chosen here is the one that stays.
        set_mask("spr_yard_block");
    }
    void click() override {
        // Static, so the lines outlive the click that starts the conversation.
        static constexpr conversation_entry lines[] = {{"random_text_1", Avatar::watchmaker},
                                                       {"random_text_2", Avatar::aveth}};
        scr_conversation(game(), lines);
    }
};

/// Stands in for the pause menu.
struct obj_yard_pause : PauseOwner, parent_dont_pause {
    void create() override { pause_enable_blur(true); }
    void key_pressed(Key key) override {
        // One key does both: Y pauses a running game and resumes a paused one.
        if (key == Key{'Y'}) isPaused ? game_resume() : game_pause_real();
    }
    void draw_gui(Canvas& canvas) override { pause_draw_background(canvas); }
};

struct obj_level_13_yard_controller : obj_room_controller_parent {
    void create() override {
        scr_instance_create_controller<obj_yard_pause>(game());
        // The close-up is created offstage, as it is reached through the badge and not by its
        // place in the room.
        offer_close_up<obj_yard_badge>(game().create<obj_yard_close_up>(offstage, layers::globals), Item::water_can);
        const ParticleType dust{
            .sprite = "spr_yard_block", .size = {0.1, 0.2}, .speed = {1, 2}, .direction = {60, 120}, .alpha = {1, 0}};
        game().create<ParticleSystem>({}, layers::player, dust, Emitter{{850, 780, 950, 800}, false, 1});
    }
};

}  // namespace

// Found relative to the data folder, so it does not depend on the directory the tests are started
// from.
std::string fixture_folder() { return data_folder() + "/../fixture_data"; }

playtest::Options with_yard(Size display) {
    return {.display = display, .extend = [](Catalog& catalog, Assets& assets) {
                assets.mount(fixture_folder());
                catalog.add<obj_level_13_yard_controller, obj_yard_can, obj_yard_bowl, obj_yard_mill>();
                // The door has no type of its own: it is a GoToMask registered under the name
                // obj_yard_door, with the yard itself as its goal.
                catalog.add_as<GoToMask>("obj_yard_door", "level_13_yard");
            }};
}

}  // namespace ambrelo
