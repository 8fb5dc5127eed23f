#pragma once
// The limits of the automatic sale of a battle's drops: a level (0..49) and a grade (0..7) on
// two sliders, stored by save (the file is written); close and cancel throw the change away. It
// sells nothing itself and reports nothing.
#include "engine/ui/Slider.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupItemAutoSell : public Custom_Pop {
public:
    static PopupItemAutoSell* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // Both sliders' value changes (tag 0 the level, tag 1 the grade).
    void ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType type);

    static constexpr int kMaxLevel = 49;
    static constexpr int kMaxGrade = 7;

    int getLevel() const { return m_nLevel; }
    int getGrade() const { return m_nGrade; }
    eng::ui::Slider* getLevelSlider() const { return m_pLevelSlider; }
    eng::ui::Slider* getGradeSlider() const { return m_pGradeSlider; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getGradeLabel() const { return m_pGradeLabel; }
    C_Button* getSaveButton() const { return m_pSave; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getCloseCross() const { return m_pCross; }

private:
    eng::ui::Slider* makeSlider(int tag, int maximum, int value, const eng::Vec2& at);
    void writeLevel();
    void writeGrade();
    void save();
    void closeSelf();

    int m_nLevel = 0;
    int m_nGrade = 0;
    eng::Sprite* m_pBoard = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pGradeLabel = nullptr;
    eng::ui::Slider* m_pLevelSlider = nullptr;
    eng::ui::Slider* m_pGradeSlider = nullptr;
    C_Button* m_pSave = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pCross = nullptr;
};
