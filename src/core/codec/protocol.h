#pragma once

/// Rules of the protocol that the game and its server both keep, beside the codecs that both speak.
namespace protocol {

/// How many messages that must take effect once the device may have out at a time, of one type and one player: sent
/// at least once, and not yet forgotten on its disk. The server keeps the receipts of that many of each type for each
/// player, so that whatever the device may still send again is answered from its receipt and takes no second effect.
/// Both sides take this one number: a server that kept fewer receipts than the device has out would count a repeat
/// again.
constexpr int onceOnlyWindow = 16;

}  // namespace protocol
