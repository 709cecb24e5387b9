#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "net/network_ctrl.h"

/// Messages that must take effect once, kept on the device from before they can go out until they are answered, also
/// across restarts. After a restart each goes again under its own number, and only once its own player has logged in:
/// sent under another player's login, it would be refused, and its own player would lose it.
class KeptMessages {
public:
    /// Raises for a message that the game could not have sent: one with a type, a number or data that it never writes.
    using Check = void (*)(const Json& message);

    /// Kept under `storedKey` in the preferences: one message as it is, several as a list. With `answer`, an answer of
    /// that type forgets its message; without, the owner forgets each with `forgetAnswered`.
    KeptMessages(const char* storedKey, Check check, const char* answer = nullptr)
        : storedKey_(storedKey), check_(check), answer_(answer) {}

    static Handlers<KeptMessages> handlers();

    /// Takes back what an earlier run kept, and forgets what is damaged. The connection numbers above all of it. From
    /// here on, each accepted login sends the messages of the player whom it names. Once per process, before the first
    /// connect; what the owner subscribes before this hears each answer first.
    void restore();
    /// A `NetWorkCtrl::Keeper`: the connection keeps the message too, and sends it.
    void keep(const std::string& number, const std::string& text);
    /// Forgets the message once it is answered, unless the connection keeps it to send it again. Whether it was kept.
    bool forgetAnswered(const std::string& number);
    /// Whether a message of this player is kept.
    bool holdsFor(const std::string& uid) const;
    /// The text of the message kept under `number`; null when none is.
    const std::string* find(const std::string& number) const;
    /// Sends the kept message again after the next login that names its player: its answer came, but could not be
    /// acted on.
    void sendAgainAfterLogin(const std::string& number);
    /// Hands the kept messages of the player whom an accepted login names to the connection.
    void S2C_reg_login(const Json& loginAnswer);
    /// Forgets the message that an answer of the type named at construction ends.
    void onAnswer(const Json& body);

    /// The player of a message.
    static std::string uidOf(const Json& message);
    /// The checks that every kept message passes: its type, its number and its data.
    static void checkKept(const Json& message, std::string_view type);
    /// Raises unless the data of a message that passed `checkKept` has each of these members, of the kind `isKind`.
    static void checkData(const Json& message, std::initializer_list<const char*> members,
                          bool (Json::*isKind)() const noexcept);

private:
    struct Kept {
        std::string uid, text;
        bool isWithConnection = false;  ///< Handed to the connection, which sends it again after each login.
    };

    void store() const;

    const char* storedKey_;
    Check check_;
    const char* answer_;
    std::map<std::string, Kept, NetWorkCtrl::ByNumber> kept_;
};
