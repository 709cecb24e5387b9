#pragma once

#include <string_view>
#include <vector>

namespace scenes {

/// One file of assets/, linked into the program. Both views last for the whole run.
struct BundledFile {
    std::string_view name;  ///< "Image/box", "Music/putup", "Data/Language"
    std::string_view bytes;
};

std::vector<BundledFile> bundledFiles();

}  // namespace scenes
