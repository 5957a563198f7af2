/*
 * Opens addresses taken from the configuration, asks for a review in the way the system allows,
 * and passes events on to analytics.
 */
#include "front_end/services/links.h"

#include "runtime/assets.h"
#include "runtime/services.h"

namespace ambrelo {

namespace {

std::string_view source_name(System system) {
    switch (system) {
        case System::windows: return "windows";
        case System::gnu_linux: return "linux";
        case System::macos: return "mac";
        case System::ios: return "ios";
        case System::android: return "android";
        default: return "unknown";
    }
}

}  // namespace

void open_store(Game& game, StorePage page) {
    // Indexed by the value of StorePage, so the order here must match the enum: app_store_rating
    // is 2 and picks the third key.
    constexpr std::string_view keys[] = {"episode_1", "episode_2", "app_store_rating", "app_store"};
    game.services.open_address(game.assets.config(fmt::format("/stores/{}", keys[static_cast<int>(page)])));
}

void open_finish_link(Game& game) {
    game.services.open_address(fmt::format("{}/game-finished?source={}&episode=3", game.assets.config("/web_site"),
                                           source_name(game.services.system())));
}

void requestReview(Game& game, StorePage app_store) {
    // Off iOS the `app_store` argument is ignored and the page for episode_1 opens.
    if (game.services.system() != System::ios) return open_store(game, StorePage::episode_1);
    if (!game.services.request_review()) open_store(game, app_store);
}

// Facebook receives only the text, Google Analytics only the category and action.
void report(Game& game, const AnalyticsEvent& event) {
    game.services.facebook_event(event.text);
    game.services.analytics_event(event.category, event.action);
}

}  // namespace ambrelo
