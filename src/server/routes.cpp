#include "server/routes.h"

#include <algorithm>

namespace server {
namespace {

Json storePreference(Request& request) {
    request.player["preferences"][request.data.at("key").get<std::string>()] = request.data.at("value");
    return Json::object();
}

/// Rewarded videos that the player has watched, and seconds by which the player asks to shorten every wait.
struct VideoReport {
    int videos;
    std::int64_t cutSeconds;
};

/// Everything that depends on watched videos is moved on from here.
void creditVideos(Request& request, const VideoReport& report) {
    request.player["video_cnt"] = request.player.at("video_cnt").get<std::int64_t>() + report.videos;
}

Json takeAdReport(Request& request) {
    if (request.data.at("type") == "video") {
        const VideoReport report{request.data.at("requestCnt"), request.data.at("cuttime")};
        if (report.videos < 0 || report.cutSeconds < 0) throw Refusal("A report cannot take anything back.");
        creditVideos(request, report);
    }
    return {{"video_cnt", request.player.at("video_cnt")}};
}

Json listGames(Request&) { return {{"list", gameIds}}; }

Json refuse(Request&) { throw Refusal("The local server does not offer this."); }

constexpr Route routes[] = {
    {"C2S_preference", "S2C_preference", storePreference},
    {"C2S_ad202103_event", "S2C_ad202103_event", takeAdReport, true},
    {"C2S_ad202202_event", "S2C_ad202202_event", takeAdReport, true},
    {"C2S_202202_game_list", "S2C_202202game_list", listGames},
};

}  // namespace

const Route& routeFor(std::string_view message) {
    static constexpr Route unknown{"", "S2C_unknown", refuse};
    const auto* route = std::ranges::find(routes, message, &Route::message);
    return route == std::end(routes) ? unknown : *route;
}

}  // namespace server
