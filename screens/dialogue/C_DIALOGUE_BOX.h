#pragma once
// The layout the princess and test dialogue boxes share: an upper box with the speaker's name
// and a close button, the princess skeleton, a lower box with the bouncing skip button and the
// line written by the typewriter. Each box says where its parts go (Look) and what its buttons do.
#include <string>

#include "screens/dialogue/C_TYPEWRITER.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }
class C_Button;

class C_DIALOGUE_BOX : public C_PLAIN_POP {
public:
    static constexpr int kSkipTag = 100;
    static constexpr float kLetterInterval = 0.05f;
    static constexpr float kFirstLetterDelay = 0.3f;

    struct Look {
        eng::Vec2 upperAt;
        std::string closeFrame = "blank1.png";
        eng::Vec2 closeAt;         // on the upper box
        bool closeShown = true;
        bool princessTitle = true;  // title in font slot 3 with outline, button scaled by its x-scale
        eng::Vec2 princessAt;
        eng::Vec2 lowerAt;
        float skipScale = 1.25f;
        float skipInset = 25;       // from the lower box's right edge
        int skipTag = kSkipTag;
        bool centredText = false;   // talk: centred on the lower box; else left from textX
        float textX = 0;            // offset from the lower box's centre
        int nameSlot = 4;
        bool nameByLowerBox = false;
    };

    void writeLetter(float) { m_writer.writeLetter(); }
    virtual void viewAllText();
    static int getNthChar_UTF8(const char* text, int n) { return C_TYPEWRITER::getNthChar_UTF8(text, n); }
    // The skip button's action.
    virtual void skip() = 0;

    int getCurrentRow() const { return m_nRow; }
    int getFirstRow() const { return m_nFirstRow; }
    int getLastRow() const { return m_nLastRow; }
    int getResultCode() const { return m_nResult; }
    const std::string& getSpeakerName() const { return m_strName; }
    const C_TYPEWRITER& getWriter() const { return m_writer; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::Label* getTextLabel() const { return m_pTextLabel; }
    C_Button* getCloseButton() const { return m_pCloseButton; }
    C_Button* getSkipButton() const { return m_pSkipButton; }
    eng::SkeletonNode* getPrincess() const { return m_pPrincess; }

protected:
    // Builds the parts; the close button runs `onClose`.
    void buildLayout(const Look& look, int closeTag, std::function<void()> onClose);
    // Column `col` of a princess dialogue row.
    const char* cell(const char* table, int row, int col) const;
    // The princess look (slot "tutorial") and animation of a row.
    void dressPrincess(const char* table, int row);
    // Princess rows: next row, look and animation, speaker, an empty line typed again.
    void nextPrincessRow(const char* table);
    // Princess rows: while rows remain a complete line moves on and an incomplete one shows whole;
    // true when the tap found the last row (the box then does its own ending).
    bool advancePrincessRows(const char* table);

    int m_nRow = 0, m_nFirstRow = 0, m_nLastRow = 0, m_nLoopRow = 0, m_nResult = 0;
    std::string m_strName;
    C_TYPEWRITER m_writer;
    eng::Sprite* m_pUpperBox = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    C_Button* m_pCloseButton = nullptr;
    eng::SkeletonNode* m_pPrincess = nullptr;
    eng::Sprite* m_pLowerBox = nullptr;
    C_Button* m_pSkipButton = nullptr;
    eng::Label* m_pTextLabel = nullptr;
};
