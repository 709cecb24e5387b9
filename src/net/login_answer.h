#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json.h"

/// The server's answer to a login, read whole before anything acts on it.
struct LoginAnswer {
    enum class Verdict {
        Accepted,
        Update,   ///< Logged in, but the server asks for a newer game and tells nothing about the player.
        Delay,    ///< Come back after `mustDelay` seconds.
        Refused,  ///< With any other `error`, or with none when the answer cannot be read.
    };

    static bool isOne(const Json& body);
    static LoginAnswer read(const Json& body);

    bool logsIn() const { return verdict == Verdict::Accepted || verdict == Verdict::Update; }
    /// Writes what an accepted login tells about the player into the account record.
    void storeAccount() const;

    Verdict verdict = Verdict::Accepted;
    std::string error;
    std::int64_t mustDelay = 0;

    bool isShielded = false, showsInvite = false, isInvited = false, isDeveloper = false;
    int loginDays = 0, activeDays = 0, registeredAt = 0, videoCount = 0, userVersion = 0;
    std::int64_t now = 0;
    std::string uid, inviteCode, ipCountry, country;
    /// Each is null unless the answer holds an object for it.
    Json settings, preferences, countryTable;
};
