#include "server/routes.h"

#include <algorithm>

#include "server/orders.h"

namespace server {
namespace {

Json storePreference(Request& request) {
    request.player["preferences"][request.data.at("key").get<std::string>()] = request.data.at("value");
    return Json::object();
}

/// A video report tells of rewarded videos watched, and of seconds by which to shorten every order's wait.
Json takeAdReport(Request& request) {
    if (request.data.at("type") == "video") {
        const int videos = request.data.at("requestCnt");
        const std::int64_t cutSeconds = request.data.at("cuttime");
        if (videos < 0 || cutSeconds < 0) throw Refusal("A report cannot take anything back.");
        request.player["video_cnt"] = request.player.at("video_cnt").get<std::int64_t>() + videos;
        advanceOrders(request, videos, cutSeconds);
    }
    return {{"video_cnt", request.player.at("video_cnt")}};
}

Json listGames(Request& request) { return {{"list", request.games}}; }

Json refuse(Request&) { throw Refusal("The local server does not offer this."); }

constexpr Route routes[] = {
    {"C2S_preference", "S2C_preference", storePreference},
    {"C2S_ad202103_event", "S2C_ad202103_event", takeAdReport, true},
    {"C2S_ad202202_event", "S2C_ad202202_event", takeAdReport, true},
    {"C2S_202202_game_list", "S2C_202202game_list", listGames},
    {"C2S_202202_duihuan_list", "S2C_202202_duihuan_list", listOffers},
    {"C2S_202202_duihuan", "S2C_202202_duihuan", placeOrder, true},
};

}  // namespace

const Route& routeFor(std::string_view message) {
    static constexpr Route unknown{"", "S2C_unknown", refuse};
    const auto* route = std::ranges::find(routes, message, &Route::message);
    return route == std::end(routes) ? unknown : *route;
}

}  // namespace server
