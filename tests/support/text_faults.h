#pragma once

#include <string>
#include <vector>

namespace support {

/// One line for each text on a canvas, active now, that overflows its box, has a character that no font can show, is
/// the label of a button or of a switch and takes more than one line, or is a panel's title and does not stand on one
/// line at its size.
///
///     EXPECT_THAT(support::textFaults(), testing::IsEmpty());
std::vector<std::string> textFaults();

}  // namespace support
