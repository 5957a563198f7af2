/*
 * Breaks a scripted game off at many moments and checks that it can be continued with the needed
 * items still held. `power_cuts` plays the script once, collects the distinct states of the disk
 * on the way and makes a job of each. `pause_exits` makes jobs that each play the whole script and
 * leave by the pause menu in forked copies. Both leave the verdict to `continue_and_check`.
 */
#include "playtest/interruptions.h"

#include <sys/wait.h>
#include <unistd.h>

#include "play/conversation.h"
#include "play/inventory.h"
#include "playtest/finger.h"
#include "playtest/guide.h"

namespace ambrelo::playtest {
namespace {

/// From the moment `found` is set until `used` is, she must hold the item, or what time has turned it into.
struct Errand {
    std::string_view level;
    LevelKey found, used;
    Item item, or_item = Item::none;
};

// A row is checked only while its level is the current one. Two rows may end on the same key, as
// the umbrella and the crayons do. Where a row names a second item, either of the two will do.
constexpr Errand errands[] = {
    {"13", "watchmaker_time_travel_toy_taken", "mother_memory_touched", Item::time_travel_toy},
    {"13", "toy_button_tree_3_taken", "toy_button_tree_3_installed", Item::toy_button_tree_3},
    {"13", "toy_button_walk_4_taken", "toy_button_walk_4_installed", Item::toy_button_walk_4},
    {"13", "toy_button_giraffe_5_taken", "toy_button_giraffe_5_installed", Item::toy_button_giraffe_5},
    {"13", "toy_button_orvo_6_taken", "toy_button_orvo_6_installed", Item::toy_button_orvo_6},
    {"13", "toy_button_mother_7_taken", "toy_button_mother_7_installed", Item::toy_button_mother_7},
    {"13", "plant_taken", "tree_planted", Item::tree_dead, Item::tree_alive},
    {"13", "water_can_taken", "tree_watered", Item::water_can},
    {"13", "paint_taken", "painting_painted", Item::paint_set_dry, Item::paint_set},
    {"13", "player_has_apple", "giraffe_apple_given", Item::green_apple},
    {"14", "lamp_handle_taken", "lamp_handle_installed", Item::lamp_handle},
    {"14", "bulb_taken", "bulb_installed_in_the_lamp", Item::lab_bulb},
    {"14", "pledge_taken", "padge_burned", Item::pledge},
    {"14", "father_drawings_taken", "posters_added_to_fire", Item::fathers_posters},
    {"14", "key_taken", "drawer_unlocked", Item::drawer_key},
    {"14", "door_knob_taken", "door_knob_installed", Item::door_knob},
    {"14", "water_jug_taken", "water_added_to_oven", Item::water_jug},
    {"14", "eye_taken", "eye_used_on_metatron", Item::owl_eye},
    {"15", "metal_rod_taken", "metal_rod_used_on_wheel", Item::metal_rod},
    {"15", "smelly_egg_taken", "egg_placed_in_vent", Item::smelly_egg},
    {"15", "eye_lens_taken", "eye_lens_installed", Item::eye_lens},
    {"15", "sky_map_taken", "father_cutscene_played", Item::sky_map},
    {"15", "father_umbrella_taken", "worm_defeated", Item::umbrella},
    {"15", "level_15_2_player_is_in_room", "worm_defeated", Item::crayons},
};

using Disk = std::map<std::string, std::string>;

/// What decides how a continued game begins. The clock and the hint countdown are left out, or no two would be alike.
std::string essence_of(const Disk& disk) {
    const auto file = disk.find("1/global.dat");
    const auto global = file == disk.end() ? std::nullopt : decode_store(file->second, StoreKind::global);
    if (!global) return {};
    // An empty result means that there is nothing to try: no readable global store, or a room that
    // is no level or is level_1_0.
    const std::string room = global->get("current_level").text();
    if (!room.starts_with("level_") || room == "level_1_0") return {};
    // The first line doubles as part of the job's name, which is cut at the line break. `Disk` is
    // sorted by path, so equal files always join to equal text.
    std::string essence = fmt::format("{} from {}\n{}", room, global->get("previous_level").text(),
                                      global->get("level_reached").integer());
    for (const auto& [path, bytes] : disk) {
        if (path.starts_with("1/level") && path.ends_with(".dat")) essence += bytes;
    }
    return essence;
}

/// She must be given control and keep it for a while, unless the game runs on to its end by itself.
void continue_and_check(Playtest& test) {
    constexpr int a_while = 60;
    test.run("continue");
    int frames_in_control = 0;
    test.persist(
        [&] {
            // A conversation withholds control, so it is read to its end before the count.
            if (scr_conversation_check(test.game())) talk(test);
            // The count must be unbroken: after 59, a single miss starts it again at 0.
            frames_in_control = has_control(test.game()) ? frames_in_control + 1 : 0;
            return frames_in_control >= a_while || test.game().room_name() == "end_of_game";
        },
        [&] { return "control does not come back in " + test.game().room_name(); });
    check_items(test.game());
}

void leave_by_pause_menu(Playtest& test) {
    press(test, Key::escape);
    // Escape may open nothing at this moment, and that is not treated as a failure.
    if (!test.game().flags.g_show_settings) return;
    test.run("tap obj_pause_exit_text; until room menu");
    continue_and_check(test);
}

/// A forked process is the only copy there is of a running game.
void try_on_a_copy(Playtest& test, void (*attempt)(Playtest&)) {
    // Text still in a buffer would be copied by the fork and could come out twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy == 0) {
        // Otherwise the frames played in the copy would set off copies of their own.
        test.before_frame = {};
        try {
            attempt(test);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            _exit(1);
        }
        // Skips destructors and exit handlers, and keeps the copy from playing on as a second run
        // of the script.
        _exit(0);
    }
    int status = 0;
    // A copy that dies by a signal gives a status other than 0 as well. A failed fork is tested
    // first, because `waitpid` with -1 would wait for any child.
    if (copy < 0 || waitpid(copy, &status, 0) != copy || status != 0) throw Failure("leaving here loses the game");
}

}  // namespace

