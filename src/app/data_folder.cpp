/*
 * Finds or makes the data folder, then holds an flock on a file in it for as long as the object
 * lives. The constructor carries one error code through its steps: success returns early, and any
 * failure falls through to the throw at the end. The lock marks the folder as taken, not the
 * file's presence, so a `lock` file left behind keeps nobody out.
 */
#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path playersFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "cometpop";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/cometpop";
    throw std::runtime_error("HOME is not set, so name a data folder with --data-dir");
}

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(path.empty() ? playersFolder() : fs::absolute(path)) {
    std::error_code error;
    // True only when the folder was made just now, so one that already existed keeps its
    // permissions.
    if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
    if (!error && access(path_.c_str(), W_OK) != 0) error = lastError();
    if (!error) {
        lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            // `open` applies its mode only to a file that it creates; this also narrows an older
            // lock file.
            fchmod(lock_, S_IRUSR | S_IWUSR);
            struct stat folder {};
            isOpenToOthers_ = stat(path_.c_str(), &folder) == 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
            return;
        }
        // Read before `close`, which may overwrite errno.
        error = lastError();
        if (lock_ >= 0) close(lock_);
    }
    throw std::runtime_error(
        error == std::errc::operation_would_block
            ? fmt::format("another copy of the game is using {}", path_.string())
            : fmt::format("cannot write to the data folder {}: {}", path_.string(), error.message()));
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace app
