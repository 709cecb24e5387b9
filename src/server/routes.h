#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/codec/json.h"

namespace server {

/// The games in which rewards are redeemed.
inline constexpr int gameIds[] = {101, 102, 103, 104, 105, 106};

/// One message of a player who is logged in.
struct Request {
    Json& player;      ///< The player's record. Changes are saved unless the handler raises.
    const Json& data;  ///< Outside input. Read it with `at` and `get`: their errors become the answer's "err".
    std::int64_t now;  ///< Unix seconds.
    std::span<const int> games = gameIds;  ///< Those that the server lists.
};

/// Turns a request down. The text is the answer's "err", which the player may get to see.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Route {
    std::string_view message, answer;
    /// Returns the answer's "data".
    Json (*handle)(Request&);
    /// Serving it twice would do harm, so a repeat gets the first answer.
    bool isOnceOnly = false;
};

/// Raises std::domain_error unless the value holds every member of the model, each of the same kind. A whole number
/// must be one, and small enough that a double holds it exactly, so that counting on from it cannot overflow.
void requireLike(const Json& value, const Json& model);

/// A message without a route of its own gets one that refuses it, so that the game does not keep it for ever.
const Route& routeFor(std::string_view message);

}  // namespace server