void check_items(Game& game) {
    for (const Errand& errand : errands) {
        if (errand.level != game.saves.get_current_level_index()) continue;
        // With `key_taken` set and `drawer_unlocked` not, the drawer key has to be held; once both
        // are set it may be gone.
        const bool needed = game.saves.is_set(errand.found) && !game.saves.is_set(errand.used);
        if (needed && !has_item(game, errand.item) && !has_item(game, errand.or_item)) {
            throw Failure(fmt::format("item {} is gone before {}", static_cast<int>(errand.item), errand.used.text()));
        }
    }
}

std::vector<Job> power_cuts(const Options& options, const Script& script) {
    std::vector<Job> jobs;
    // The empty essence counts as seen from the start, so states with nothing to continue make no
    // job.
    std::set<std::string> seen{""};
    Playtest first(options);
    const auto note_disk = [&] {
        const std::string essence = essence_of(first.memory.contents);
        if (!seen.insert(essence).second) return;
        // The disk is copied into the job, since the first run goes on changing its own. Each job
        // then starts a fresh game on that copy.
        jobs.push_back({fmt::format("power cut at frame {}, {}", first.frames(), essence.substr(0, essence.find('\n'))),
                        [options, disk = first.memory.contents] {
                            Playtest test(options);
                            test.memory.contents = disk;
                            continue_and_check(test);
                            return "goes on in " + test.game().room_name();
                        }});
    };
    // Answers false, so the hook makes no step fail in this run; it only looks at the disk.
    first.memory.fails = [&](MemoryFiles::Step, const std::string&) { return note_disk(), false; };
    first.play(script);
    note_disk();
    return jobs;
}

std::vector<Job> pause_exits(const Options& options, const Script& script, int job_count) {
    std::vector<Job> jobs;
    for (int share = 0; share < job_count; ++share) {
        // Captured by value, so the job does not depend on this function's variables once it has
        // returned.
        jobs.push_back({fmt::format("pause exits, {} of {}", share + 1, job_count), [=] {
                            Playtest test(options);
                            int frames_played = 0, exits = 0;
                            test.before_frame = [&] {
                                if (!test.game().exists("obj_pause_game")) return;
                                const int cycle = job_count * World::usual_frame_rate;
                                // With 4 jobs and a rate of r, share 1 leaves at its counted
                                // frames r, 5r, 9r and so on. The shares take turns and together
                                // try once every r frames.
                                if (++frames_played % cycle != share * World::usual_frame_rate) return;
                                try_on_a_copy(test, leave_by_pause_menu);
                                // Reached only in the parent, and only after a copy that ended
                                // well.
                                ++exits;
                            };
                            test.play(script);
                            return fmt::format("{} times", exits);
                        }});
    }
    return jobs;
}

}  // namespace ambrelo::playtest
