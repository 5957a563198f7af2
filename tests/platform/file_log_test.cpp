/*
 * Writes numbered lines through a log of limited size, closes it and reads the file back. The
 * numbers make the check possible: they show which lines were kept, and the count in the line
 * marking the gap must account for all the others.
 */
#include "platform/file_log.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace ambrelo {
namespace {

std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The main menu alone writes a line every frame.
TEST(FileLog, KeepsItsFirstAndItsLatestLinesWithinAFewMegabytesHoweverLongTheGameRuns) {
    // Both counts overrun their limits, so lines must be dropped: 5000 lines come to about 129,000
    // bytes against 5100, and 400,000 to about 11 million against 4 MiB. The last 100 bytes of the
    // small limit leave room for the gap's own line.
    const struct {
        const char* name;
        std::optional<FileLog::Limits> limits;
        int lines;
        std::uintmax_t largest;
    } cases[] = {
        {"small", FileLog::Limits{.beginning = 1000, .latest = 2000}, 5000, 1000 + 2 * 2000 + 100},
        {"as the game has it", std::nullopt, 400'000, 4 << 20},
    };
    for (const auto& [name, limits, count, largest] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const auto path = folder / "debug.log";
        {
            // The log is destroyed at the end of this block, before the file is measured and read.
            auto log = limits ? FileLog(path, *limits) : FileLog(path);
            for (int number = 0; number < count; ++number) log("Script: line {} of many", number);
        }
        EXPECT_LE(std::filesystem::file_size(path), largest);
        const std::vector<std::string> lines = lines_of(path);
        ASSERT_GT(lines.size(), 2U);
        EXPECT_EQ(lines.front(), "Script: line 0 of many");
        EXPECT_EQ(lines.back(), fmt::format("Script: line {} of many", count - 1));
        // Every line is whole, and the file runs on without a gap but the one that says so.
        const auto gap = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("..."); });
        ASSERT_NE(gap, lines.end());
        int expected = 0;
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (line == gap) {
                int left_out = 0;
                ASSERT_EQ(std::sscanf(line->c_str(), "... %d lines left out ...", &left_out), 1) << *line;
                expected += left_out;
                continue;
            }
            EXPECT_EQ(*line, fmt::format("Script: line {} of many", expected++));
        }
        EXPECT_EQ(expected, count);
    }
}

}  // namespace
}  // namespace ambrelo
