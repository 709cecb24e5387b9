#pragma once

#include <string>

#include "server/routes.h"

namespace server {

/// The record that a player starts with. A stored record gets any member that it lacks from here.
Json newPlayer(const std::string& uid, std::int64_t now);

/// Counts the day, and returns the login answer's "data".
Json welcome(Request& login, bool isDeveloper);

}  // namespace server
