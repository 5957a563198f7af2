/*
 * Turns the command line into a request, the request into jobs, and the outcome of the jobs into
 * an exit code. Scripts are read while planning, before any job runs, and each job then plays its
 * own copy on a new Playtest. The jobs keep only a reference to the request, so it must stay alive
 * and unchanged until run_jobs returns.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "playtest/interruptions.h"
#include "playtest/jobs.h"
#include "playtest/playtest.h"

namespace {

using namespace ambrelo;
using namespace ambrelo::playtest;

constexpr int pause_exit_jobs = 8;

struct Request {
    Options options;
    std::vector<std::string> files;
    std::string lines;
    std::string failure_shot;
    bool without_stages = false;
    bool interrupts = false;
    bool shows_log = false;
    int monkey_frames = 0;
};

std::string play(const Request& request, const Script& script) {
    Playtest test(request.options);
    std::optional<Failure> failure;
    try {
        test.play(script);
    } catch (const Failure& caught) {
        // Held back so that the log and the picture still come out before it is thrown again.
        failure = caught;
    }
    if (request.shows_log) {
        for (const std::string& line : test.log.lines) fmt::print("{}\n", line);
    }
    // With the power off, game() would start a new game and the picture would show that one, so
    // is_running is asked first.
    if (failure && test.is_running() && !request.failure_shot.empty())
        test.game().screen.save_png(request.failure_shot);
    if (failure) throw *failure;
    return fmt::format("{} frames", test.frames());
}

/// The script once more for each of its stages, with a power cut there or a monkey from there on.
void add_stage_jobs(const Request& request, const std::string& name, Script script, std::vector<Job>& jobs) {
    // The variants must not write the script's pictures again. A shot lets one frame pass and a
    // strip none, so waits of the same length keep the timing as it was.
    for (Line& line : script) {
        if (line.text.starts_with("shot") || line.text.starts_with("strip"))
            line.text = line.text.starts_with("shot") ? "wait 1" : "wait 0";
    }
    for (auto stage = script.begin(); stage != script.end(); ++stage) {
        if (!Words(stage->text).take("stage")) continue;
        // From the lines A, stage, B this makes A, quit, continue, stage, B, or with monkey frames
        // A, monkey. The added lines carry the stage's place, so a failure in them points to the
        // stage.
        Script variant(script.begin(), stage);
        if (request.monkey_frames > 0) {
            variant.push_back({stage->place, fmt::format("monkey {}", request.monkey_frames)});
        } else {
            variant.insert(variant.end(), {{stage->place, "quit"}, {stage->place, "continue"}});
            variant.insert(variant.end(), stage, script.end());
        }
        jobs.push_back(
            {fmt::format("{} from {}", name, stage->text), [&request, variant] { return play(request, variant); }});
    }
}

std::vector<Job> plan(const Request& request) {
    std::vector<Job> jobs;
    const auto add = [&](const std::string& name, const std::function<Script()>& read) {
        // A script that cannot be read becomes a job that fails with the reason, so the other
        // scripts are still played.
        try {
            const Script script = read();
            // The script is copied into the job because it is local to this block, while the
            // request outlives the plan.
            jobs.push_back({name, [&request, script] { return play(request, script); }});
            if (request.interrupts) {
                std::ranges::move(pause_exits(request.options, script, pause_exit_jobs), std::back_inserter(jobs));
                std::ranges::move(power_cuts(request.options, script), std::back_inserter(jobs));
            } else if (!request.without_stages && request.options.saves.empty()) {
                // Variants are left out when there is a folder of saves, where each script goes on
                // from what the one before it left.
                add_stage_jobs(request, name, script, jobs);
            }
        } catch (const Failure& failure) {
            jobs.push_back({name, [failure]() -> std::string { throw failure; }});
        }
    };
    for (const std::string& file : request.files) add(file, [&] { return read_script(file); });
    if (!request.lines.empty()) add("the command line", [&] { return parse_lines(request.lines); });
    return jobs;
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    std::pair display{request.options.display.width, request.options.display.height};
    // This may be 0 when the number is unknown; run_jobs takes 0 as 1.
    unsigned at_once = std::thread::hardware_concurrency();

    CLI::App app("Plays the game by script, without a window; docs/playtest.md has the language.");
    app.add_option("scripts", request.files);
    app.add_option("-e,--lines", request.lines, "A script given here, with semicolons between its lines");
    app.add_option("--seed", request.options.seed);
    app.add_option("--display", display, "Such as 1024x768")->delimiter('x')->allow_extra_args(false);
    app.add_option("--language", request.options.language, "The system's language, which new settings take up")
        ->check(CLI::IsMember({"en", "pl", "fr", "de", "ru", "uk"}));
    app.add_option("--saves", request.options.saves, "A folder of saves for the scripts to play on, one after another");
    app.add_flag("--no-stages", request.without_stages, "Play each script straight through only");
    app.add_option("--monkey", request.monkey_frames, "From each stage, let a monkey play this many frames instead");
    app.add_flag("--interruptions", request.interrupts,
                 "Cut the power, and leave by the pause menu, all along the way");
    app.add_flag("--log", request.shows_log, "Print the game's debug log");
    app.add_option("--failure-shot", request.failure_shot, "Where a script that fails leaves a PNG of the window");
    app.add_option("-j,--jobs", at_once, "How many scripts play at once");
    // Returns from main at once when the arguments are wrong or help was asked for.
    CLI11_PARSE(app, argc, argv);
    // The option fills a pair, which began as the default size, so the size is copied back only
    // after parsing.
    request.options.display = {display.first, display.second};
    if (display.first < 1 || display.second < 1) throw Failure("a display has a width and a height");

    const std::vector<Job> jobs = plan(request);
    // Without any script the help text serves as the error message, and the exit code is 1.
    if (jobs.empty()) throw Failure(app.help());
    // Jobs that share a folder of saves must not overlap, so -j has no effect then.
    return run_jobs(jobs, request.options.saves.empty() ? at_once : 1) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
