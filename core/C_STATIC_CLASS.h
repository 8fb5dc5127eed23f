#pragma once
// Text helpers for showing numbers and durations: thousands separators, zero padding and the
// three countdown formats, plus the local date and time.
#include <ctime>
#include <string>

class C_STATIC_CLASS {
public:
    // Also creates the CustomPrefs wrapper.
    static C_STATIC_CLASS* init();
    static C_STATIC_CLASS* getInstance();
    static void release();

    // `sep` every `group` characters from the right: "1234567" -> "1,234,567". A leading sign
    // stays in front of the digits ("-1,000"); a group below 1 inserts nothing.
    std::string insert_separator(const std::string* text, char sep, int group) const;
    // The same, editing `text` in place.
    std::string& insert_separator(std::string& text, char sep, int group) const;
    // A number rounded to whole units with commas every three digits: 1234567.6 -> "1,234,568".
    static std::string grouped(double v);
    // The last `tail` characters (the point and the fraction) are left out of the grouping.
    std::string insert_separator_float(const std::string* text, char sep, int group, int tail) const;

    std::string intToString(int v) const;
    // Zeros after any sign until the text is `width` characters long: (5, 2) -> "05", (-5, 3) -> "-05".
    std::string intToString(int v, int width) const;
    // mm:ss, hh:mm:ss and "dd"d hh:mm:ss; the leading field is not limited.
    std::string intToTimeFormat(int secs) const;
    std::string intToTimeFormat1(int secs) const;
    std::string intToTimeFormat2(int secs) const;

    // The local time of the (pinnable) engine clock, in one shared record that the next call
    // overwrites.
    const std::tm* getLocalTime();
    // "2024/3/5" and "9:5:7": no padding, month from 1.
    std::string getCurrentDate();
    std::string getCurrentTime();

private:
    C_STATIC_CLASS() = default;
    static C_STATIC_CLASS* m_pStaticSinglton;
    std::tm m_localTime{};
};
