/*
 * Starts the phone's SDK and its link to the Java plugin: the constructor sets up the receiver of
 * messages once, init starts the plugin, and the client listener goes to the callback manager.
 */
#include "native/sdk/talvex_sdk.h"

#include <utility>

#include "engine/platform/log.h"
#include "native/sdk/callback_manager.h"

namespace TalvexNS {

TalvexAndroid::TalvexAndroid() {
    static bool isPrepared = false;
    // The flag is shared by every object and is raised before the setup runs, so a second object
    // returns here.
    if (std::exchange(isPrepared, true)) return;
    engine::log::info("static TalvexAndroid");
    initCallbackManager();
    engine::log::info("static TalvexAndroid success");
}

engine::java::Object TalvexAndroid::createJavaMapFromDictainary(const TextMap& pairs) {
    engine::java::Object map("java.util.HashMap");
    for (const auto& [key, value] : pairs)
        map.call("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", {key, value});
    return map;
}

void TalvexAndroid::init(InitSuccessAction success, InitFailedAction failed) {
    // Stored ahead of the plugin call, so an answer that comes during it finds them; another init
    // replaces both.
    TalvexCallbackManager::InitSuccessResultDelegate = std::move(success);
    TalvexCallbackManager::InitFailedResultDelegate = std::move(failed);
    engine::log::info("[TalvexAndroid ] _init -1");
    plugin().init(PLUGIN_SDK_VERSION);
    logVersion();
}

void TalvexAndroid::setClientListener(std::shared_ptr<TalvexClientListener> listener) {
    TalvexCallbackManager::getInstance().setTalvexClientListener(std::move(listener));
}

TalvexSDK& TalvexSDK::getInstance() {
    // Never freed, since any thread may report an error through it while the program ends.
    if (!Instance) Instance = new TalvexSDK;
    return *Instance;
}

}  // namespace TalvexNS
