/*
 * Ties each message name to the name of its answer and to the handler that makes the answer's
 * data. A handler works on the player's record through the request, and turns a message down by
 * raising Refusal. The shape check for stored records is here too; it compares a record with a
 * model, member by member, and stops at the first that does not fit.
 */
#include "server/routes.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/orders.h"

namespace server {
namespace {

std::string kindOf(const Json& value) {
    if (value.is_null()) return "null";
    return fmt::format("{} {}", value.is_array() || value.is_object() ? "an" : "a", value.type_name());
}

bool isLike(const Json& value, const Json& model) {
    constexpr std::int64_t exact = std::int64_t(1) << 53;
    if (model.is_number_integer()) {
        // Unsigned values are compared as such, since 2^64 - 1 read as a signed number would be -1
        // and pass. The bound is 2^53, or 9007199254740992, either way.
        if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(exact);
        return value.is_number_integer() && value.get<std::int64_t>() >= -exact && value.get<std::int64_t>() <= exact;
    }
    return model.is_number() ? value.is_number() : value.type() == model.type();
}

Json storePreference(Request& request) {
    // A later value for a key replaces the earlier one, so a repeated message does no harm and the
    // route need not be once only.
    request.player["preferences"][request.data.at("key").get<std::string>()] = request.data.at("value");
    return Json::object();
}

/// A video report tells of rewarded videos watched, and of seconds by which to shorten every order's wait.
Json takeAdReport(Request& request) {
    if (request.data.at("type") == "video") {
        const int videos = request.data.at("requestCnt");
        const std::int64_t cutSeconds = request.data.at("cuttime");
        // Both numbers are tested before the record is touched. Reports of another type change
        // nothing and just get the present count.
        if (videos < 0 || cutSeconds < 0) throw Refusal("A report cannot take anything back.");
        request.player["video_cnt"] = request.player.at("video_cnt").get<std::int64_t>() + videos;
        advanceOrders(request, videos, cutSeconds);
    }
    return {{"video_cnt", request.player.at("video_cnt")}};
}

Json listGames(Request& request) { return {{"list", request.games}}; }

Json refuse(Request&) { throw Refusal("The local server does not offer this."); }

// The last member marks handlers that add something each time they run, such as videos or an
// order; a new handler of that sort needs it too.
constexpr Route routes[] = {
    {"C2S_preference", "S2C_preference", storePreference},
    {"C2S_ad202103_event", "S2C_ad202103_event", takeAdReport, true},
    {"C2S_ad202202_event", "S2C_ad202202_event", takeAdReport, true},
    {"C2S_202202_game_list", "S2C_202202game_list", listGames},
    {"C2S_202202_duihuan_list", "S2C_202202_duihuan_list", listOffers},
    {"C2S_202202_duihuan", "S2C_202202_duihuan", placeOrder, true},
};

}  // namespace

void requireLike(const Json& value, const Json& model) {
    if (!value.is_object()) throw std::domain_error(fmt::format("it is {}, not a record", kindOf(value)));
    // Members that the model lacks are ignored, so a record may hold more than the model does.
    for (const auto& [name, kind] : model.items()) {
        if (!value.contains(name)) throw std::domain_error(fmt::format("it has no \"{}\"", name));
        if (!isLike(value[name], kind)) {
            throw std::domain_error(fmt::format("its \"{}\" is {} where {} belongs", name, kindOf(value[name]),
                                                kind.is_number_integer() ? "a whole number" : kindOf(kind)));
        }
    }
}

const Route& routeFor(std::string_view message) {
    // It is static because the caller gets a reference to it.
    static constexpr Route unknown{"", "S2C_unknown", refuse};
    const auto* route = std::ranges::find(routes, message, &Route::message);
    return route == std::end(routes) ? unknown : *route;
}

}  // namespace server
