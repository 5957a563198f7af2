// The slots as three cards on a line: one room to start a game in them, one to load from them.
#include "core/animation.h"
#include "core/instances.h"
#include "front_end/screens.h"
#include "front_end/slots.h"
#include "front_end/widgets.h"
#include "save/level_index.h"

namespace ambrelo {

namespace {

// The two rooms share the same card parts, which ask for the room's name to decide what a press
// does and whether they stay. The one piece of shared state is the controller's slot_selected,
// where 0 means that no question is open. Pressing a busy card in the selector sets it; the card
// then shows the question, its thumbnail and date hide, and the controller puts yes and no beside
// it. Yes starts a new game in that slot, no sets 0 again.
constexpr double pressed_alpha = 0.65;

bool on_load_screen(const Game& game) { return game.room_name() == "savefile_load"; }
std::string box_name(int slot) { return fmt::format("obj_savefile_box_{}", slot); }

/// Asks before a game is overwritten. The load screen has none.
struct obj_savefile_controller : Object {
    int slot_selected = 0;

    void step() override;
    void withdraw_answers();
};

// Without a controller, as on the load screen, this is 0, so no card there counts as selected.
int selected_slot(Game& game) {
    const auto* controller = game.first<obj_savefile_controller>();
    return controller ? controller->slot_selected : 0;
}

void select_slot(Game& game, int slot) {
    if (auto* controller = game.first<obj_savefile_controller>()) {
        // The answers beside the old card go first; the controller's next step() makes a pair
        // beside the new one, or none for slot 0.
        controller->withdraw_answers();
        controller->slot_selected = slot;
    }
}

// The common base of yes and no, by which withdraw_answers() removes both.
struct Answer : SpriteButton {
    Answer() : SpriteButton(pressed_alpha) {}
};

struct obj_savefile_yes : Answer {
    void act() override {
        play_menu_click(game());
        start_new_game(game(), selected_slot(game()));
    }
};

struct obj_savefile_no : Answer {
    void act() override {
        play_menu_click(game());
        select_slot(game(), 0);
    }
};

void obj_savefile_controller::step() {
    if (slot_selected == 0) return withdraw_answers();
    // Kept in a local because the lookup takes a view, which needs the string to stay alive.
    const std::string name = box_name(slot_selected);
    // The result is used unchecked, so a selected slot must have its card in the room under the
    // name from box_name().
    const Vec2 box = game().first(std::string_view(name))->position();
    // Runs in each step while a slot is selected, so creation must be the single kind or the
    // answers would pile up.
    scr_instance_create_layer_single<obj_savefile_yes>(game(), box - Vec2{100, 0}, "yes_no");
    scr_instance_create_layer_single<obj_savefile_no>(game(), box + Vec2{100, 0}, "yes_no");
}

void obj_savefile_controller::withdraw_answers() { game().destroy(any<Answer>); }

/// One part of a slot's card. The load screen has no cards for free slots.
template <class Base>
struct SlotPart : Base {
    // The slot comes first; the remaining arguments go on to the constructor of Base.
    template <class... Args>
    explicit SlotPart(int slot, Args... args) : Base(args...), savefile_slot(slot) {}

    int savefile_slot;
    // Read once in create(), so a part doesn't notice a save that changes later.
    SlotSummary summary;

    bool selected() const { return selected_slot(this->game()) == savefile_slot; }

    void create() override {
        Base::create();
        summary = SlotSummary(this->game(), savefile_slot);
        // Leaves before step() is run for a card that is going away.
        if (!summary.busy && on_load_screen(this->game())) return this->destroy();
        // Sets sprite, text and visibility at once, so the part has its right look before its
        // first regular step. The summary must be filled by now, as step() reads it.
        scr_event_run_step(*this);
    }
};

struct obj_savefile_box_parent : SlotPart<SpriteButton> {
    explicit obj_savefile_box_parent(int slot) : SlotPart(slot, pressed_alpha) {}

