/*
 * Chooses the server that the game will talk to and hands its address and credentials to the
 * phone's side. Without a server URL it starts a local one and asks that for both; otherwise the
 * URL comes from the options and the credentials from the environment.
 */
#include "app/stand_ins.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/platform/desktop.h"
#include "server/local_server.h"

namespace app {
namespace {

/// Credentials come from the environment, since anyone on the machine can read a command line.
std::string credential(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as missing.
    if (!value || !*value) throw std::runtime_error(fmt::format("--server needs {} in the environment", variable));
    return value;
}

}  // namespace

StandIns::StandIns(const Options& options) {
    phone::Settings settings = options.phone;
    if (options.server.empty()) {
        // Made before the settings are filled in, since the URL and the credentials are read from
        // the running object.
        localServer_ =
            std::make_unique<server::LocalServer>(server::Settings{engine::desktop::dataFolder(), options.developer});
        settings.host = localServer_->gateway.url();
        settings.appKey = localServer_->gateway.credentials().appKey;
        settings.appSecret = localServer_->gateway.credentials().appSecret;
        settings.isLocalServer = true;
    } else {
        settings.host = options.server;
        settings.appKey = credential("COMETPOP_APP_KEY");
        settings.appSecret = credential("COMETPOP_APP_SECRET");
    }
    // Comes last, so a missing credential raises before anything is installed.
    phone::install(settings);
}

// Defined here, where LocalServer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
StandIns::~StandIns() = default;

}  // namespace app
