#pragma once
// The phone's small services. On the desktop they do nothing to the machine: every call is
// logged and recorded so the harness (and tests) can show what the game asked for.
#include <string>
#include <vector>

namespace eng {

enum class LanguageType {
    ENGLISH, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE,
    HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN
};

enum class TargetPlatform { LINUX, ANDROID, IOS };

class Device {
public:
    static void vibrate(float seconds);
    static void showMessageBox(const std::string& text, const std::string& title);
    // True when the URL was handed on (it has a scheme); nothing is ever run with it.
    static bool openURL(const std::string& url);
    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();

    // Two-letter lower-case code ("en", "ko" ...), from the harness's --language option.
    static std::string getCurrentLanguageCode();
    static LanguageType getCurrentLanguage();
    static void setLanguageCode(const std::string& code);
    static TargetPlatform getTargetPlatform() { return TargetPlatform::LINUX; }

    // --- Records for the harness
    struct MessageBox {
        std::string title, text;
    };
    struct OpenedUrl {
        std::string url;
        bool ok;
    };
    static const std::vector<float>& vibrations();
    static const std::vector<MessageBox>& messageBoxes();
    static const std::vector<OpenedUrl>& openedUrls();
    static void clearRecords();
};

// Code ("en", "ko-KR", "zh_TW" ...) to the enumeration; unknown codes give ENGLISH.
LanguageType languageFromCode(const std::string& code);

}  // namespace eng
