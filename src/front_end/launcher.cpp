// The developer's aids: a launcher that enters any room, a switch for the GUI, and the test room.
#include "core/assembly.h"
#include "core/camera.h"
#include "core/room_flow.h"
#include "front_end/menu_room.h"
#include "front_end/screens.h"

namespace ambrelo {

namespace {

// One row of the launcher: the button to register, the value its press writes to level_reached,
// the room it enters and the room the player is said to come from.
struct Start {
    std::string_view button;
    int level_reached;
    std::string_view room;
    std::string_view from = "none";
};

// The level is written out rather than taken from the room's name, because the cutscenes do not
// carry it: cutscene_1_0 stores 2 and cutscene_2_0 stores 4. The room column decides where a
// button leads, so obj_start_9_1_1 enters level_9_1.
constexpr Start starts[] = {
    {"obj_start_1_0", 1, "level_1_0"},           {"obj_start_cutscene_1", 2, "cutscene_1_0"},
    {"obj_start_3_0", 3, "level_3_0"},           {"obj_start_3_1", 3, "level_3_1"},
    {"obj_start_4_0", 4, "level_4_0"},           {"obj_start_4_1", 4, "level_4_1"},
    {"obj_start_cutscene_2", 4, "cutscene_2_0"}, {"obj_start_5_0", 5, "level_5_0"},
    {"obj_start_5_3", 5, "level_5_3"},           {"obj_start_5_4_1", 5, "level_5_4_1", "level_5_4"},
    {"obj_start_5_6", 5, "level_5_6"},           {"obj_start_5_9", 5, "level_5_9"},
    {"obj_start_5_10", 5, "level_5_10"},         {"obj_start_6_0", 6, "level_6_0"},
    {"obj_start_7_0", 7, "level_7_0"},           {"obj_start_7_1", 7, "level_7_1"},
    {"obj_start_8_0", 8, "level_8_0"},           {"obj_start_9_0", 9, "level_9_0"},
    {"obj_start_9_1_1", 9, "level_9_1"},         {"obj_start_9_2_1", 9, "level_9_2_1"},
    {"obj_start_9_4", 9, "level_9_4"},           {"obj_start_9_6", 9, "level_9_6"},
    {"obj_start_9_7", 9, "level_9_7"},           {"obj_start_9_8", 9, "level_9_8"},
    {"obj_start_9_9", 9, "level_9_9"},           {"obj_start_12_0", 12, "level_12_0"},
    {"obj_start_12_1", 12, "level_12_1"},        {"obj_start_12_2", 12, "level_12_2"},
    {"obj_start_12_3", 12, "level_12_3"},        {"obj_start_12_4", 12, "level_12_4"},
    {"obj_start_12_5", 12, "level_12_5"},        {"obj_start_13_0", 13, "level_13_0"},
    {"obj_start_13_3", 13, "level_13_3"},        {"obj_start_13_4", 14, "level_13_4"},
    {"obj_start_14_0", 14, "level_14_0"},        {"obj_start_14_1", 14, "level_14_1"},
    {"obj_start_14_2", 14, "level_14_2"},        {"obj_start_14_3", 14, "level_14_3"},
    {"obj_start_14_4", 14, "level_14_4"},        {"obj_start_14_5", 14, "level_14_5"},
    {"obj_start_15_0", 15, "level_15_0"},        {"obj_start_15_1", 15, "level_15_1"},
    {"obj_start_15_2", 15, "level_15_3_1"},      {"obj_start_15_4", 15, "level_15_4"},
    {"obj_start_15_5", 15, "level_15_5"},        {"obj_start_15_6", 15, "level_15_6"},
    {"obj_start_15_7", 15, "level_15_7"},        {"obj_start_16_0", 16, "level_16_0"},
    {"obj_start_16_10", 16, "level_16_10"},      {"obj_start_16_11", 16, "level_16_11"},
};

/// A tag with a caption, which acts at once.
struct LauncherButton : Object {
    LauncherButton(std::string_view text, Action on_press) : caption(text), action(std::move(on_press)) {}

    // A view, not a copy: the text has to outlive the button. The captions used below are string
    // literals or come from the constexpr table, so they do.
    std::string_view caption;
    Action action;

    // Stops the animation, so that the button stays on one frame until something changes it, as
    // obj_clear_saves does.
    void create() override { image_speed = 0; }
    void left_pressed() override { action(game()); }
    void draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.text(caption, position(), centred_text(fnt_default));
    }
};

struct obj_clear_saves : LauncherButton {
    obj_clear_saves() : LauncherButton("clear_saves", scr_dev_clear_all_saves) {}

