#include "platform/disk.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace ambrelo {
namespace {

// The saves of a player whose data home is set to nothing, or to a folder relative to wherever the game was started
// from, belong in the usual place.
TEST(UserFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    const TempFolder home;
    const char* given_home = std::getenv("HOME");
    const char* given_data_home = std::getenv("XDG_DATA_HOME");
    const std::string home_before = given_home ? given_home : "";
    const std::optional<std::string> data_home_before =
        given_data_home ? std::optional<std::string>(given_data_home) : std::nullopt;
    const std::string own_data = (home / "own").string();
    const struct {
        std::optional<std::string> data_home;
        std::string folder;
    } cases[] = {
        {std::nullopt, home.path() / ".local/share/Ambrelo/"},
        {"", home.path() / ".local/share/Ambrelo/"},
        {"data", home.path() / ".local/share/Ambrelo/"},
        {own_data, own_data + "/Ambrelo/"},
    };
    setenv("HOME", home.path().c_str(), 1);
    for (const auto& [data_home, folder] : cases) {
        SCOPED_TRACE(data_home.value_or("unset"));
        data_home ? setenv("XDG_DATA_HOME", data_home->c_str(), 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(user_folder("Ambrelo"), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    setenv("HOME", home_before.c_str(), 1);
    data_home_before ? setenv("XDG_DATA_HOME", data_home_before->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace ambrelo
