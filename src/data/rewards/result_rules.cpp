/*
 * Answers from the configuration and the state of the network at the moment of each call; nothing
 * is remembered between calls.
 */
#include "data/rewards/result_rules.h"

#include "core/game_config.h"
#include "core/global.h"
#include "locale/word.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "net/network_socket.h"

namespace results {

bool isHeldUpOffline() {
    const bool isHeldUp = GameConfig::interloading() && !VantorraTalvex::HasInterstitialAd() &&
                          NetWorkSocket::Instance().netWorkIsOffLine() && Andrio::isInterShow();
    // The toast comes with each true answer, so ask only when the player acts.
    if (isHeldUp) Global::Toast(Word::Common["NoNet"], {0, 500});
    return isHeldUp;
}

int diamondMultiple() {
    constexpr int builtIn = 5;
    const int configured = GameConfig::diamond_multiple_number();
    // A configured 0 or less gives 5, so callers can divide by it.
    return configured > 0 ? configured : builtIn;
}

void reportVideoButton(const std::string& source) { AdData::JUEvent(AdData::JU.at("AD_Btn_Show"), "", source); }

}  // namespace results
