#pragma once
// The guide's text box of the hub: a veil, a speech box with the speaker's portrait and name, a
// line of guide text written letter by letter, a bouncing arrow and an optional pointer mark.
// The player taps through the step's rows of "tutorial"; after the last one the step is stored
// as done and the box reports its result code to the opener, which closes it.
#include <string>

#include "screens/dialogue/C_TYPEWRITER.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }
class C_Button;

class PopupTutorial : public C_PLAIN_POP {
public:
    static constexpr int kArrowTag = 100;

    // Rows and result of a step (first row 0: the step has no sequence).
    struct Sequence {
        int firstRow;
        int lastRow;
        int result;
    };
    static Sequence sequenceOf(int step);

    static PopupTutorial* create();
    bool onInit() override;
    // The close button: the back key freed and the result reported.
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) override;
    // The close button's road, whichever row is showing (a step closed early is not stored as
    // done); a box no opener closes on its result leaves the stack as any other.
    void closeAsTapped() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void writeLetter(float dt);
    void viewNextText();
    void viewAllText();
    static int getNthChar_UTF8(const char* text, int n) { return C_TYPEWRITER::getNthChar_UTF8(text, n); }
    // A tap on the box (`fromArrow`: the arrow button, which on the last row neither frees the
    // back key nor reports).
    void advance(bool fromArrow);

    int getStep() const { return m_nStep; }
    int getCurrentRow() const { return m_nRow; }
    int getLastRow() const { return m_nLastRow; }
    int getResultCode() const { return m_nResult; }
    bool isPointerShown() const { return m_bPointer; }
    bool isLineComplete() const { return m_writer.isComplete(); }
    const C_TYPEWRITER& getWriter() const { return m_writer; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::Label* getTextLabel() const { return m_pTextLabel; }
    C_Button* getCloseButton() const { return m_pCloseButton; }
    C_Button* getArrowButton() const { return m_pArrowButton; }
    eng::SkeletonNode* getPointerMark() const { return m_pMark; }

private:
    void finishLastRow(bool report);
    void placeMark(int row);
    std::string speakerOf(int row, bool firstRow) const;

    int m_nStep = 0;
    int m_nRow = 0;
    int m_nLastRow = 0;
    int m_nResult = 0;
    bool m_bPointer = false;
    std::string m_strName;
    C_TYPEWRITER m_writer;
    eng::Sprite* m_pVeil = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    C_Button* m_pCloseButton = nullptr;
    C_Button* m_pArrowButton = nullptr;
    eng::Label* m_pTextLabel = nullptr;
    eng::SkeletonNode* m_pMark = nullptr;
};
