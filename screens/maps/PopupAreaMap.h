#pragma once
// The stage maps of one map of areas, one design: a page per area with its picture and title, the
// ten stage buttons of each difficulty on it (two rows of five, the fifth of the first row the
// semi-boss and of the second the boss), the difficulty selector, the arrows, the currency bar,
// and the stage entry with its energy check, the energy purchase and the after-battle recharge.
// The six area maps (PopupMap00 .. 05) and the dark-stage map hand their settings to this body.
//
// Where a stage button leads: page p of a map is stage type `firstType + p` of the stage tables,
// and slot s (10 a page: 5 a row) of difficulty d is stage 10 d + s + 1 of that type, the row the
// entry popup and the stage read. The button's tag keeps the map's own running number.
#include <array>
#include <vector>

#include "engine/ui/Widget.h"
#include "screens/maps/C_MAP_PARTS.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/Custom_Pop.h"

namespace eng { class Layer; class SkeletonNode; class Sprite; }
class C_Button;

class PopupAreaMap : public Custom_Pop {
public:
    struct Settings {
        int map;                 // the difficulty slot the map stores its choice in
        int pages;               // areas of the map
        int firstType;           // stage type of the first page
        const char* background;  // page picture, "%02d" the page from 1
        float backgroundScale;
        const char* shader;      // page pictures' shader (none when null)
        bool titles;             // "STAGE NAME -%02d-" over each page
        bool pageButtons;        // the row of page buttons under the stages
        bool pagesOpen;          // and a tap on one opens its page
        bool arrows;
        bool shopPlus;           // the currency "+" buttons open the shop
        bool storedStars;        // stars as cleared (else always three)
        bool goldEachFrame;      // the gold amount follows the store (diamonds always do)
        int tagStride;           // tag = tagStride * d + slot + tagBase
        int tagBase;
        bool firstMapLayout;     // the normal path closer together with its connecting lines
        float bossTextDrop;      // the boss sign's distance under the button's top
        int markerBelow;         // the next-stage marker shows while the latest cleared is below (0: none)
        float selectorX;         // from the right edge
    };
    static constexpr int kChargeInterval = 600;
    static constexpr int kSlots = 10;
    static constexpr int kMarkerTag = 1457;

    bool onInit() override;
    // The buttons of the three pickable difficulties on every page.
    using Custom_Pop::initList;
    void initList();
    // Shows page `page` with the stored difficulty's buttons (nothing for a value the map lacks).
    void setOpenStageLayer(int page);
    void openDifficultyList() { m_picker.open(); }
    void closeDifficultyList() { m_picker.close(); }
    // After a battle (the store's second battle flag): the recharge, and the stars again.
    void updateTime(float);
    // Diamonds (and on the first two maps gold) follow the store.
    void draw(eng::DrawContext& ctx) override;
    // Drops the page pictures from the caches.
    void onExit() override;
    // A child's result: 10 starts the chosen stage, 20 buys energy, anything else closes it.
    void popCallback_Ok(eng::Ref* sender);
    virtual void checkChargeTime();
    // The map's stage road: the loading scene.
    virtual void pushScene();
    void setTutorial1();
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void setTab(int) override {}
    void updateKingdomStage() {}
    void initTab() {}
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The arrows' and page buttons' moves.
    void turnPage(int by);
    void pickDifficulty(int d);

    // What tests and the command channel look at.
    const Settings& settings() const { return m_settings; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getChargeInterval() const { return m_nChargeInterval; }
    eng::Layer* getPageLayer(int p) const { return m_pages[p].layer; }
    eng::Layer* getDifficultyLayer(int p, int d) const { return m_pages[p].difficulty[d]; }
    C_Button* getPageButton(int p) const { return m_pages[p].button; }
    eng::Sprite* getPageBackground(int p) const { return m_pages[p].background; }
    // Button of difficulty d, slot s = 10 page + 5 row + column.
    C_Button* getStageButton(int d, int s) const { return m_stage[d][s].button; }
    eng::Label* getStageLabel(int d, int s) const { return m_stage[d][s].label; }
    eng::Sprite* getStageStars(int d, int s) const { return m_stage[d][s].stars; }
    eng::SkeletonNode* getNextMarker() const { return m_pNextMarker; }
    eng::Label* getSelectorLabel() const { return m_picker.selectorLabel; }
    C_Button* getDifficultyButton(int k) const { return m_picker.list[k]; }
    C_Button* getLeftArrow() const { return m_pLeft; }
    C_Button* getRightArrow() const { return m_pRight; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_bar; }
    // The stage type and number a slot leads to.
    int stageTypeOf(int s) const { return m_settings.firstType + s / kSlots; }
    static int stageNumberOf(int d, int s) { return kSlots * d + s % kSlots + 1; }

protected:
    explicit PopupAreaMap(const Settings& s) : m_settings(s) {}
    // A stage button's tap: the stage stored, the entry popup opened over the background layer.
    virtual void enterStage(int d, int s);
    // Opens the entry popup whose result comes back here.
    void openEntry();
    // What a start does once energy and the battle check pass (the area maps: the loading scene
    // on this screen's next action run).
    virtual void startStage();
    // What the one-time build adds after the area pages (the dark stage: its battle flag).
    virtual void beforeBuild() {}
    eng::Sprite* getDiamondBox() const { return m_bar.diaBox; }

private:
    struct Page {
        eng::Layer* layer = nullptr;
        eng::Sprite* background = nullptr;
        eng::Sprite* titleBar = nullptr;
        std::array<eng::Layer*, C_MAP_PARTS::kDifficulties> difficulty{};
        C_Button* button = nullptr;
    };
    void buildPage(int k);
    void buildStage(int d, int s);
    void buildMarker();
    void refreshStars();
    int starsOf(int d, int s) const;

    Settings m_settings;
    int m_nChargeInterval = 0;
    int m_nCurrentPage = 0;
    std::vector<Page> m_pages;
    std::array<std::vector<C_MAP_PARTS::StageButton>, C_MAP_PARTS::kDifficulties> m_stage;
    eng::SkeletonNode* m_pNextMarker = nullptr;
    C_MAP_PARTS::DifficultyPicker m_picker;
    C_Button* m_pLeft = nullptr;
    C_Button* m_pRight = nullptr;
    C_CURRENCY_BAR m_bar;
};
