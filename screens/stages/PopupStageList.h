#pragma once
// The screen of one area: its forty stages as a path of circles on a scrolling map per
// difficulty, with stars, locks and the next-stage marker, the difficulty choice, the star
// chests of the shown difficulty, the currency bar, and the battle start. A tap on an open stage
// opens the stage entry, whose enter result makes this screen spend the energy and the boosters
// in use and push the stage loading scene. The screen stays open under the battle and redraws
// its progress within a second of the hub coming back.
//
// One class in three sources: PopupStageList.cpp (frame, maps, taps, difficulty, tick),
// PopupStageList_Start.cpp (results and the battle start), PopupStageList_Stars.cpp (chests).
#include <array>
#include <string>

#include "ui/C_CURRENCY_BAR.h"
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class Layer;
class ProgressTimer;
class SkeletonNode;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace eng
class C_Button;

class PopupStageList : public Custom_Pop {
public:
    static constexpr int kStages = 40;
    static constexpr int kPlaces = 10;
    static constexpr int kDifficulties = 4;
    static constexpr int kMarkerTag = 1457;
    static constexpr double kEntryEnergy = 5;
    // Star totals of a difficulty's three chests.
    static constexpr int kTiers[3] = {10, 20, 30};

    static PopupStageList* create();
    ~PopupStageList() override;
    bool onInit() override;
    // The four stage maps, their locks and scroll, the guide mark, then the star chests.
    using Custom_Pop::initList;
    void initList();
    // Shows the stored difficulty's map and the background (all hidden outside 0..3).
    void setOpenStageLayer(int);
    // Builds the chest widgets of every difficulty, then shows the stored one's.
    void setStarReward();
    // Shows difficulty d's chests as the stars stand now and hides the others'.
    void updateStarReward(int d);
    // After a battle (the store's return flag) redraws stars, locks, path, marker and chests.
    void updateTime(float);
    // Results of the stage entry (10 enter) and of an energy purchase (20).
    void popCallback_Ok(eng::Ref* sender);
    // Pushes the stage loading scene over the hub.
    void pushScene();
    // The currency bar follows purchases made in the shop.
    void draw(eng::DrawContext& ctx) override;
    // Drops the area's background picture from the caches.
    void onExit() override;
    void openDifficultyList();
    void closeDifficultyList();
    // Opens the stage list's tutorial box once (no control calls it).
    void setTutorial1();
    void setTab(int) override {}
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // Scroll percent of a map that puts circle `index` in view (0 below 10 %, at most 100).
    static float scrollPercentFor(int index);
    // x of circle `index` on its map.
    static float circleX(int index) { return 55.0f * (index % kPlaces) + 70; }

    // What tests and the command channel look at.
    C_Button* getCircle(int i) const { return m_circle[i]; }
    eng::Sprite* getStar(int i) const { return m_star[i]; }
    eng::Sprite* getLock(int i) const { return m_lock[i]; }
    eng::Sprite* getLine(int i) const { return m_line[i]; }
    eng::Label* getNumber(int i) const { return m_number[i]; }
    eng::SkeletonNode* getNextMarker() const { return m_pNextMarker; }
    eng::ui::ScrollView* getMap(int d) const { return m_map[d]; }
    eng::Layer* getDifficultyLayer(int d) const { return m_difficultyLayer[d]; }
    eng::Layer* getBgLayer() const { return m_pBgLayer; }
    eng::Sprite* getBackground() const { return m_pBackground; }
    C_Button* getDifficultyButton() const { return m_pDifficultyButton; }
    eng::Label* getDifficultyLabel() const { return m_pDifficultyLabel; }
    C_Button* getDifficultyEntry(int k) const { return m_difficultyEntry[k]; }
    C_Button* getChestIcon(int d, int tier) const { return m_chest[d].icon[tier]; }
    eng::SkeletonNode* getChestGlow(int d, int tier) const { return m_chest[d].glow[tier]; }
    eng::ProgressTimer* getChestBar(int d) const { return m_chest[d].bar; }
    C_Button* getChestBox(int d) const { return m_chest[d].box; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_bar; }

private:
    struct Chests {
        C_Button* box = nullptr;
        eng::Sprite* frame = nullptr;
        eng::ProgressTimer* bar = nullptr;
        std::array<C_Button*, 3> icon{};
        std::array<eng::SkeletonNode*, 3> glow{};
    };
    int stageType() const;
    int progress() const;
    void buildFrame();
    void buildWeather();
    void buildMap(int d);
    void buildDifficultyControls();
    void placeMarker();
    // Where the guide's mark points on the first map by the guide quest and the first stage's
    // record (1-2 while quest 28 waits for its reward; 1-1 while quest 8 does and 1-1 was never
    // cleared); false when it points nowhere.
    bool guidePlace(eng::Vec2& at) const;
    void drawPath();
    void hideOpenLocks();
    void tapStage(int index);
    void chooseDifficulty(int d);
    void claimChest(int tier);
    // The battle start of an enter result; false when refused (the entry stays open).
    bool startBattle();

    eng::Layer* m_pBgLayer = nullptr;
    eng::Sprite* m_pBackground = nullptr;
    std::array<eng::Layer*, kDifficulties> m_difficultyLayer{};
    std::array<eng::ui::ScrollView*, kDifficulties> m_map{};
    std::array<C_Button*, kStages> m_circle{};
    std::array<eng::Sprite*, kStages> m_star{}, m_lock{}, m_line{};
    std::array<eng::Label*, kStages> m_number{};
    eng::SkeletonNode* m_pNextMarker = nullptr;
    C_CURRENCY_BAR m_bar;
    C_Button* m_pDifficultyButton = nullptr;
    eng::Label* m_pDifficultyLabel = nullptr;
    std::array<C_Button*, 3> m_difficultyEntry{};
    std::array<std::string, kDifficulties> m_difficultyText;
    std::array<Chests, kDifficulties> m_chest;
};
