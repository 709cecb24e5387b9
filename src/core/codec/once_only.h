#pragma once

/// What the game and its server agree on about messages that must take effect once.
namespace codec {

/// How many messages of one type and one player the device may have out at a time: sent at least once, and not yet
/// forgotten on its disk. The server keeps the receipts of that many of each type for each player, so that whatever the
/// device may still send again is answered from its receipt and takes no second effect. Both sides take this one
/// number: a server that kept fewer receipts than the device has out would count a repeat again.
constexpr int onceOnlyWindow = 16;

}  // namespace codec
