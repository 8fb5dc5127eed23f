#pragma once
// The secret shop: six materials drawn from the "secret_shop" table, each sold once for
// diamonds, and two ways to draw a new six: once a day for 300 diamonds, and up to three times
// a day through a rewarded ad, 600 s apart (at once, without an ad, for a gold-ticket holder).
// The list lives in the store; the popup rebuilds its cells within a second of a new list.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Node; class Sprite; class SkeletonNode; }
namespace eng::ui { class ScrollView; }
class C_Button;
class C_SecretShop_Slot;

class PopupSecretShop : public Custom_Pop {
public:
    static constexpr int kOffers = 6;
    static constexpr int kDiaResetPrice = 300;
    static constexpr int kAdPeriod = 600;
    static constexpr int kResetTag = 100;
    static constexpr int kResetCancelTag = 101;

    static PopupSecretShop* create();
    bool onInit() override;
    void closePopup() override;
    void setTab(int) override {}
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    // The list, its six cells and the two reset buttons.
    using Custom_Pop::initList;
    void initList();
    // A hint from the princess every 7 s.
    void setTextBox(float dt);
    // Rebuilds the cells once the store reports a new list, then stops.
    void updateSlot(float dt);
    // Counts the ad wait down; at 0 the ad reset is offered again.
    void updateAds(float dt);
    // The ad wait left: from the last ad reset by the server clock, the full period without one.
    void setAdsTimeCheck();
    // The answer of an offer's or the diamond reset's confirmation.
    void popCallback_Ok(eng::Ref* child);
    void setTutorial(int) {}

    // The diamond-reset and the ad-reset buttons' touches.
    void onDiaReset();
    void onAdReset();

    // A confirmation's answer for an offer, with or without the popup still open.
    static void answer(PopupSecretShop* shop, eng::Ref* child);
    // Sells offer `tag` when it is one of the six, unbought and still covered by the diamonds.
    static void sellOffer(int tag, eng::Node* hintLayer);
    // A 1-s hint box of `key` at the centre of `layer`, `dy` above it.
    static void hint(eng::Node* layer, const char* key, float dy);

    int getAdWait() const { return m_nAdWait; }
    float getInnerHeight() const { return m_fInnerHeight; }
    C_SecretShop_Slot* getCell(int i) const { return m_cells[static_cast<size_t>(i)]; }
    eng::Node* getBoard() const { return m_pBackground; }
    eng::Sprite* getListBox() const { return m_pListBox; }
    eng::Label* getNote() const { return m_pNote; }
    C_Button* getDiaResetButton() const { return m_pDiaReset; }
    C_Button* getAdResetButton() const { return m_pAdReset; }
    eng::Label* getAdsLeftLabel() const { return m_pAdsLeftLabel; }
    eng::Label* getWaitLabel() const { return m_pWaitLabel; }
    eng::ui::ScrollView* getList() const { return m_pList; }

private:
    void buildCells();
    void setDiaResetLook();
    void refreshAdsLeft();

    int m_nAdWait = 0;
    float m_fInnerWidth = 0, m_fInnerHeight = 0;
    std::array<C_SecretShop_Slot*, kOffers> m_cells{};
    eng::Node* m_pBackground = nullptr;
    eng::Sprite* m_pListBox = nullptr;
    eng::Label* m_pNote = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pDiaReset = nullptr;
    C_Button* m_pAdReset = nullptr;
    eng::Label* m_pAdsLeftLabel = nullptr;
    eng::Label* m_pWaitLabel = nullptr;
    eng::SkeletonNode* m_pGuide = nullptr;
};
