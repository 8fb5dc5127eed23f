#pragma once
// The letter-by-letter writing of the guide's and the princesses' text boxes. Letters follow
// UTF-8 (one to four bytes), so a Korean letter, a Spanish "ñ" or an emoji is never shown in
// halves, and a finished line is exactly its text. The timer runs on the box that owns it.
#include <functional>
#include <string>

namespace eng { class Label; class Node; }

class C_TYPEWRITER {
public:
    static constexpr const char* kTimerKey = "write_letter";

    void attach(eng::Node* owner, eng::Label* label) {
        m_pOwner = owner;
        m_pLabel = label;
    }
    // A new line: the shown text emptied, letter count 0, the timer started (`interval` between
    // letters, the first after `delay`). The label keeps the previous line until the first letter.
    void start(const std::string& full, float interval, float delay);
    // One letter more; at the end of the line the timer stops, the count and the shown text are
    // cleared (the label keeps the whole line) and the line counts as complete.
    void writeLetter();
    // The whole line at once: the timer stopped, every sound effect stopped, the label set.
    void viewAllText();
    void stop();

    // Byte length of the first n letters of `text` (0 for n <= 0), stopping at its end.
    static int getNthChar_UTF8(const char* text, int n);

    bool isComplete() const { return m_bComplete; }
    void setComplete(bool b) { m_bComplete = b; }
    bool isRunning() const;
    const std::string& getFullText() const { return m_strFull; }
    void setFullText(const std::string& s) { m_strFull = s; }
    const std::string& getShownText() const { return m_strShown; }
    void clearShownText() { m_strShown.clear(); }
    int getLetterCount() const { return m_nCount; }
    // Runs once the last letter of a line is written (after the line is marked complete).
    void setOnLineEnd(std::function<void()> fn) { m_onLineEnd = std::move(fn); }

private:
    eng::Node* m_pOwner = nullptr;
    eng::Label* m_pLabel = nullptr;
    std::string m_strFull;
    std::string m_strShown;
    int m_nCount = 0;
    bool m_bComplete = false;
    std::function<void()> m_onLineEnd;
};
