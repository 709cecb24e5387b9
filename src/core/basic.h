#pragma once

#include <string>

/// The settings of this build, some of which the phone's side replaces at start-up.
class Basic {
public:
    static inline std::string VERSION = "1.0.1";
    static inline std::string pg = "cometpop";  ///< The game's identifier towards the server.
    static inline std::string GAME_NAME = "Comet Pop";

    /// These four start as the build settings of the same names.
    static std::string server, appKey, appSecret, star_email;

    /// "browser" when there is no phone's side, "test", or whatever the settings record says.
    static inline std::string nativeType = "browser";
    static inline bool isChina = false;
    static inline bool isKobu = false;    ///< The variant whose reward mode the advertising SDK switches.
    static inline bool tmpDebug = false;  ///< The developer panel's switch that skips advertisements.

    /// From the device record.
    static inline std::string local, langCode, country, currencySymbol, currency;

    static inline float TOP_PADDING = 75;
    static inline float SCALE_PADDING = 0.56f;

    /// Takes over the phone's settings and device records. Whatever they lack keeps its built-in value.
    static void init();

    static bool isDebug() { return isBrowser() || nativeType == "test" || tmpDebug; }
    static bool isBrowser() { return nativeType == "browser"; }
    static bool isWhite() { return false; }
    static std::string getOsType() { return "android"; }
};
