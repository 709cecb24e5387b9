#pragma once

#include <filesystem>

namespace app {

/// The folder that holds a player's progress and log. While this lives no other copy of the game can take it, and the
/// system frees it however the program ends.
class DataFolder {
public:
    /// Makes the folder when it is missing; an empty path stands for the player's own, under XDG_DATA_HOME.
    /// Raises when it cannot be written or is taken.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace app
