/*
 * Runs the way from a masked hint to a bought one. A countdown or a coin sits on the mask;
 * pressing the coin replaces it with a label, a yes and a no, and either answer goes back to the
 * hint that made them. Yes buys the hint and restarts the countdown, no brings back a coin or a
 * countdown. The state they share is in the global save: next_hint_timer, run down by
 * obj_hint_timer_calculator, and erasers_count, which is spent only when hints are not free.
 */
#include "hints/unlocking.h"

#include "core/animation.h"
#include "core/display.h"
#include "play/inventory.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

constexpr Color brass{190, 159, 117};
constexpr double answered_fade = 0.2;
constexpr int hint_wait = 150, hint_wait_in_development = 20;
// Taken off for each nominal frame, so a wait of 150 lasts about 4167 frames and the development
// wait of 20 about 556.
constexpr double countdown_per_frame = 0.036;
constexpr int cost = obj_hint_parent_v2::this_hint_cost;

bool can_afford(const Game& game) { return hints_are_free(game) || erasers_count(game) >= cost; }

}  // namespace

bool hints_are_free(const Game& game) { return game.saves.scr_get_savefile_settings("ads_removed") != 0; }

double next_hint_timer(const Game& game) { return game.saves.scr_get_savefile_global("next_hint_timer").number(); }

int erasers_count(const Game& game) { return game.saves.scr_get_savefile_global("erasers_count").integer(); }

// Only level "1" looks at diary_taken; in the others she has it from the start.
bool has_diary(const Game& game) {
    return game.saves.get_current_level_index() != "1" || game.saves.is_set(LevelKey::unchecked("diary_taken"));
}

void UnlockWidget::step() {
    // A page that turns takes an answered question away at the book's own pace.
    if (!answered || a_page_is_turning(game())) return PageContent::step();
    active = false;
    // Fades by 0.2 a frame, so a widget at full alpha is gone in about five, and then destroys
    // itself.
    if (scr_image_alpha_out(*this, answered_fade)) destroy();
}

void UnlockWidget::write(Canvas& canvas, std::string_view text, Vec2 offset, double scale, Align align) const {
    const Font font{fnt_menu.file, static_cast<int>(std::lround(fnt_menu.size * scale))};
    canvas.text(text, position() + offset, {font, brass, alpha, align, Align::centre});
}

void obj_hint_available_timer::step() {
    UnlockWidget::step();
    if (next_hint_timer(game()) > 0) return;
    // The alarm is set on the hint and not on this timer, which is destroyed on the next line. The
    // handle is tested because the hint may be gone.
    if (auto* hint = hint_obj.get()) hint->after(1, [hint] { hint->offer_widget(); });
    destroy();
}

void obj_hint_available_timer::draw(Canvas& canvas) {
    // Cuts off the fraction and keeps the number within what an int can hold: 125.7 becomes 125
    // and is drawn as 02:05.
    const auto seconds = static_cast<int>(std::clamp(next_hint_timer(game()), 0.0, 1e6));
    draw_self(canvas);
    write(canvas, fmt::format("{:02}", seconds / 60), {-40, -50}, 1);
    // Set for the menu typeface, whose figures sit low: higher, the colon would stand above them.
    write(canvas, ":", {0, -54}, 1);
    write(canvas, fmt::format("{:02}", seconds % 60), {40, -50}, 1);
}

void obj_unlock_hint_coin::left_pressed() {
    game().log("coin icon clicked!");
    if (answered || !hint_obj || !can_afford(game())) return;
    answered = true;
    auto& label = game().create<obj_unlock_hint_text>(position() + Vec2{0, -100}, depth, *hint_obj);
    auto& yes = game().create<obj_unlock_hint_yes>(position() + Vec2{-65, -10}, depth, *hint_obj);
    auto& no = game().create<obj_unlock_hint_no>(position() + Vec2{65, 0}, depth, *hint_obj);
    // Each button holds all three pieces, itself included, so an answer on one sends the whole
    // question away. The coin fades on its own, through the answered flag set above.
    yes.question = no.question = {label, yes, no};
}

void obj_unlock_hint_coin::draw(Canvas& canvas) {
    if (hints_are_free(game())) {
        draw_self(canvas);
        return write(canvas, game().scr_translate("diary_unlock_hint"), {0, -40}, 0.7);
    }

    const int owned = erasers_count(game());
    const auto price = [&](std::string_view key) {
        return fmt::format("{}/{} {}", owned, cost, game().scr_translate(key));
    };
    canvas.sprite("spr_unlock_hint_cost_1", 0, position() + Vec2{-30, -70}, {.scale = {0.65, 0.65}, .alpha = alpha});
    write(canvas, fmt::format(" x {}", owned), {-10, -94}, 0.9, Align::start);
    if (can_afford(game())) return write(canvas, price("dairy_tap_to_unlock"), {0, -50}, 0.9);
    write(canvas, price("diary_to_unlock_text"), {0, -40}, 0.9);
    write(canvas, game().scr_translate("diary_to_earn_rubber_text"), {0, 20}, 0.7);
}

void obj_unlock_hint_text::draw(Canvas& canvas) { write(canvas, game().scr_translate("unlock_hint_label"), {}, 0.75); }

void UnlockAnswer::click() {
    if (answered || !hint_obj) return;
    // Marked before answer() runs, so a further press on either button finds answered set and does
    // nothing.
    for (const auto& part : question) {
        if (part) part->answered = true;
    }
    answer(*hint_obj);
}

void obj_unlock_hint_yes::answer(obj_hint_parent_v2& hint) {
    // The facing page may have spent the last eraser while this question stood open.
    if (!can_afford(game())) return hint.offer_widget();
    // The order matters for the loop below: the purchase writes the key that a second part waits
    // for, and the timer is set before any new widget is chosen. With free hints that widget is
    // therefore a countdown and not a coin.
    hint.purchase();
    saves().scr_savefile_global_set("next_hint_timer",
                                    flags().g_development_mode ? hint_wait_in_development : hint_wait);
    for (auto* other : game().all<obj_hint_parent_v2>()) other->offer_widget_if_now_buyable();
}

void obj_hint_timer_calculator::step() {
    if (!has_diary(game()) || next_hint_timer(game()) == 0) return;
    const double left = next_hint_timer(game()) - game().frame_seconds() * game().frame_rate * countdown_per_frame;
    // Clamped to exactly zero, which is what the test at the top needs to stop the countdown. The
    // save is written only on that last step, not on every frame.
    saves().scr_set_savefile_global("next_hint_timer", std::max(left, 0.0));
    if (left <= 0) saves().savegame_global();
}

void obj_eraser::step() {
    // More erasers than the sprite has frames show the last one: with four frames, a count of 9
    // shows frame 3.
    scr_image_index_set_still(*this, std::clamp(erasers_count(game()), 0, image_count() - 1));
    const auto* bar = game().first<obj_inventory>();
    if (!bar) return;
    // Its place is drawn for a view 1920 wide. Shrunk to the bar's 1366 it stands left of the diary, and it rides
    // the bar as the diary does, so that on wide displays too it hangs from the bar and not past its end.
    constexpr double to_bar = 1366.0 / 1920;
    // The place comes to about (1209, 68) in the bar's own measure.
    move_to(gui_to_room(game(), bar->ride(Vec2{1700, 95} * to_bar)));
    set_scale(gui_zoom(game()) * to_bar);
}

void obj_eraser::right_pressed() { game().destroy(any<obj_mouse_click_parent>); }

}  // namespace ambrelo
