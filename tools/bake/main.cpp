/*
 * Reads the command line, runs the bake and prints the outcome: the count of pictures to standard
 * output, errors to standard error. The exit code is 1 when an asset was at fault or an exception
 * ended the bake, so that a build script can stop on it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/bake.h"

namespace {

ambrelo::bake::Path users_cache() {
    // An empty XDG_CACHE_HOME counts as unset. With HOME missing too, the path is empty, which
    // turns the cache off.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return std::string(cache) + "/ambrelo-bake";
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.cache/ambrelo-bake";
    return {};
}

}  // namespace

int main(int argc, char** argv) try {
    ambrelo::bake::Options options{.cache = users_cache(), .jobs = std::thread::hardware_concurrency()};
    CLI::App app("Turns the assets into the data that the game reads.");
    app.add_option("assets", options.assets)->required();
    app.add_option("data", options.data)->required();
    app.add_option("--fonts", options.fonts, "The folder that holds the Vollkorn typeface");
    app.add_option("--cache", options.cache, "Where baked pictures are kept between builds; \"\" for nowhere");
    app.add_option("-j,--jobs", options.jobs, "How many pictures bake at once");
    CLI11_PARSE(app, argc, argv);

    const auto report = ambrelo::bake::bake(options);
    if (report.pictures_baked > 0) fmt::print("Baked {} pictures\n", report.pictures_baked);
    for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
