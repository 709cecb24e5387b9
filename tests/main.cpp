#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

#include "support/frames.h"

namespace {

/// The game's static state stays static, so every test needs a fresh process; CTest gives each its own. Several tests
/// in one process would fail for no fault of theirs, so the program refuses to run them so.
class OneTestAProcess : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        std::cerr
            << "cometpop-tests runs one test a process, and this would run " << tests.test_to_run_count()
            << ". Run them with CTest from the source folder, such as `ctest --preset dev -j4` or `ctest --preset "
               "dev -R Cannon`, or one test with --gtest_filter=Suite.Name.\n";
        std::exit(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);
    support::beginTest();
    return RUN_ALL_TESTS();
}
