// Store pages, the web site and analytics. The addresses are in config.json.
#pragma once

#include "core/game.h"

namespace ambrelo {

enum class StorePage { episode_1, episode_2, app_store_rating, app_store };

void open_store(Game& game, StorePage page);
/// The web page for those who have finished the episode.
void open_finish_link(Game& game);

/// The system's own prompt on iOS, or `app_store` when that declines to show; the Play Store anywhere else.
void requestReview(Game& game, StorePage app_store = StorePage::app_store);

/// One event, as Facebook and as Google Analytics take it.
struct AnalyticsEvent {
    std::string text, category, action;
};
void report(Game& game, const AnalyticsEvent& event);

}  // namespace ambrelo
