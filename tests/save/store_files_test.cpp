/*
 * Checks that a save is replaced as a whole or not at all, and that damaged files are set aside
 * and kept. Most tests run StoreFiles on files in memory and make chosen steps fail; one uses a
 * real disk and kills a process while it writes. They save or plant a file, disturb the work, and
 * then look at what loading returns and which bytes remain.
 */
#include "save/store_files.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/disk.h"
#include "runtime/random.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

using Step = MemoryFiles::Step;

const std::string path = "1/level15.dat";

// Starts from the full defaults of level 15 with an empty inventory, which loads as a valid level.
// The key is set last, so a caller may replace the inventory itself with something invalid.
Store level_with(std::string_view key, const Value& value) {
    Store store(savefile_defaults::level_15);
    store.set("inventory", empty_inventory);
    store.set(key, value);
    return store;
}

class StoreOnDisk : public testing::Test {
protected:
    std::optional<Store> load() { return stores.map_load_encrypted(path, StoreKind::level); }

    // The two differ in one key, a fraction against text outside ASCII, so a mix-up or a loss in
    // encoding shows when they are compared.
    const Store older = level_with("room_phase", 0.25), newer = level_with("room_phase", "żółć");
    MemoryFiles files;
    CollectingLog log;
    // Declared after files and log because it is built from both.
    StoreFiles stores{files, log};
};

TEST_F(StoreOnDisk, AFailedStepLeavesTheOldFileWhole) {
    ASSERT_TRUE(stores.map_save_encrypted(older, path));
    for (const Step failing : {Step::write, Step::sync, Step::rename}) {
        log.lines.clear();
        files.fails = [&](Step step, const std::string&) { return step == failing; };
        EXPECT_FALSE(stores.map_save_encrypted(newer, path));
        EXPECT_TRUE(log.has("ERROR"));
        EXPECT_EQ(load(), older);
        // One file in all: the new bytes, even the half that a failed write leaves, must not stay
        // behind under another name.
        EXPECT_EQ(files.contents.size(), 1U);
    }
}

TEST_F(StoreOnDisk, AWriterKilledAtAnyMomentLeavesTheOldOrTheNew) {
    const TempFolder folder;
    DiskFiles disk(folder.path());
    StoreFiles real(disk, log);
    ASSERT_TRUE(real.map_save_encrypted(older, path));
    // A fixed seed repeats the same waits in each run, though the moment a kill lands still
    // depends on the machine.
    Random random(1);
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int turn = 0;; ++turn) real.map_save_encrypted(turn % 2 ? older : newer, path);
        }
        // Waits in microseconds, bounded by 4000, so the kills fall at varied points of the
        // child's loop within about 4 ms.
        usleep(random.index(4000));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it
        // afterwards makes sure that it has stopped before the file is read.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_THAT(real.map_load_encrypted(path, StoreKind::level), testing::AnyOf(older, newer));
    }
}

TEST_F(StoreOnDisk, DamagedFilesCountAsMissingAndAreAllKept) {
    const std::string good = encode_store(older);
    std::string altered = good;
    // Turns 0.25 into 1.25, which is still a well-formed number, so the syntax alone does not give
    // the change away.
    altered[altered.find("0.25")] = '1';
    InventoryList unknown_item = empty_inventory;
    unknown_item[3] = Item{181};
    // Empty, cut short, altered, or about a million open brackets, which would exhaust a parser
    // that recursed for each one; then stores that encode properly but hold a wrong inventory or a
    // key foreign to a level.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 1),
        altered,
        std::string(1 << 20, '['),
        encode_store(level_with("inventory", 7)),
        encode_store(level_with("inventory", unknown_item)),
        encode_store(level_with("inventory", {})),
        encode_store(level_with("current_level", 13)),
    };
    for (const std::string& bytes : damaged) {
        files.contents[path] = bytes;
        EXPECT_EQ(load(), std::nullopt);
        EXPECT_TRUE(stores.map_save_encrypted(newer, path));
    }
    // Looked for only after the last round, so that a later damaged file which took the place of
    // an earlier one would be noticed. The name they are kept under does not matter.
    for (const std::string& bytes : damaged)
        EXPECT_THAT(files.contents, testing::Contains(testing::Pair(testing::_, bytes)));
    EXPECT_EQ(load(), newer);
}

TEST_F(StoreOnDisk, ADamagedFileThatCannotBeMovedIsNeitherOverwrittenNorDeleted) {
    files.contents[path] = "scribbles";
    // Blocks steps on names ending in .damaged. MemoryFiles asks about a rename by its target, so
    // moving the file aside fails while it can still be read, written and removed under its own
    // name.
    files.fails = [](Step, const std::string& name) { return name.ends_with(".damaged"); };
    EXPECT_EQ(load(), std::nullopt);
    stores.remove(path);
    EXPECT_FALSE(stores.map_save_encrypted(newer, path));
    EXPECT_EQ(files.contents[path], "scribbles");
}

}  // namespace
}  // namespace ambrelo
