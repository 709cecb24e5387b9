#pragma once

#include <functional>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "engine/scene/component.h"

/// The login flow: it registers the device on every new socket, logs in, and applies the answer to the records.
class ServerLogic {
public:
    using Target = engine::Ref<engine::Component>;
    /// The flag is false when the server ordered a delay.
    using LoginCallback = std::function<void(Target, bool)>;

    static ServerLogic& Instance();
    static Handlers<ServerLogic> handlers();

    /// Connects and logs in. The callback runs once, in a later frame; a refused login is tried again until then.
    static void beginLogin(LoginCallback callback, Target target);

    void addCommonListenser();
    void removeCommonListenser();
    /// Stops following the connection until its next connect.
    void dispose() { removeCommonListenser(); }

    void C2S_reigster();
    void C2S_reigster_success();
    void C2S_reg_login();
    void on_S2C_reg_login(const Json& body);

    LoginCallback loginCallback;  ///< Empty once it has been called.
    Target loginTarget;

private:
    void finishLogin(bool succeeded);
    void letInBeforeServerState();
    void takeServerState(const Json& settings, const Json& preferences);

    bool hasServerState_ = false;  ///< The settings and the server's records are taken once per process.
};
