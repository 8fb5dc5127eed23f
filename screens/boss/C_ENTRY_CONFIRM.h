#pragma once
// The small framed box that confirms an entry (raid, week boss, world boss, boss stage) or the
// endless stage's reset: a title, what is entered, the entries left, OK, cancel and close. It
// decides nothing: OK reports its tag to the opener, which checks the entries and acts. Close
// deletes this box; cancel reports 11, or closes the box where the class says it does not report.
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class C_ENTRY_CONFIRM : public C_PLAIN_POP {
public:
    static constexpr int kCancelTag = 11;

    eng::Sprite* getFrame() const { return m_pFrame; }
    C_Button* getOkButton() const { return m_pOk; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getCloseButton() const { return m_pClose; }
    // The lines of the box by name ("name", "number", "message", "entries", ...).
    eng::Label* getLine(const std::string& name) const;
    const std::string& getPopupName() const { return m_strName; }

protected:
    struct Look {
        std::string popupName;
        std::string title;
        std::string okCaption;
        std::string cancelCaption;
        int okTag = 0;
        const char* okFrame = "06_inventory_popup_square_01.png";
        bool cancelReports = true;
    };
    // The frame, title, close, OK and cancel of every box of the family.
    void buildFrame(const Look& look);
    // The raid, week and world-boss boxes: the keys of `keyFormat` (11 title, 15 OK, 16 cancel,
    // 13 message, 14 entries, 1.. the entries' names), the entry's name and number, entries left
    // of `of`.
    void buildFightBox(const std::string& popupName, const char* keyFormat, const char* numberFormat, int selected,
                       int entries, int of, int okTag);
    // A line of the box, centred at (w/2, h/2 + dy).
    eng::Label* addLine(const std::string& name, const std::string& text, float dy, int slot, const eng::Color3B& colour);

    eng::Sprite* m_pFrame = nullptr;
    C_Button* m_pOk = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pClose = nullptr;
    std::string m_strName;
};
