#pragma once

#include <filesystem>

namespace app {

/// The folder that holds a player's progress and log. While this lives no other copy of the game can take it, and the
/// system frees it however the program ends.
class DataFolder {
public:
    /// Makes the folder when it is missing, for this user alone; an empty path stands for the player's own, under
    /// XDG_DATA_HOME. Whoever made it, every file that the game makes there is for this user alone.
    /// Raises when it cannot be written or is taken.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Other users may write to it, and so add, replace or remove the game's files. It serves all the same.
    bool isOpenToOthers() const { return isOpenToOthers_; }

private:
    std::filesystem::path path_;
    bool isOpenToOthers_ = false;
    int lock_ = -1;
};

}  // namespace app
