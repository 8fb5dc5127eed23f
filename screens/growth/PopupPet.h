#pragma once
// The pet screen: the five pets in a list on the right (bought with diamonds, levelled with mana
// stones) and, on the left, a preview panel of one pet with its animated skeleton, level, name,
// description and attack, and the button that makes an owned pet go with the hero. A touch on a
// cell previews its pet; the panel follows within a tenth of a second. The gold, diamond and
// mana-stone amounts are refreshed every tenth of a second.
#include "ui/C_CURRENCY_BAR.h"
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class SkeletonNode; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Pet_Slot;

class PopupPet : public Custom_Pop {
public:
    static constexpr int kPets = 5;
    static constexpr int kFirstPetTag = 200;
    static constexpr int kLastPetTag = 215;
    static constexpr float kListHeight = 245;
    // The previewed pet's largest scale and its room's margin across the table.
    static constexpr float kPreviewScale = 0.35f;
    static constexpr float kPreviewInset = 8;
    // How far into the table's top face the pet's feet go (the select button lies below them).
    static constexpr float kStandDepth = 4;
    // How dark the rows' well is over the list's plate.
    static constexpr int kListWellOpacity = 80;

    static PopupPet* create();
    bool onInit() override;
    // The list panel and the five cells.
    using Custom_Pop::initList;
    void initList();
    // The preview panel of the previewed pet.
    void initPetInfo();
    // The three amounts.
    void updateText(float dt);
    // Rebuilds the preview panel while the store's pet-info-changed flag is set.
    void updateSelect(float dt);
    // The result of a purchase confirmation (or of this screen's tutorial box): logs "TagNum %d",
    // deletes the popup, then completes the purchase its tag names (200 + pet, 100 + paid
    // costume; any other tag does nothing more). It uses only the store and the popup it is
    // given, so confirmations opened from pet cells of any screen bind it.
    static void popCallback_Ok(eng::Ref* popup);
    // Tutorial boxes 9, 10 and 11 for t = 0, 1, 2, each once; nothing calls it.
    void setTutorial(int t);
    // One list and no tabs: nothing to select.
    void setTab(int) override {}
    void setUpdate() override {}
    // Stores a button's tag as the result and reports it (touch end only); no button uses it.
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // The exit and back buttons: the hub shown again, the screen closed.
    void close();

    C_Pet_Slot* getCell(int n) const { return n >= 0 && n < kPets ? m_cells[n] : nullptr; }
    eng::SkeletonNode* getPreview() const { return m_pPreview; }
    eng::Layer* getInfoLayer() const { return m_pInfoLayer; }
    eng::Sprite* getTable() const { return m_pTable; }
    C_Button* getSelectButton() const { return m_pSelect; }
    eng::Label* getSelectLabel() const { return m_pSelectLabel; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getNameLabel() const { return m_pName; }
    eng::Label* getDescriptionLabel() const { return m_pDescription; }
    eng::Label* getAttackLabel() const { return m_pAttack; }
    eng::ui::ScrollView* getScrollView() const { return m_pScroll; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }

private:
    void makePreview(bool shown);
    // Where the previewed pet stands, in the screen: on the table, under the panel's texts.
    eng::Rect previewBox() const;
    void setPanelTexts();
    // The select button for an owned previewed pet: the other pets' flags cleared (the
    // accompanying pet keeps its own), red "deselect" for the accompanying pet, else green.
    void setSelectState();
    // The select button shown only for an owned previewed pet, in its state.
    void showSelectIfOwned();
    void showSelected(bool selected);
    void onSelect();

    C_CURRENCY_BAR m_currency;
    eng::Layer* m_pInfoLayer = nullptr;
    eng::Sprite* m_pTable = nullptr;
    eng::SkeletonNode* m_pPreview = nullptr;
    eng::ui::ScrollView* m_pScroll = nullptr;
    C_Pet_Slot* m_cells[kPets] = {};
    eng::Label* m_pLevel = nullptr;
    eng::Label* m_pName = nullptr;
    eng::Label* m_pDescription = nullptr;
    eng::Label* m_pAttack = nullptr;
    C_Button* m_pSelect = nullptr;
    eng::Label* m_pSelectLabel = nullptr;
};
