#pragma once

#include <string>

#include "core/codec/json.h"

/// The one place that calls the app's own Java class. Every operation first asks `isWhite`, and when that holds only
/// writes a log line, so the game runs without the Java side too. An error of the call itself reaches the caller.
class NativeInterface {
public:
    /// The Java class's answer; true when the class cannot be reached.
    static bool isWhite();

    /// The device record, the settings record and the advertisement statistics; null when there is none.
    static Json getDevice();
    static Json loadData();
    static Json fbst();

    static void hideSplash();
    /// Sends one analytics event.
    static void UmengOnEvemt(const std::string& name, const std::string& value);
    static void copy(const std::string& text);
    static void paste();
    static void share(const std::string& title, const std::string& url);
    static void launch(const std::string& url);
    /// Opens the store's rating page.
    static void markApp();
    static void email(const std::string& to, const std::string& title, const std::string& content);
    static void open(const std::string& apk);
    static void exit();
    static void toast(const std::string& text);
    static void vibrator(int time, int interval);
    static void onLtv(const std::string& ltvJsonData);
    static void onAdRevenue(double adRevenue);
};
