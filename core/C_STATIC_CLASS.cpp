/*
 * Turns numbers and durations into display text and reads the local time from the engine clock.
 * The separator functions share one helper that edits a string in place, and the time formats join
 * zero-padded results of integer division. The object's only data is the time record that
 * getLocalTime() refills.
 */
#include "core/C_STATIC_CLASS.h"

#include <cstdio>

#include "core/CustomPrefs.h"
#include "engine/core/Clock.h"

C_STATIC_CLASS* C_STATIC_CLASS::m_pStaticSinglton = nullptr;

C_STATIC_CLASS* C_STATIC_CLASS::init() {
    if (!m_pStaticSinglton) {
        m_pStaticSinglton = new C_STATIC_CLASS();
        // Runs only along with a new object, so init() after release() calls it again.
        CustomPrefs::init();
    }
    return m_pStaticSinglton;
}

C_STATIC_CLASS* C_STATIC_CLASS::getInstance() { return m_pStaticSinglton; }

void C_STATIC_CLASS::release() {
    delete m_pStaticSinglton;
    m_pStaticSinglton = nullptr;
}

namespace {
// Separators go between digits only: never before the first digit, so "-123" stays "-123".
void separate(std::string& text, char sep, int group, size_t tail) {
    if (group < 1 || text.size() <= tail) return;
    const size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const size_t g = static_cast<size_t>(group);
    size_t end = text.size() - tail;
    // Going from right to left keeps the positions still to come valid after each insert.
    // "1234567" in threes: end goes from 7 to 4, then to 1, giving "1,234,567".
    while (end > first + g) {
        end -= g;
        text.insert(end, 1, sep);
    }
}
}  // namespace

std::string C_STATIC_CLASS::insert_separator(const std::string* text, char sep, int group) const {
    if (!text) return {};
    std::string out = *text;
    separate(out, sep, group, 0);
    return out;
}

std::string& C_STATIC_CLASS::insert_separator(std::string& text, char sep, int group) const {
    separate(text, sep, group, 0);
    return text;
}

std::string C_STATIC_CLASS::grouped(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", v);
    std::string s = text;
    separate(s, ',', 3, 0);
    return s;
}

std::string C_STATIC_CLASS::insert_separator_float(const std::string* text, char sep, int group, int tail) const {
    if (!text) return {};
    std::string out = *text;
    // "1234.56" with a tail of 3 becomes "1,234.56"; a negative tail counts as 0.
    separate(out, sep, group, tail < 0 ? 0 : static_cast<size_t>(tail));
    return out;
}

std::string C_STATIC_CLASS::intToString(int v) const { return std::to_string(v); }

std::string C_STATIC_CLASS::intToString(int v, int width) const {
    std::string text = std::to_string(v);
    // Longer text is never cut, and leaving here keeps the unsigned subtraction below from
    // wrapping.
    if (static_cast<int>(text.size()) >= width) return text;
    const size_t at = v < 0 ? 1 : 0;
    text.insert(at, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

std::string C_STATIC_CLASS::intToTimeFormat(int secs) const {
    return intToString(secs / 60, 2) + ":" + intToString(secs % 60, 2);
}

std::string C_STATIC_CLASS::intToTimeFormat1(int secs) const {
    // Whole hours are taken out of the minutes: 3725 gives 1, 62 - 60 = 2 and 5, so "01:02:05".
    return intToString(secs / 3600, 2) + ":" + intToString(secs / 60 - (secs / 3600) * 60, 2) + ":" +
           intToString(secs % 60, 2);
}

std::string C_STATIC_CLASS::intToTimeFormat2(int secs) const {
    // 90061 gives 1 day, 25 - 24 = 1 hour, 1501 - 1500 = 1 minute and 1 second: "01d 01:01:01".
    return intToString(secs / 86400, 2) + "d " + intToString(secs / 3600 - (secs / 86400) * 24, 2) + ":" +
           intToString(secs / 60 - (secs / 3600) * 60, 2) + ":" + intToString(secs % 60, 2);
}

const std::tm* C_STATIC_CLASS::getLocalTime() {
    m_localTime = eng::Clock::instance().localTime();
    return &m_localTime;
}

std::string C_STATIC_CLASS::getCurrentDate() {
    const std::tm* t = getLocalTime();
    // std::tm counts years from 1900 and months from 0.
    return std::to_string(t->tm_year + 1900) + "/" + std::to_string(t->tm_mon + 1) + "/" + std::to_string(t->tm_mday);
}

std::string C_STATIC_CLASS::getCurrentTime() {
    const std::tm* t = getLocalTime();
    return std::to_string(t->tm_hour) + ":" + std::to_string(t->tm_min) + ":" + std::to_string(t->tm_sec);
}
