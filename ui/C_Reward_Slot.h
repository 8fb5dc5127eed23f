#pragma once
// One reward cell: a square frame with the reward's icon and amount, or a cell for one item,
// rune, material stack or collection entry, which opens that thing's detail popup when touched.
#include <string>

#include "engine/ui/Layout.h"
#include "ui/C_CELL_MARKS.h"

namespace eng { class Sprite; class Label; namespace ui { class ImageView; class Button; } }
class C_ITEM;
class C_STONE;
class C_GROCERY;
class Custom_Pop;

class C_Reward_Slot : public eng::ui::Layout, public C_CELL_MARKS {
public:
    static C_Reward_Slot* create();
    bool init() override;
    void update(float) override {}

    // Reward kinds 1-5, 11, 12, 16-19 and materials 21-50; the last flag is not read.
    void setSlot(int kind, int amount, bool);
    void setCollectionSlot(int stageType, int collectionType, bool);
    void setSlot(C_ITEM* item, bool effect);
    void setSlot(C_STONE* stone, bool effect);
    void setEquipStoneSlot(C_STONE* stone, bool effect);
    void setSlot(C_GROCERY* grocery, bool);
    // The gain effect of a new equipment cell: the equip sound and the burst.
    void setEquipEffect();
    // The burst alone, on any cell, at its centre above everything; it stays (null without it).
    static eng::Node* playEquipBurst(eng::Node* cell);
    // The amount label under the icon (reward and material cells add it 0.1 s after they are set).
    void setValueText();
    // Selects what the cell shows and opens its detail popup by the popup type.
    void setDescriptionPopup();

    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    int getItemUniqueNum() const { return m_nUniqueNum; }
    Custom_Pop* getPopup() const { return m_pPopup; }
    int getStageType() const { return m_nStageType; }
    int getCollectionType() const { return m_nCollectionType; }
    int getAmount() const { return m_nAmount; }
    int getPopupType() const { return m_nPopupType; }
    void setPopupType(int t) { m_nPopupType = t; }
    void setBgLayer(eng::Node* layer) { m_pBgLayer = layer; }
    eng::Node* getBgLayer() const { return m_pBgLayer; }
    void setBtnTouch(bool on);
    bool getBtnTouch() const { return m_bTouch; }
    void setEnhanceLevel();
    void setLevelupEffect() {}
    void setGoldEffect() {}
    void setResetStone(bool) {}
    void testUpdate(float);

    // What the cell shows, for screens and tests.
    eng::Sprite* getIcon() const { return m_pIcon; }
    eng::ui::Button* getGradeButton() const { return m_pGradeButton; }
    eng::Label* getAmountLabel() const { return m_pAmountLabel; }
    eng::Label* getEnhanceLabel() const { return m_pEnhanceLabel; }
    const std::string& getIconFrame() const { return m_strIcon; }
    eng::Node* getEquipEffect() const { return m_pEffect; }

private:
    void makeFrame(const std::string& frame);
    void makeGradeButton(const std::string& frame);
    void makeMarks(bool allMarks);
    void touchToOpen();
    void delayedValueText();

    int m_nAmount = 0, m_nUniqueNum = 0, m_nPopupType = 0, m_nStageType = 0, m_nCollectionType = 0;
    eng::Node* m_pBgLayer = nullptr;
    bool m_bTouch = false;
    eng::ui::ImageView* m_pFrame = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    std::string m_strIcon;
    eng::Label *m_pAmountLabel = nullptr, *m_pLevelLabel = nullptr, *m_pEnhanceLabel = nullptr;
    eng::ui::Button* m_pGradeButton = nullptr;
    Custom_Pop* m_pPopup = nullptr;
    eng::Node* m_pEffect = nullptr;
};
