#include "engine/platform/desktop.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/log.h"

namespace engine::desktop {
namespace {

bool isConnected = false;
std::string privateClipboard;
std::filesystem::path chosenFolder;

bool isSafeLink(std::string_view link) {
    const auto hasScheme = [&](std::string_view scheme) {
        return link.size() > scheme.size() && SDL_strncasecmp(link.data(), scheme.data(), scheme.size()) == 0;
    };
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
    privateClipboard = text;
    if (isConnected && SDL_SetClipboardText(privateClipboard.c_str()) != 0) {
        log::warning(fmt::format("Could not copy to the clipboard: {}", SDL_GetError()));
    }
}

bool openLink(std::string_view link) {
    if (!isSafeLink(link)) {
        log::warning(fmt::format("Refused to open the link {:?}", link));
        return false;
    }
    log::info(fmt::format("Opening the link {}", link));
    if (!isConnected || SDL_OpenURL(std::string(link).c_str()) == 0) return true;
    log::warning(fmt::format("Could not open the link: {}", SDL_GetError()));
    return false;
}

const std::filesystem::path& dataFolder() { return chosenFolder; }
void setDataFolder(std::filesystem::path folder) { chosenFolder = std::move(folder); }

}  // namespace engine::desktop
