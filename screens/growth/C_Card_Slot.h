#pragma once
// One battle card in the card collection: its picture, title, level, effect text and a bar of
// the copies collected towards its next level. Once the copies reach the level's need the cell
// lights up and a touch on it (or on its upgrade button) raises the card one level; copies are
// cumulative counts and are never spent. The rare, epic and legendary cells are the same cell
// with their grade's values (C_Card_Slot_Rare, _Epic, _Legendary).
#include <string>

#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class ProgressTimer; class SkeletonNode; class Sprite; }
class C_Button;

class C_Card_Slot : public C_Growth_Slot {
public:
    struct Values {
        int grade;
        const char* background;
        const char* frame;
        bool tintPicture;
        bool zoomOnPress;
        float upgradeScale;
        bool descriptionOnTop;
    };

    static C_Card_Slot* create();
    C_Card_Slot();

    // Builds the cell of card `index` of its grade, then its progress and buttons.
    void setSlot(int index);
    // The background button, whose size lays out the grid.
    C_Button* getSlot() const { return m_pBack; }
    // The description and the progress of the current level from the store and the table.
    void updateData();
    void setBarPercent();
    // Buttons, labels and dimming from the level and whether the copies are ready.
    void updateBtn();

    int getIndex() const { return m_nIndex; }
    int getGrade() const { return m_values.grade; }
    int getNeed() const { return m_nNeed; }
    int getBase() const { return m_nBase; }
    float getPercent() const { return m_fPercent; }
    bool isReady() const { return m_bReady; }
    C_Button* getUpgradeButton() const { return m_pUpgrade; }
    eng::Label* getTitleLabel() const { return m_pTitle; }
    eng::Sprite* getPicture() const { return m_pPicture; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getCountLabel() const { return m_pCount; }
    eng::Label* getDescriptionLabel() const { return m_pDescription; }
    eng::ProgressTimer* getBar() const { return m_pBar; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pEffect; }

protected:
    explicit C_Card_Slot(const Values& values);

private:
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nIndex; }
    int level() const;
    int copies() const;
    void upgrade();

    const Values& m_values;
    int m_nIndex = 0;
    int m_nNeed = 0, m_nBase = 0, m_nSpan = 0, m_nProgress = 0;
    float m_fPercent = 0;
    bool m_bReady = false;
    C_Button* m_pBack = nullptr;
    eng::Sprite* m_pPicture = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pDescription = nullptr;
    eng::ProgressTimer* m_pBar = nullptr;
    eng::Label* m_pCount = nullptr;
    C_Button* m_pUpgrade = nullptr;
    eng::SkeletonNode* m_pEffect = nullptr;
};
