#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Services of the desktop around the window. With no real window the clipboard lives in memory and a link is only
/// logged, so that a test never touches the player's desktop.
namespace engine::desktop {

/// Called by a real window as it opens and closes.
void setConnected(bool connected);

std::string clipboard();
void setClipboard(std::string_view text);

/// Hands an http, https or mailto link to the player's browser or mail program, never through a shell. Any other link
/// is refused with a warning and false.
bool openLink(std::string_view link);

/// Where this run keeps its data; empty until the program has chosen.
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

/// Takes from other users whatever the umask or an earlier run let them do with the file. Anything but a file is left
/// as it is; a file whose mode cannot be changed is told of with a warning.
void keepToOwner(const std::filesystem::path& file);
/// Writes the file anew, for this user alone. Whether all of it reached the file.
bool writeForOwner(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::desktop
