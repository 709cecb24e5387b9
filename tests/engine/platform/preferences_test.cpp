/*
 * Tests the saved preferences through restarts, kills, damaged files, full disks and locks held by
 * others. `preferences` answers from what the program holds, while `OtherProgram` reads the same
 * database over its own connection and so sees what has been committed. Comparing the two tells a
 * change that is merely held from one that is saved. Opening the same folder again stands for a
 * restart.
 */
#include "engine/platform/preferences.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "drive/scratch_folder.h"
#include "engine/platform/value_store.h"
#include "support/frames.h"

namespace {

namespace preferences = engine::preferences;
using namespace std::string_literals;

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Another program that opens the same file.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &database_); }
    ~OtherProgram() { sqlite3_close(database_); }

    void run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
    }
    std::string valueOf(const char* key) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database_, "SELECT value FROM entries WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        // The column's text belongs to the statement, so it is copied before `finalize` frees it.
        // "absent" stands for a missing row.
        std::string value = sqlite3_step(row) == SQLITE_ROW ? (const char*)sqlite3_column_text(row, 0) : "absent";
        sqlite3_finalize(row);
        return value;
    }

private:
    sqlite3* database_ = nullptr;
};

struct Preferences : testing::Test {
    void reopen() { preferences::open(folder.path()); }

    drive::ScratchFolder folder;
    // Built from `folder`, which must therefore be declared first.
    const std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(Preferences, EachKindComesBackAsItselfAfterARestart) {
    reopen();
    preferences::setInt("cleared", 1);
    preferences::clear();
    preferences::setString("text'; --", "12\0金币"s);
    preferences::setString("empty", {});
    preferences::setString("number", "replaced");
    // The new kind replaces the old one: after this the key has no string, and `getString` gives
    // its fallback.
    preferences::setInt("number", -7);
    preferences::setFloat("whole", 3);
    preferences::setInt("removed", 1);
    preferences::remove("removed");
    reopen();

    EXPECT_EQ(preferences::getString("text'; --"), "12\0金币"s);
    EXPECT_EQ(preferences::getString("empty", "absent"), "");
    EXPECT_EQ(preferences::getInt("number"), -7);
    EXPECT_EQ(preferences::getFloat("whole"), 3);
    // A float is not read as an integer, even when it is whole.
    EXPECT_EQ(preferences::getInt("whole", 9), 9);
    EXPECT_EQ(preferences::getString("number", "absent"), "absent");
    EXPECT_FALSE(preferences::has("removed") || preferences::has("cleared"));
}

TEST_F(Preferences, AKillLosesNoCompletedWrite) {
    const auto writeAndDie = [&] {
        reopen();
        for (int level = 1; level <= 1500; ++level) preferences::setInt("level", level);
        raise(SIGKILL);
    };
    // The writes happen in a child process that gets no chance to clean up. This process opens the
    // file after the child has died.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    reopen();
    EXPECT_EQ(preferences::getInt("level"), 1500);
}

TEST_F(Preferences, ADamagedFileIsSetAsideUntouched) {
    reopen();
    // Long enough to fill several pages, so that the cut and the overwriting below both hit stored
    // data.
    preferences::setString("long", std::string(20000, 'x'));
    // Closing first puts the whole database into the file before it is copied.
    preferences::close();
    const std::string sound = contentsOf(file);
    // Sound files of other shapes: no table of values, one of other columns, and a view in its place.
    std::vector<std::string> damaged = {"not a database at all", sound.substr(0, 6000),
                                        std::string(sound).replace(4096, 4096, 4096, '\xff')};
    for (const char* schema : {"CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')",
                               "CREATE TABLE entries (name TEXT PRIMARY KEY, data, kind)",
                               "CREATE TABLE kept (key, value); CREATE VIEW entries AS SELECT * FROM kept"}) {
        const std::filesystem::path other = folder.path() / "other.db";
        // The temporary closes the database at the end of this statement, before its bytes are
        // read.
        OtherProgram(other).run(schema);
        damaged.push_back(contentsOf(other));
        std::filesystem::remove(other);
    }

    for (const std::string& bytes : damaged) {
        // The store must let go of the file before the test overwrites it.
        preferences::close();
        std::ofstream(file, std::ios::binary) << bytes;
        reopen();
        EXPECT_FALSE(preferences::has("long"));
    }
    EXPECT_EQ(support::timesLogged("saved data is damaged"), int(damaged.size()));
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        // Files set aside are numbered from 1 in the order they were found, and none replaces an
        // earlier one.
        EXPECT_TRUE(contentsOf(folder.path() / ("preferences-damaged-" + std::to_string(index + 1) + ".db")) ==
                    damaged[index])
            << index;
    }
    // After the last damaged file, a new database must be in place and keep what is written.
    preferences::setInt("fresh", 1);
    reopen();
    EXPECT_EQ(preferences::getInt("fresh"), 1);
}

