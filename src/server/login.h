#pragma once

#include <string>

#include "server/routes.h"

namespace server {

/// The record that a player starts with. A stored record gets any member that it lacks from here.
Json newPlayer(const std::string& uid, std::int64_t now);
/// Raises std::domain_error unless the record holds each member of a new one as the same kind, and sound orders.
void checkPlayer(const Json& record);

/// Counts the day, and returns the login answer's "data".
Json welcome(Request& login, bool isDeveloper);

}  // namespace server
