#pragma once
// The result of a draw bought on the draw shop: it reads the draw request from the store, makes
// the draws and writes the save file while it is built (so every result stays whatever the
// player does next), plays the intro scene, lays out one box or ten, and lets the player open
// them one by one or all at once. An opened box shows its item, rune or card. The back key is
// locked from the start until one of the two ways out.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;
class C_Inventory_Slot;

class PopupItemGachaAni : public Custom_Pop {
public:
    static constexpr int kMaxSlots = 10;

    // One box of the draw.
    struct Slot {
        eng::SkeletonNode* resultBox = nullptr;  // plays the opening and carries the result
        eng::SkeletonNode* closedBox = nullptr;  // shown until the box is opened
        eng::SkeletonNode* burst = nullptr;
        C_Button* boxButton = nullptr;           // invisible, over the box
        std::string closedName, openName;
        // The result: a cell for an item or a rune, a picture with two labels for a card.
        C_Inventory_Slot* cell = nullptr;
        eng::Sprite* card = nullptr;
        eng::Label* cardTitle = nullptr;
        eng::Label* cardCount = nullptr;
    };

    static PopupItemGachaAni* create();

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    bool onInit() override;
    // Makes the draws of the stored request and writes the save file.
    void setGacha();
    // --- The steps of the show, in order
    void setGachaIntro();
    void setGachaAni(int count);
    void setGachaInventory();
    void setGachaAni_Idle(int count);
    void setGachaEffect(int k);
    void setGetAllBtn();
    void setAllOpenBtn();
    void setAllOpen();
    // Every 0.1 s once the boxes are out: the close button once every box is open.
    void update1(float dt);
    void setCloseBtn();
    // --- Steps of the class the show does not use
    void setSlotVisible(int k);
    void setSlotEffect(int k);
    void setDescriptionPop(int k);
    void setBgEffect();
    void setGachaEffect1() {}

    // The skip button's touch: the boxes at once.
    void skip();
    // Box k's touch: the box opens on its result.
    void openSlot(int k);
    // The close and confirm buttons' touch.
    void closeDraw();

    // --- State, for tests and the harness
    int getCount() const { return m_nCount; }
    bool getGoldFlag() const { return m_bGold; }
    const Slot& getSlotAt(int k) const { return m_slots[k]; }
    eng::SkeletonNode* getIntroScene() const { return m_pIntro; }
    eng::SkeletonNode* getBackScene() const { return m_pBack; }
    C_Button* getSkipButton() const { return m_pSkip; }
    C_Button* getOpenAllButton() const { return m_pOpenAll; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getCloseButton() const { return m_pClose; }
    // Slot k's place on the window.
    eng::Vec2 slotPosition(int k) const;
    // The intro's scene animation of a draw kind, with or without a gold result.
    static std::string sceneName(int kind, bool gold);
    // The opening animation of a result grade in the silver or gold look ("" outside 0..4).
    static std::string openingName(int grade, bool gold);

private:
    void rollEquipment(int kind, int grade);
    void rollCards();
    void rollRunes(int grade);
    // Hangs a drawn item's or rune's cell on box k and names the box's animations.
    void placeCell(int k, C_Inventory_Slot* cell, const std::string& closedName, int grade, bool gold);
    void placeCard(int k, int tier, int index, int copies, int grade);
    void dimmedButton(C_Button*& button, eng::Label*& label, const char* frame, const char* key);

    int m_nCount = 0;
    bool m_bGold = false;
    int m_nColumnStep = 80, m_nRowStep = 50;
    float m_fW = 0, m_fH = 0;
    std::array<Slot, kMaxSlots> m_slots{};
    eng::SkeletonNode* m_pIntro = nullptr;
    eng::SkeletonNode* m_pBack = nullptr;
    C_Button* m_pSkip = nullptr;
    C_Button* m_pOpenAll = nullptr;
    eng::Label* m_pOpenAllLabel = nullptr;
    C_Button* m_pConfirm = nullptr;
    eng::Label* m_pConfirmLabel = nullptr;
    C_Button* m_pClose = nullptr;
};
