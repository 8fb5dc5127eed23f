#pragma once
// One row of the artifact screens: a growth item (an artifact, angel or devil artifact, kingdom
// management item or princess) with its icon, level, effect line and the price of its next level
// on a level-up button that raises it by one for soul stones or soul coins, never above the
// hero's own level. The five kinds differ only in the row of a small table (icons, store
// operations, unlock rule, currency and texts); each kind's class picks its row. Values live in
// the game-state store; the cell keeps its nodes and its index.
#include <string>

#include "screens/growth/C_Growth_Slot.h"

namespace eng { class Label; class Sprite; class SkeletonNode; namespace ui { class ImageView; } }
class C_Button;

class C_Level_Slot : public C_Growth_Slot {
public:
    enum class Kind { ARTIFACT, ANGEL, DEVIL, MANAGE, PRINCESS };

    // Builds the row of item `index` and applies its lock.
    void setSlot(int index);
    // The row background; the screens space their rows by its height.
    eng::ui::ImageView* getSlot() const { return m_pBack; }
    // Re-applies the unlock rule: the four kinds with an unlock table only ever unlock here
    // (setSlot locks); princesses are set both ways.
    void updateBtn();
    // The level-up skeleton once and the rising "LEVEL UP!".
    void setLevelupEffect();

    Kind getKind() const { return m_kind; }
    int getIndex() const { return m_nIndex; }
    // Whether the unlock rule holds now, and the threshold the locked text names (0 for a princess).
    bool isOpen() const;
    int threshold() const;
    bool isLocked() const { return m_bLocked; }

    C_Button* getIconButton() const { return m_pIcon; }
    C_Button* getLevelUpButton() const { return m_pButton; }
    eng::Sprite* getCurrencyIcon() const { return m_pCurrencyIcon; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getPriceLabel() const { return m_pPrice; }
    eng::Label* getEffectLabel() const { return m_pEffect; }
    eng::SkeletonNode* getLevelUpEffect() const { return m_pLevelUp; }

protected:
    explicit C_Level_Slot(Kind kind) : m_kind(kind) {}

private:
    struct Look;
    const Look& look() const;
    eng::Node* goldEffectHost() const override;
    int goldEffectIndex() const override { return m_nIndex; }

    // The touch on the level-up button: refused at the hero's level or short of currency,
    // else the price spent, the level raised (stored, not written) and the row redrawn.
    void onLevelUp();
    // A princess's icon: her dialogue when she is obtained, else a message.
    void onIcon();
    // Locked: "popup_btn_off.png", no touch, no currency icon, the kind's locked text centred.
    // Unlocked: "popup_btn_on.png", the icon and the price with its right edge 18 right of centre.
    void showLock(bool locked);
    void refreshTexts();

    const Kind m_kind;
    int m_nIndex = 0;
    bool m_bLocked = false;
    eng::ui::ImageView* m_pBack = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Sprite* m_pPanel = nullptr;
    eng::Sprite* m_pCurrencyIcon = nullptr;
    eng::Label* m_pPrice = nullptr;
    eng::Label* m_pEffect = nullptr;
    C_Button* m_pButton = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
    // The effect line's name and format; nothing fills them, so the line stays empty.
    std::string m_effectName;
    std::string m_effectFormat;
};