    void step() override {
        set_sprite(selected() ? "spr_savefile_box_inactive" : "spr_savefile_box");
        // Frame 1 marks a busy card. A free one shows frame 0, and so does a selected one, which
        // has another sprite as well.
        scr_image_index_set_still(*this, summary.busy && !selected() ? 1 : 0);
    }

    void act() override {
        // The question is already open; going on would call select_slot() again and withdraw the
        // answers.
        if (selected()) return;
        play_menu_click(game());
        // A free slot has nothing to lose, so the game starts without a question. This can't
        // happen on the load screen, where create() has removed the free cards.
        if (!summary.busy) return start_new_game(game(), savefile_slot);
        on_load_screen(game()) ? load_game(game(), savefile_slot) : select_slot(game(), savefile_slot);
    }

    void draw(Canvas& canvas) override {
        // The card is drawn first so that the question lies on top of it.
        SlotPart::draw(canvas);
        if (!selected()) return;
        TextStyle question = centred_text(fnt_default_large);
        question.line_spacing = 32;
        question.wrap_width = 264;
        canvas.text(game().scr_translate("overwrite_slot_label"), {x, y - 98}, question);
    }
};

struct obj_savefile_level_thumb_parent : SlotPart<Object> {
    using SlotPart::SlotPart;

    void step() override {
        // Goes from the saved room to its level index and from that to the thumbnail's frame. This
        // runs for a free slot too, but the thumbnail is then hidden.
        const std::string_view save_current_level_index = scr_return_index_based_on_room_id(summary.current_level);
        const int save_thumbnail_index = scr_get_thumbnail_from_level_index(save_current_level_index);
        scr_image_index_set_still(*this, save_thumbnail_index);
        set_shown(*this, summary.busy && !selected());
    }
};

constexpr TextStyle small_print(Color color, double scale) {
    return {.font = fnt_menu, .color = color, .alpha = 0.7, .vertical = Align::centre, .scale = scale};
}

struct obj_savefile_box_datetime_text_parent : SlotPart<Label> {
    explicit obj_savefile_box_datetime_text_parent(int slot) : SlotPart(slot, "", small_print(black, 0.5)) {}

    void step() override {
        // The time is optional and is tested here before the next line reads it; a busy slot
        // without one shows no date.
        visible = summary.busy && summary.save_last_saved_time && !selected();
        if (visible) text = saves().scr_get_datetime_in_readable_format(*summary.save_last_saved_time);
    }
};

struct obj_savefile_box_slot_text_parent : SlotPart<Label> {
    explicit obj_savefile_box_slot_text_parent(int slot) : SlotPart(slot, "save_file_slot", small_print(white, 0.7)) {}

    void step() override {
        visible = !summary.busy;
        // create() has already removed the parts of free slots on the load screen; this removes
        // those of busy slots, so none of these texts stays there.
        if (on_load_screen(game())) destroy();
    }
};

}  // namespace

void add_slot_screens(Catalog& catalog) {
    catalog.add<obj_savefile_controller, obj_savefile_yes, obj_savefile_no, obj_savefile_box_parent>();
    catalog.add_as<obj_menu_titles_parent>("obj_select_savefile_title", "new_game_label");
    catalog.add_as<obj_menu_titles_parent>("obj_load_savefile_title", "load_game_label");
    for (int slot = 1; slot <= slot_count; ++slot) {
        // The controller finds a card by this name, so both use box_name(). Slot 2 gives
        // obj_savefile_box_2, obj_savefile_box_2_datetime_text and obj_savefile_box_2_slot_text.
        catalog.add_as<obj_savefile_box_parent>(box_name(slot), slot);
        catalog.add_as<obj_savefile_box_datetime_text_parent>(box_name(slot) + "_datetime_text", slot);
        catalog.add_as<obj_savefile_box_slot_text_parent>(box_name(slot) + "_slot_text", slot);
        catalog.add_as<obj_savefile_level_thumb_parent>(fmt::format("obj_savefile_level_thumb_{}", slot), slot);
    }
    // Only this room is given a controller here, and select_slot() has no effect without one.
    Game::add_room(catalog, "savefile_selector", [](Game& game) { game.create<obj_savefile_controller>(offstage, 0); });
}

}  // namespace ambrelo
