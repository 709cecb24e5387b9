#pragma once

#include <string>
#include <vector>

namespace support {

/// One line for each text on a canvas, active now, that overflows its box, has a character that no font can show, or
/// is the label of a button or of a switch and takes more than one line.
///
///     EXPECT_THAT(support::textFaults(), testing::IsEmpty());
std::vector<std::string> textFaults();

}  // namespace support