TEST_F(Preferences, AWriteThatAnErrorEndsTakesNothingToDiskAndIsUndone) {
    reopen();
    preferences::setInt("coins", 10);
    preferences::setString("order", "kept");
    // The exception leaves through `together`, which is how the group of changes learns that it
    // has failed.
    const auto endedByAnError = [](const auto& changes) {
        try {
            const preferences::OneWrite together;
            changes();
            throw std::runtime_error("the price cannot be read");
        } catch (const std::runtime_error&) {
        }
    };
    endedByAnError([] {
        preferences::remove("order");
        // This inner write ends normally, before the error. Its changes must still wait for the
        // outer one and be undone with it.
        const preferences::OneWrite inner;
        preferences::setInt("coins", 5);
        preferences::setInt("gems", 1);
    });
    EXPECT_EQ(OtherProgram(file).valueOf("order"), "kept") << "the order would be forgotten unpaid";
    EXPECT_EQ(OtherProgram(file).valueOf("coins"), "10");
    // The file alone is not enough: the values held in the program must go back too.
    EXPECT_EQ(preferences::getString("order"), "kept") << "the next write would take the half-done change to disk";
    EXPECT_EQ(preferences::getInt("coins"), 10);
    EXPECT_FALSE(preferences::has("gems"));

    // One inside another undoes only its own changes, and the outer one still writes.
    {
        const preferences::OneWrite outer;
        preferences::setInt("coins", 7);
        // Undoing the `clear` brings back the coins as the outer write had set them, 7, and not
        // the 10 on disk.
        endedByAnError([] { preferences::clear(); });
        EXPECT_EQ(preferences::getString("order"), "kept");
    }
    reopen();
    EXPECT_EQ(preferences::getInt("coins"), 7);
    EXPECT_EQ(preferences::getString("order"), "kept");
}

TEST_F(Preferences, WritesThatDoNotNestRaiseAndEndNeitherOne) {
    engine::ValueStore store;
    store.open(file);
    // Changes stay off the disk until the outermost hold is released. Holds must be released in
    // the reverse order of their making.
    const auto first = store.hold();
    store.set("coins", 5);
    const auto second = store.hold();
    store.set("gems", 1);
    // `true` asks for the changes to be undone. The refused call changes nothing, as the next line
    // shows.
    EXPECT_THROW(store.release(first, true), std::logic_error) << "it would undo the second one's change";
    EXPECT_EQ(*store.find<int>("gems"), 1);
    store.release(second);
    EXPECT_EQ(OtherProgram(file).valueOf("coins"), "absent") << "the first one has not ended";
    // Ends the outermost hold, so both changes are written now.
    store.release(first);
    EXPECT_EQ(OtherProgram(file).valueOf("gems"), "1");
    EXPECT_THROW(store.release(first), std::logic_error);
}

TEST_F(Preferences, AFailedWriteIsLoggedLeavesTheEarlierDataWholeAndIsWrittenByTheNext) {
    reopen();
    preferences::setString("record", "earlier");

    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers just the soft limit; with the hard one kept, the old limit can be set again.
    const rlimit full{100'000, roomy.rlim_max};
    // Going over the limit would otherwise kill the process by signal; ignored, it makes the write
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences::setString("record", std::string(200'000, 'x'));
    // Restored before the checks, so that later writes can succeed.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(support::timesLogged("Could not save record"), 1);
    EXPECT_EQ(OtherProgram(file).valueOf("record"), "earlier");
    // Saving one small value also writes the record that failed, which was kept in memory.
    preferences::setInt("later", 1);
    reopen();
    EXPECT_EQ(preferences::getString("record"), std::string(200'000, 'x'));
    EXPECT_EQ(preferences::getInt("later"), 1);
}

TEST_F(Preferences, ASaveWaitsOutAnotherProgramsLockAndLosesNothingToALongerOne) {
    using namespace std::chrono_literals;
    reopen();
    preferences::setInt("level", 1);
    OtherProgram other(file);
    const auto releaseAfter = [&other](auto time) {
        // `time` is captured by value because the thread outlives this call; `other` lives in the
        // test and outlives the thread.
        return std::jthread([&other, time] {
            std::this_thread::sleep_for(time);
            other.run("COMMIT");
        });
    };

    // Takes the write lock at once and keeps it until "COMMIT".
    other.run("BEGIN IMMEDIATE");
    {
        // The thread joins at the end of the block, so the test does not use `other` again until
        // the lock is released.
        const std::jthread release = releaseAfter(300ms);
        preferences::setInt("level", 2);
    }
    EXPECT_EQ(support::timesLogged("Could not save"), 0);

    // Held for longer than a save waits: what fails is written by the next save that can.
    other.run("BEGIN IMMEDIATE");
    // No thread releases the lock this time, so the save gives up and the value stays in memory.
    preferences::setInt("coins", 20400);
    preferences::setInt("level", 3);
    EXPECT_EQ(support::timesLogged("Could not save coins: database is locked"), 1);
    EXPECT_EQ(support::timesLogged("Could not save"), 1) << "the second failure tells nothing new";
    other.run("COMMIT");
    // Releasing the lock writes nothing by itself; it takes another save or a close.
    EXPECT_EQ(other.valueOf("coins"), "absent");
    preferences::setInt("sound", 1);
    EXPECT_EQ(other.valueOf("coins"), "20400");

    // Or, failing that, by closing.
    other.run("BEGIN IMMEDIATE");
    preferences::setInt("gems", 7);
    {
        const std::jthread release = releaseAfter(300ms);
        // The last chance to write the gems, so closing must wait for the lock as a save does.
        preferences::close();
    }
    reopen();
    EXPECT_EQ(preferences::getInt("coins"), 20400);
    EXPECT_EQ(preferences::getInt("level"), 3);
    EXPECT_EQ(preferences::getInt("sound"), 1);
    EXPECT_EQ(preferences::getInt("gems"), 7);
}

}  // namespace
