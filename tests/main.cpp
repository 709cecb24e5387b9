#include <gmock/gmock.h>

#include "support/frames.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    support::beginTest();
    return RUN_ALL_TESTS();
}
