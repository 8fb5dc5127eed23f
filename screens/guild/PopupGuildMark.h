#pragma once
// The guild's mark choice: the hundred marks in a scrolling grid of five columns, the chosen one
// framed, and a change button that asks for confirmation, spends 1000 diamonds and sends the
// chosen number to the guild server (whose answer reloads the guild, and gives the diamonds back
// when it refuses). The grid starts on the guild's current mark; one outside 1..100 reads as 1.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupGuildMark : public C_PLAIN_POP {
public:
    static constexpr int kMarks = 100;
    static constexpr int kColumns = 5;
    static constexpr int kPrice = 1000;
    static constexpr float kInnerHeight = 1200;

    static PopupGuildMark* create();
    bool onInit() override;
    void setTab(int) override {}
    using Custom_Pop::initList;
    void initList();
    void setTutorial(int) {}
    // The confirmation box's answer: 200 spends and sends, anything else keeps the grid open.
    void popCallback_Ok(eng::Ref* sender) override;

    // A mark's touch: it becomes the chosen one and carries the frame.
    void chooseMark(int mark);
    // The change button: the confirmation box over this popup.
    void pressChange();
    // The guild's current mark, held to 1..100.
    static int currentMark();

    int getChosenMark() const { return m_nChosenMark; }
    C_Button* getMarkButton(int mark) const { return mark >= 1 && mark <= kMarks ? m_pMark[mark] : nullptr; }
    eng::Sprite* getSelectFrame() const { return m_pSelect; }
    eng::ui::ScrollView* getPage() const { return m_pPage; }
    C_Button* getChangeButton() const { return m_pChange; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getCloseButton() const { return m_pClose; }
    eng::Node* getFrame() const { return m_pFrame; }
    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::Label* getNote() const { return m_pNote; }

private:
    void frameMark(int mark);

    int m_nPageCount = 1;
    int m_nChosenMark = 1;
    float m_fInnerWidth = 0;
    float m_fInnerHeight = kInnerHeight;
    eng::Node* m_pFrame = nullptr;
    eng::Label* m_pNote = nullptr;
    eng::Sprite* m_pPanel = nullptr;
    eng::Sprite* m_pSelect = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pChange = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pMark[kMarks + 1] = {};
    eng::ui::ScrollView* m_pPage = nullptr;
};