    // The saves are cleared first and the picture changes afterwards, so frame 1 tells that the
    // press has been carried out.
    void left_pressed() override {
        LauncherButton::left_pressed();
        image_index = 1;
    }
};

/// A game room writes to the slot, so there has to be one.
void add_entrance(Catalog& catalog, std::string_view button, std::string_view caption, Action enter) {
    // The slot is looked up at the press, not at registration, so a slot chosen later counts.
    // Without one the press writes a log line and the player stays in the room.
    catalog.add_as<LauncherButton>(button, caption, [enter](Game& game) {
        slot_chosen(game) ? enter(game) : game.log("ERROR: The launcher needs a save slot; start a new game first");
    });
}

// Picks up the chosen slot where it was left, with the saved previous level as the room she comes
// from. A stored level of "none" means that there is no room to return to, so the game starts at
// level_1_0.
void resume_slot(Game& game) {
    const std::string room = game.saves.scr_current_level_get();
    if (room == "none") return scr_go_to_room_with_loader(game, "none", "level_1_0");
    scr_go_to_room_with_loader(game, game.saves.scr_previous_level_get(), room);
}

/// The rooms of the earlier episodes are all one meadow here, which is enough to reach their diaries.
void add_stand_in(Catalog& catalog, std::string_view room) { Game::add_room(catalog, room, {}, "meadow"); }

/// Takes the GUI out of the picture, and itself too; it still takes presses then.
struct obj_disable_coursor_dev_mode : Object {
    void create() override {
        set_sprite("spr_disable_coursor_dev_mode");
        set_scale(2);
    }
    // Repeated at the end of every step, so that the switch keeps its place on the screen when the
    // view moves.
    void end_step() override { move_to({scr_get_camera_x(game()), scr_get_camera_y(game())}); }
    // Read from right to left: the flag is flipped first, and the switch then takes the new value
    // as its own visibility. From true, one press makes both false and the next makes both true
    // again.
    void left_pressed() override { visible = flags().g_gui_enabled = !flags().g_gui_enabled; }
};

struct obj_test_room_controller : obj_room_controller_parent {
    // Set again in every step, so state 17 holds even if something else changes it in between. The
    // parent's step does not run here.
    void step() override { scr_skeleton_state_set(17); }
};

}  // namespace

void add_launcher(Catalog& catalog) {
    constexpr int first_own_level = 13;
    for (const Start& start : starts) {
        // The row is captured by value, so the action does not depend on the loop variable. It
        // stores level_reached before it asks for the room change.
        add_entrance(catalog, start.button, start.room, [start](Game& game) {
            game.saves.scr_set_savefile_global("level_reached", start.level_reached);
            scr_go_to_room_with_loader(game, start.from, start.room);
        });
        if (start.level_reached < first_own_level) add_stand_in(catalog, start.room);
    }
    add_entrance(catalog, "obj_start", "continue", resume_slot);
    // The prologue goes through the loader like the levels, but leaves level_reached as it is.
    add_entrance(catalog, "obj_start_prologue", "prologue",
                 [](Game& game) { scr_go_to_room_with_loader(game, "none", "prologue"); });
    // The test room and end_of_ep are entered directly, without the loader.
    add_entrance(catalog, "obj_start_test_room", "test_room",
                 [](Game& game) { scr_go_to_room(game, "none", "test_room"); });
    add_entrance(catalog, "obj_end_of_ep_1", "end_of_ep",
                 [](Game& game) { scr_go_to_room(game, "none", "end_of_ep"); });
    // A screen of the front end, which neither loads nor writes anything and so needs no slot.
    catalog.add_as<LauncherButton>("obj_go_to_heyzap_test", "heyzap_test", leads_to("heyzap_test"));
    // No row of the table enters these two, so the loop has not registered them: the prologue has
    // a button of its own, and level_5_4 appears in the table only as the room before level_5_4_1.
    for (const std::string_view room : {"prologue", "level_5_4"}) add_stand_in(catalog, room);
    // Where the first episode ended, and where an advert would stand between two rooms.
    for (const std::string_view room : {"end_of_ea", "ads_room"}) add_stand_in(catalog, room);
    catalog.add<obj_clear_saves, obj_disable_coursor_dev_mode, obj_test_room_controller>();
}

}  // namespace ambrelo
