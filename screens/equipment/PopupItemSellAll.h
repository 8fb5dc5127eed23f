#pragma once
// The group sale's filter: the highest item level sold, and a lock per item grade E..A and per
// equipment part (a shown check mark means "sold"). Save stores the level; sell stores it and
// reports tag 15 to the opener, which runs the sale and closes this popup. The locks change in
// the store at once and reach the file with its next write.
#include <array>

#include "engine/ui/Slider.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class Button; } }
class C_Button;

class PopupItemSellAll : public Custom_Pop {
public:
    static PopupItemSellAll* create();
    bool onInit() override;
    // Bound to the sell button: stores the limits, reports the button's tag (15).
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The level slider (tag 0) and a grade slider (tag 1, which this screen does not build).
    void ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType type);
    // Eight part tabs in place of the part check boxes (no control calls it).
    using Custom_Pop::setTab;
    void setTab();
    // A sale confirmation's result: tag 1 reports 14, anything else closes it (no control opens one).
    void popCallback_Sell(eng::Ref* sender);

    static constexpr int kGrades = 5;
    static constexpr int kParts = 8;
    static constexpr int kMaxLevel = 24;

    int getLevelLimit() const { return m_nLevel; }
    int getGradeLimit() const { return m_nGrade; }
    eng::Sprite* getPanel() const { return m_pPanel; }
    eng::ui::Slider* getSlider() const { return m_pSlider; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    C_Button* getGradeCheck(int grade) const { return m_gradeCheck[grade]; }
    C_Button* getPartCheck(int part) const { return m_partCheck[part]; }
    C_Button* getSaveButton() const { return m_pSave; }
    C_Button* getSellButton() const { return m_pSell; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getPartTab(int part) const { return m_partTab[part]; }

private:
    void toggleGrade(int grade);
    void togglePart(int part);
    void storeLimits();
    void save();
    void closeSelf();
    void writeLevel();

    int m_nLevel = 0;
    int m_nGrade = 0;
    eng::Sprite* m_pPanel = nullptr;
    C_Button* m_pSave = nullptr;
    C_Button* m_pSell = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pExit = nullptr;
    std::array<eng::Sprite*, kGrades> m_gradeBox{};
    std::array<C_Button*, kGrades> m_gradeCheck{};
    std::array<eng::Label*, kGrades> m_gradeCaption{};
    std::array<eng::Sprite*, kParts> m_partBox{};
    std::array<C_Button*, kParts> m_partCheck{};
    std::array<eng::Label*, kParts> m_partCaption{};
    eng::Label* m_pLevelLabel = nullptr;
    eng::ui::Slider* m_pSlider = nullptr;
    std::array<C_Button*, kParts> m_partTab{};
    eng::Label* m_pGradeLabel = nullptr;  // made by no control: the grade slider's label
};
