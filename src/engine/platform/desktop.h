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

}  // namespace engine::desktop
