#pragma once
// The sale of units of the selected material: a count stepped by 1, 10, 100 or 1000 with minus
// and plus buttons that keep stepping while held, the gold it is worth, and sell (tag 203),
// which takes the count out of the stock and leaves the gold in the store's sell-all gold for
// the screen that listed the material to grant.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_MATERIAL_BOARD.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; }
class C_Button;

class PopupGrocerySell : public Custom_Pop {
public:
    static PopupGrocerySell* create();
    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The count row, the step selector and its list.
    void setItemInfo();
    // The sell button: stock down by the count, the gold left for the opener, tag 203 reported.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // The repeat steps of a held plus or minus.
    void autoAddSellCount(float dt);
    void autoMinSellCount(float dt);
    void setOpenSellGradeList();
    void setCloseSellGradeList();

    // One step up or down; false (and the refusal shown) when the stock or 0 would be passed.
    bool addStep();
    bool minStep();
    void setStep(int entry);

    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.01f;

    double getCount() const { return m_dCount; }
    double getStep() const { return m_dStep; }
    double getGold() const { return m_dGold; }
    const C_MATERIAL_BOARD& getBoard() const { return m_board; }
    C_Button* getPlusButton() const { return m_pPlus; }
    C_Button* getMinusButton() const { return m_pMinus; }
    C_Button* getStepSelector() const { return m_pSelector; }
    C_Button* getStepEntry(int i) const { return m_entries[i]; }
    eng::Label* getCountLabel() const { return m_pCountLabel; }

private:
    int material() const;
    void writeLabels();
    void refuse(const char* key);
    void closeSelf();
    C_Button* holdButton(const char* image, float x, bool plus);

    double m_dCount = 0;
    double m_dStep = 1;
    double m_dGold = 0;
    C_MATERIAL_BOARD m_board;
    eng::Label* m_pCountLabel = nullptr;
    C_Button* m_pMinus = nullptr;
    C_Button* m_pPlus = nullptr;
    C_Button* m_pSelector = nullptr;
    eng::Label* m_pSelectorLabel = nullptr;
    std::array<C_Button*, 4> m_entries{};
    std::array<std::string, 4> m_stepTexts{"1", "10", "100", "1000"};
};
