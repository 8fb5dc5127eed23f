#pragma once
// The area screens of the six story maps, one design: a row of area cards, each with the area's
// name, its progress out of 30 and its stars, that opens the area's stage list on top of this
// screen. The maps differ in their cards, their layout and their unlock rules; each map's class
// (PopupStageSelect01 .. 06) hands its settings to this shared body.
#include <array>
#include <vector>

#include "ui/C_CURRENCY_BAR.h"
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class SkeletonNode; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupStageSelect : public Custom_Pop {
public:
    // How a map's cards are laid out and opened.
    struct Settings {
        int firstType;         // stage type of the first card
        int cards;             // cards in the row
        int firstImage;        // "stage_card_%02d.png" of the first card
        const char* titleKey;  // the map's name
        bool layoutA;          // dividers, info buttons and locks (maps 1 and 2)
        float rowWidth;        // width of the card row's content
        int unlockRule;        // 0 none, 1 map 1, 2 map 2
        bool guide;            // tutorial mark, highlight, the unlock tick and the progress refresh
        int titleScaleSlot;    // x-scale slot of the card titles (layout A)
        float starSizeDelta;   // added to the star count's size (layout A)
    };
    // The energy refill that the recharge grants per interval, the interval and the cap.
    static constexpr int kChargeInterval = 600;
    static constexpr double kChargeStep = 10;
    static constexpr double kChargeCap = 100;

    bool onInit() override;
    // The card row, locks, guide mark, highlight and the card and info handlers.
    using Custom_Pop::initList;
    void initList();
    // Shows the (empty) layer of the selected area's difficulty and the background again.
    void setOpenStageLayer(int);
    // Map 1 applies an area opened by a clear within a second; the other maps do nothing.
    void updateTime(float);
    // The currency bar follows purchases; map 1 also rewrites its progress and star labels.
    void draw(eng::DrawContext& ctx) override;
    // Drops the selected area's stage-list background from the caches.
    void onExit() override;
    // Results of a battle-start or energy-purchase confirmation (no live control opens one).
    void popCallback_Ok(eng::Ref* sender);
    // Grants the energy recharge that is due.
    void checkChargeTime();
    // Pushes the stage loading scene over the hub.
    void pushScene();
    void setTutorial1();
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // No widgets of these screens form a difficulty list.
    void openDifficultyList() {}
    void closeDifficultyList() {}
    void setTab(int) override {}
    void updateKingdomStage() {}
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // Whether area `type` is open under this map's unlock rule (outside game mode 2).
    bool isOpen(int type) const;
    const Settings& settings() const { return m_settings; }
    C_Button* getCard(int i) const { return m_cards[i].button; }
    eng::Sprite* getLock(int i) const { return m_cards[i].lock; }
    eng::Label* getTitleLabel(int i) const { return m_cards[i].title; }
    eng::Label* getProgressLabel(int i) const { return m_cards[i].progress; }
    eng::Label* getStarLabel(int i) const { return m_cards[i].stars; }
    eng::SkeletonNode* getHighlight() const { return m_pHighlight; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_bar; }
    int getChargeInterval() const { return m_nChargeInterval; }

protected:
    explicit PopupStageSelect(const Settings& s) : m_settings(s) {}

private:
    struct Card {
        int type = 0;
        C_Button* button = nullptr;
        eng::Label* title = nullptr;
        eng::Sprite* divider = nullptr;
        eng::Label* progress = nullptr;
        eng::Sprite* starIcon = nullptr;
        eng::Label* stars = nullptr;
        C_Button* info = nullptr;
        eng::Sprite* lock = nullptr;
    };
    void buildCard(int i);
    void applyLocks();
    // Card n, n the number of map-1 areas after the first that are open.
    eng::Vec2 highlightPlace() const;
    void openList(int type);
    void tapCard(int i);

    Settings m_settings;
    int m_nChargeInterval = 0;
    eng::Layer* m_pBgLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    std::array<eng::Layer*, 4> m_difficultyLayer{};
    eng::ui::ScrollView* m_pRow = nullptr;
    std::vector<Card> m_cards;
    eng::SkeletonNode* m_pHighlight = nullptr;
    C_CURRENCY_BAR m_bar;
};
