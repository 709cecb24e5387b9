/*
 * Keeps a connected flag, an in-memory clipboard and the data folder in globals, and limits files
 * to the user that owns them. The flag decides whether clipboard and link calls reach SDL; while
 * it is unset they touch only memory and the log. The two file functions work straight on POSIX
 * modes and depend on none of that state.
 */
#include "engine/platform/desktop.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace engine::desktop {
namespace {

constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

bool isConnected = false;
std::string privateClipboard;
std::filesystem::path chosenFolder;

bool isSafeLink(std::string_view link) {
    const auto hasScheme = [&](std::string_view scheme) {
        return link.size() > scheme.size() && SDL_strncasecmp(link.data(), scheme.data(), scheme.size()) == 0;
    };
    // Letters are taken as unsigned because iscntrl is undefined for negative values.
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
           std::ranges::none_of(link, [](unsigned char letter) { return std::iscntrl(letter); });
}

}  // namespace

void setConnected(bool connected) { isConnected = connected; }

std::string clipboard() {
    if (!isConnected) return privateClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboard(std::string_view text) {
    // The copy is made even when connected: it gives SDL a null-terminated string, and it is what
    // clipboard() returns once the window has closed.
    privateClipboard = text;
    if (isConnected && SDL_SetClipboardText(privateClipboard.c_str()) != 0) {
        log::warning(fmt::format("Could not copy to the clipboard: {}", SDL_GetError()));
    }
}

bool openLink(std::string_view link) {
    if (!isSafeLink(link)) {
        // The debug format escapes control characters, so a refused link cannot break up the log
        // line.
        log::warning(fmt::format("Refused to open the link {:?}", link));
        return false;
    }
    log::info(fmt::format("Opening the link {}", link));
    // Without a window an accepted link counts as opened.
    if (!isConnected || SDL_OpenURL(std::string(link).c_str()) == 0) return true;
    log::warning(fmt::format("Could not open the link: {}", SDL_GetError()));
    return false;
}

const std::filesystem::path& dataFolder() { return chosenFolder; }
void setDataFolder(std::filesystem::path folder) { chosenFolder = std::move(folder); }

void keepToOwner(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // What the user may do stays as it is: a file made read-only stays so.
    const mode_t owners = status.st_mode & S_IRWXU;
    // The mask takes in the set-id and sticky bits too. Mode 0644 gives owners 0600, which differs
    // and is applied; 0400 already matches and needs no call.
    if ((status.st_mode & 07777) == owners || chmod(file.c_str(), owners) == 0) return;
    log::warning(fmt::format("Other users may be able to open {}: {}", file.string(), std::strerror(errno)));
}

bool writeForOwner(const std::filesystem::path& file, std::string_view bytes) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly);
    if (out < 0) return false;
    // The umask may have taken bits from a new file, and an old one keeps the mode that it had.
    bool isWritten = fchmod(out, ownerOnly) == 0;
    // A write may take fewer bytes than it was given, so the loop goes on from `at`. An
    // interrupted call is tried again from the same place, any other error ends the loop, and
    // empty input skips it and succeeds.
    for (std::size_t at = 0; isWritten && at < bytes.size();) {
        const ssize_t written = write(out, bytes.data() + at, bytes.size() - at);
        isWritten = written > 0 || (written < 0 && errno == EINTR);
        if (written > 0) at += std::size_t(written);
    }
    // The close stands first so that the descriptor is released even after a failed write.
    return close(out) == 0 && isWritten;
}

}  // namespace engine::desktop
