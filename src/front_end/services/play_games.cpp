// Google Play Games services on Android: signing in, achievements, and the popup that announces one.
#include <set>

#include "core/style.h"
#include "front_end/services/achievements.h"
#include "play/hud.h"
#include "runtime/services.h"

namespace ambrelo {

namespace {

// A controller looks for earned achievements in each step and asks the service to post them, at
// most once for a level in one room. The answer arrives in social_answer(), which finds the row by
// its service id, saves the row's flag and starts the popup. The popup runs through four states:
// `appear` starts sliding_in, arriving at shown arms `leave`, and sliding_out ends in hidden.
// Signing in is a separate object, which keeps the player's name and id.
bool on_android(const Game& game) { return game.services.system() == System::android; }

struct obj_mobile_achievement_login : Object {
    std::string PlayerName = "Login not attempted";
    std::string PlayerID = "-1";

    void create() override {
        // Without the auto sign-in setting the object removes itself. With it, the object stays on
        // other systems too but asks for nothing there.
        if (!saves().scr_get_savefile_settings("play_games_services_auto_sign_in").is_set()) return destroy();
        if (on_android(game())) game().services.play_games_sign_in();
    }

    void social_answer(const SocialAnswer& answer) override {
        if (!on_android(game()) || answer.kind != SocialAnswer::Kind::player_info) return;
        PlayerName = answer.name;
        PlayerID = answer.id;
        game().log("GOOGLE SERVICES: User {} with ID {} has logged in", PlayerName, PlayerID);
    }
};

/// The flag waits for the service's answer, so a question that is lost is asked again in the next room.
void scr_mobile_set_achievement(Game& game, const Achievement& row) {
    if (game.saves.scr_get_savefile_global(row.mobile_flag).is_set()) return;
    game.services.play_games_increment(row.play_games_id(game), 100);
}

class obj_mobile_achievement_controller : public AchievementPopup {
public:
    void create() override {
        set_sprite("spr_mobile_achievement_popup");
        image_speed = 0;
        current_state = hidden;
    }

    void step() override {
        visible = game().get_room_type() != RoomType::menu;
        // Nothing is marked as asked while the service is unavailable, so a level earned before
        // that is still asked for once it becomes available.
        if (on_android(game()) && game().services.play_games_achievements_available()) ask_for_earned();
        // Must come before move_to(), which uses the go_to_x set here.
        slide();
        // A GUI that is narrower than the design would cut the popup off.
        move_to({go_to_x + std::min(0, game().screen.gui_size.width - design_size.width), 710});
    }

    void social_answer(const SocialAnswer& answer) override {
        if (!on_android(game()) || answer.kind != SocialAnswer::Kind::achievement_posted) return;
        const auto rows = achievements();
        const auto row =
            std::ranges::find(rows, answer.id, [&](const Achievement& a) { return a.play_games_id(game()); });
        // An id that matches no row changes neither the saves nor the popup.
        if (row == rows.end()) return;
        // The row's position in the table is the popup's frame: the answer for level 9 shows frame
        // 7.
        image_index = static_cast<double>(row - rows.begin());
        saves().scr_set_savefile_global(row->mobile_flag, true);
        saves().savegame_global();
        appear.set(15);
    }

    void key_pressed(Key key) override {
        if (key != Key{'Z'} || !flags().g_development_mode) return;
        game().log("obj_mobile_achievement_controller: Z pressed!");
        appear.set(1);
    }

    void draw(Canvas&) override {}
    // Its hiding place is in plain sight on a wide display.
    void draw_gui(Canvas& canvas) override {
        if (current_state != hidden) draw_self(canvas);
    }

private:
    // `shown` shares its value with the inherited fully_shown and `hidden` is one more, so the
    // order of these names matters.
    enum State { sliding_out, sliding_in, shown = fully_shown, hidden };
    static constexpr double shown_x = 1308, hidden_x = 1419, pace = 5;

    void ask_for_earned() {
        for (const Achievement& row : achievements()) {
            // The level enters the set only after is_earned() holds; the other way round, a level
            // not yet earned would be marked and never asked for in this room.
            if (row.is_earned(saves()) && levels_asked_.insert(row.level).second)
                scr_mobile_set_achievement(game(), row);
        }
    }

    void slide() {
        switch (current_state) {
            case sliding_in:
                if (go_to_x > shown_x) {
                    // Steps of 5 while they stay above the goal, then steps of 1: from 1419 it
                    // takes 22 steps to 1309 and one more to exactly 1308.
                    go_to_x -= go_to_x - pace > shown_x ? pace : 1;
                } else {
                    current_state = shown;
                    leave.set(200);
                }
                break;
            case sliding_out:
                if (go_to_x < hidden_x) {
                    // Runs past the goal: 22 steps lead from 1308 to 1418 and one more to 1423.
                    // The next step turns to hidden, and the one after puts go_to_x back to 1419.
                    go_to_x += pace;
                } else {
                    current_state = hidden;
                }
                break;
            default: go_to_x = current_state == shown ? shown_x : hidden_x;
        }
    }

    double go_to_x = hidden_x;
    std::set<int> levels_asked_;  ///< in this room: achievement_level_1 to achievement_level_16
    Alarm appear{*this, [this] { current_state = sliding_in; }};
    Alarm leave{*this, [this] { current_state = sliding_out; }};
};

}  // namespace

void add_play_games(Catalog& catalog) {
    catalog.add<obj_mobile_achievement_login, obj_mobile_achievement_controller>();
}

}  // namespace ambrelo
