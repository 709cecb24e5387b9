#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"

namespace stress {

/// One way by which a text from outside gets into the running game.
struct Door {
    std::string sample;  ///< A sound text, for the fuzzer to start from.
    std::function<void(const std::string& text)> enter;
};

/// Those of "server", "stored", "native" or "plugin". The game must stand in "Main", logged in.
std::vector<Door> doorsOf(std::string_view source, app::Application& game);

}  // namespace stress
