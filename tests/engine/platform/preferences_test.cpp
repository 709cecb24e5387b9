#include "engine/platform/preferences.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "drive/scratch_folder.h"
#include "support/frames.h"

namespace {

namespace preferences = engine::preferences;
using namespace std::string_literals;

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Preferences : testing::Test {
    void reopen() { preferences::open(folder.path()); }

    drive::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(Preferences, EachKindComesBackAsItselfAfterARestart) {
    reopen();
    preferences::setInt("cleared", 1);
    preferences::clear();
    preferences::setString("text'; --", "12\0金币"s);
    preferences::setString("empty", {});
    preferences::setString("number", "replaced");
    preferences::setInt("number", -7);
    preferences::setFloat("whole", 3);
    preferences::setInt("removed", 1);
    preferences::remove("removed");
    reopen();

    EXPECT_EQ(preferences::getString("text'; --"), "12\0金币"s);
    EXPECT_EQ(preferences::getString("empty", "absent"), "");
    EXPECT_EQ(preferences::getInt("number"), -7);
    EXPECT_EQ(preferences::getFloat("whole"), 3);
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
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    reopen();
    EXPECT_EQ(preferences::getInt("level"), 1500);
}

TEST_F(Preferences, ADamagedFileIsSetAsideUntouched) {
    reopen();
    preferences::setString("long", std::string(20000, 'x'));
    preferences::close();
    const std::string sound = contentsOf(file);
    const std::string damaged[] = {"not a database at all", sound.substr(0, 6000),
                                   std::string(sound).replace(4096, 4096, 4096, '\xff')};

    for (const std::string& bytes : damaged) {
        preferences::close();
        std::ofstream(file, std::ios::binary) << bytes;
        reopen();
        EXPECT_FALSE(preferences::has("long"));
    }
    EXPECT_EQ(support::timesLogged("saved data is damaged"), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(contentsOf(folder.path() / ("preferences-damaged-" + std::to_string(index + 1) + ".db")) ==
                    damaged[index]);
    }
    preferences::setInt("fresh", 1);
    reopen();
    EXPECT_EQ(preferences::getInt("fresh"), 1);
}

TEST_F(Preferences, AFailedWriteIsLoggedAndLeavesTheEarlierDataWhole) {
    reopen();
    preferences::setString("record", "earlier");

    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{100'000, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences::setString("record", std::string(200'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(support::timesLogged("Could not save record"), 1);
    preferences::setInt("later", 1);
    reopen();
    EXPECT_EQ(preferences::getString("record"), "earlier");
    EXPECT_EQ(preferences::getInt("later"), 1);
}

}  // namespace
