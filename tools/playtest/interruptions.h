// Proof that a game can be left at any moment and taken up again.
#pragma once

#include <vector>

#include "playtest/jobs.h"
#include "playtest/playtest.h"

namespace ambrelo::playtest {

/// Plays the script once, and gives a job for every different state that the disk passes through on the way, those in
/// the middle of a frame included: the power is cut there, and the game is continued from a copy.
std::vector<Job> power_cuts(const Options& options, const Script& script);

/// Jobs that between them leave the script's game by the pause menu once for each second of play, and continue it.
std::vector<Job> pause_exits(const Options& options, const Script& script, int job_count);

/// Fails when Aveth lacks an item that she has found and not yet used up.
void check_items(Game& game);

}  // namespace ambrelo::playtest
