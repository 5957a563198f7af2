// Points at the diary when a hint has been waiting for a while. It is off unless "ads_cta_enabled" is set.
#include "core/display.h"
#include "core/switches.h"
#include "front_end/screens.h"
#include "front_end/widgets.h"
#include "hints/chains.h"

namespace ambrelo {

namespace {

/// The diary button removes it.
struct obj_ads_cta_pointer : Label {
    static constexpr TextStyle hanging{
        .font = fnt_menu, .horizontal = Align::centre, .line_spacing = 38, .wrap_width = 280};

    obj_ads_cta_pointer() : Label("get_hint_call_to_action", hanging) { on_gui_ = true; }

    void create() override {
        Label::create();
        move_to({1200 + scr_get_screen_extra_for_inventory(game()), 160});
    }

    void paint(Canvas& canvas) override {
        // With the GUI off it is hidden, not removed, and shows again when the GUI returns.
        if (!flags().g_gui_enabled) return;
        draw_self(canvas);
        Label::paint(canvas);
    }
};

struct obj_ads_cta_controller : Object {
    static constexpr int cta_appear_timer = 700;

    int cta_appear_counter = cta_appear_timer;

    // In level 1 no hint counts until the diary has been taken, since the pointer would have
    // nothing to point at.
    bool hint_waits() const {
        if (scr_onboarding_in_progress_check(game())) return false;
        if (saves().get_current_level_index() == "1" && !saves().is_set(LevelKey::unchecked("diary_taken")))
            return false;
        return saves().scr_get_savefile_settings("ads_cta_enabled").is_set() && flags().g_gui_enabled &&
               scr_diary_hint_is_any_active(game());
    }

    void step() override {
        // The order matters: the counter goes down only on steps where a hint waits and no pointer
        // stands. Other steps leave it as it is, so separate waits add up, and the pointer comes
        // on the 700th such step.
        if (!hint_waits() || game().exists<obj_ads_cta_pointer>() || --cta_appear_counter > 0) return;
        game().create<obj_ads_cta_pointer>(offstage, layers::ads_cta);
        // Once the pointer has been removed, another 700 waiting steps must pass before the next.
        cta_appear_counter = cta_appear_timer;
    }
};

}  // namespace

void add_call_to_action(Catalog& catalog) { catalog.add<obj_ads_cta_controller, obj_ads_cta_pointer>(); }

}  // namespace ambrelo
