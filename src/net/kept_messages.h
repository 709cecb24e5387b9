#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "net/network_ctrl.h"

/// Messages that must take effect once, kept on the device from before they can go out until they are answered, also
/// across restarts. After a restart each goes again under its own number, and only once its own player has logged in:
/// sent under another player's login, it would be refused, and its own player would lose it.
///
/// A message goes out only once it is on disk, and only while it is among the `protocol::onceOnlyWindow` earliest that
/// the disk keeps of its player, those of an earlier run first: the server keeps the receipts of the latest that many
/// that it took, so whatever may go again, after a kill before its forgetting reached the disk, is answered from its
/// receipt. The later ones wait in order, and go as the earlier ones are forgotten on disk. An answer forgets its
/// message only once no earlier one of its player awaits an answer; until then the message keeps its place, answered,
/// and goes no more, so that the earliest that awaits stays among the latest that the server took.
class KeptMessages {
public:
    /// Raises for a message that the game could not have sent: one with a type, a number or data that it never writes.
    using Check = void (*)(const Json& message);

    /// What becomes of a message that the preferences cannot take to disk just now.
    enum class Unsaved {
        Refused,  ///< It is forgotten unsent, and `keep` says so: the player may try again.
        Waits,    ///< It stays in memory, and goes out once a later try takes it to disk.
    };

    /// Kept under `storedKey` in the preferences: one message as it is, several as a list. With `answer`, an answer of
    /// that type forgets its message; without, the owner forgets each with `forgetAnswered`.
    KeptMessages(const char* storedKey, Check check, const char* answer = nullptr, Unsaved unsaved = Unsaved::Waits)
        : storedKey_(storedKey), check_(check), answer_(answer), unsaved_(unsaved) {}

    static Handlers<KeptMessages> handlers();

    /// Takes back what an earlier run kept, and forgets what is damaged. The connection numbers above all of it. From
    /// here on, each accepted login sends the messages of the player whom it names. Once per process, before the first
    /// connect; what the owner subscribes before this hears each answer first.
    void restore();
    /// A `NetWorkCtrl::Keeper`: keeps the message, and hands it to the connection when it may go. What `alongside`
    /// changes in the preferences goes to disk in the same write, so that a kill leaves both or neither; should that
    /// write fail and the message be refused, the caller puts back what `alongside` changed. An error that it raises
    /// keeps nothing. `beside`, unless null, is kept with the message, for the device alone: it never goes out.
    bool keep(const std::string& number, const std::string& text, const std::function<void()>& alongside = {},
              const Json& beside = nullptr);
    /// Forgets the message once it is answered, unless the connection keeps it to send it again. Whether it was kept.
    bool forgetAnswered(const std::string& number);
    /// Whether a message of this player is kept.
    bool holdsFor(const std::string& uid) const;
    /// The text of the message kept under `number`; null when none is.
    const std::string* find(const std::string& number) const;
    /// What was kept beside each message that is still awaited, by its number.
    std::map<std::string, Json> besides() const;
    /// Takes the message back, should it have been forgotten, and has the connection send it again after its next
    /// login: its answer came, but could not be acted on, and sent now it would only be answered alike.
    void sendAgainAfterLogin(const std::string& number, const std::string& text, const Json& beside = nullptr);
    /// Hands the connection again what left it unsettled, and forgets what no frame can carry.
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
        Json beside = nullptr;          ///< Kept with the message on the device, and never sent.
        bool isWithConnection = false;  ///< Handed to the connection, which sends it again after each login.
        bool isAnswered = false;        ///< Answered, and kept only for its place until no earlier one awaits.
    };

    void forgetWhatNoneAwaits();

    /// Writes what is kept, and says whether it is on disk now.
    bool store();
    void write();
    /// Whether every change is on disk; if not, the disk is tried again until it is.
    bool isOnDisk();
    /// The disk holds what is kept: every change has reached it.
    void noteOnDisk();
    void catchUpLater();
    /// Whether the message may go: the disk keeps it among the earliest of its player.
    bool mayGo(const std::string& number, const std::string& uid) const;
    /// Names the player who is logged in in each message that names none yet, and keeps that on disk.
    void nameForTheLogin();
    /// Hands every message that may go and is not with the connection yet to it.
    void handOver();

    const char* storedKey_;
    Check check_;
    const char* answer_;
    Unsaved unsaved_;
    std::map<std::string, Kept, NetWorkCtrl::ByNumber> kept_;
    /// The player of each message that the disk keeps, as far as is known: a write that failed leaves what it had.
    std::map<std::string, std::string, NetWorkCtrl::ByNumber> onDisk_;
    bool isCatchingUp_ = false;
};
