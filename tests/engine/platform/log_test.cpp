/*
 * Checks the log from two sides: a listener that itself logs and throws, and a flood from several
 * threads into files on disk.
 */
#include "engine/platform/log.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "drive/scratch_folder.h"
#include "support/frames.h"

namespace {

using engine::log::Level;

// The listener's own error is logged but not passed back to it, which would recurse without end.
// Its exception becomes a log line and does not reach the caller of `error`.
TEST(Log, AListenerMayLogOrFailWithoutHearingItself) {
    engine::log::listen([](Level level, std::string_view text) {
        if (level < Level::Error) return;
        engine::log::error("forwarded " + std::string(text));
        throw std::runtime_error("listener failed");
    });
    engine::log::error("trouble");
    EXPECT_THAT(support::logLines(), testing::ElementsAre("trouble", "forwarded trouble", "listener failed"));
    EXPECT_EQ(engine::log::errorCount(), 3);
}

TEST(Log, StaysSmallUnderManyThreadsAndAnErrorIsOnDiskAtOnce) {
    const drive::ScratchFolder folder;
    engine::log::open(folder.path(), false);
    const auto chatter = [] {
        // Three threads write 6,000,000 characters in all, more than the 4,194,304 bytes allowed
        // below, so older lines must give way on disk.
        for (int line = 0; line < 2000; ++line) engine::log::info(std::string(1000, 'x'));
    };
    { const std::jthread threads[] = {std::jthread(chatter), std::jthread(chatter), std::jthread(chatter)}; }
    // The threads have been joined, so this is the last line. Its braces must come out as they
    // are.
    engine::log::error("the last {word}");

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
    EXPECT_LE(bytes, 4u << 20);
    EXPECT_EQ(support::timesLogged("xxx"), 6000);
    // Read while the log is still open, so the error cannot be waiting in a buffer.
    std::ifstream file(folder.path() / "log.txt");
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(file), {}).ends_with("E the last {word}\n"));
}

}  // namespace
