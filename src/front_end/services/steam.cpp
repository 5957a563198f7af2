// Achievements and screenshots for Steam, in every level room.
#include "core/object.h"
#include "front_end/services/achievements.h"
#include "runtime/file_system.h"
#include "runtime/services.h"

namespace ambrelo {

namespace {

// Offers the earned rows to Steam by name in each step; since a row can stay earned for many
// steps, Steam's own record is asked first and no flag is kept in the saves. A second object
// watches for screenshot requests, writes the frame to a file and hands that file to Steam.
void scr_steam_set_achievement(Services& steam, const std::string& name) {
    if (!steam.steam_has_achievement(name)) steam.steam_set_achievement(name);
}

struct obj_steam_achievements_controller : Object {
    bool steam_api = false;

    bool scr_steam_check_if_ready() {
        const Services& steam = game().services;
        // All three must hold before achievements are looked at. The result is stored in steam_api
        // as well as returned.
        return steam_api = steam.steam_initialised() && steam.steam_stats_ready() && steam.steam_overlay_enabled();
    }

    void step() override {
        if (!scr_steam_check_if_ready()) return;
        for (const Achievement& row : achievements()) {
            if (row.is_earned(saves())) scr_steam_set_achievement(game().services, std::string(row.steam_name));
        }
    }
};

struct obj_steam_screenshot_controller : Object {
    void step() override {
        if (!game().services.steam_screenshot_requested()) return;
        const std::string path = game().files.full_path(fmt::format("Ambrelo_{}.png", flags().g_screenshot_number));
        if (!game().screen.save_png(path)) return game().log("ERROR: The screenshot {} could not be written", path);
        game().services.steam_send_screenshot(path, game().screen.frame_size);
        // Reached only after a successful write. At number 3 a failure leaves Ambrelo_3.png as the
        // next name, while a success moves on to Ambrelo_4.png.
        ++flags().g_screenshot_number;
    }
};

}  // namespace

void add_steam_client(Catalog& catalog) {
    catalog.add<obj_steam_achievements_controller, obj_steam_screenshot_controller>();
}

}  // namespace ambrelo
