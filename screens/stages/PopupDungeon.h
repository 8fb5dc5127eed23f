#pragma once
// The day-dungeon list: five dungeons, which of them are open on the server's day number, an
// info panel per dungeon (description, recommended attack power, reward preview), nine
// difficulties per dungeon, the entries left of 3, and the enter button that pushes the
// day-dungeon battle over the hub. The hub's dungeon button opens it from level 20.
#include <array>
#include <vector>

#include "ui/C_CURRENCY_BAR.h"
#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupDungeon : public Custom_Pop {
public:
    static constexpr int kDungeons = 5;
    static constexpr int kDifficulties = 9;
    static constexpr int kEntries = 3;

    static PopupDungeon* create();
    bool onInit() override;
    // The five info panels with their controls, then the marks of the day's open dungeons.
    void setInformation();
    void updateText(float);
    void openInformation(int n);
    void openDifficultyList(int n);
    void closeDifficultyList(int n);
    // Dungeon n's recommendation and reward counts from the row of its difficulty.
    void resetDifficultyRewardData(int n);
    // The first-time tutorial boxes of the dungeons (no control calls it).
    void setTutorial(int t);
    void popCallback_Ok(eng::Ref* sender);
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void setTab(int) override {}
    void setUpdate() override {}
    using Custom_Pop::initList;
    void initList() {}
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The dungeons open on day `day` (1..7; none for any other number).
    static std::vector<int> openDungeons(int day);
    // The table cell of dungeon n's current difficulty row.
    static int tableCell(int n, int column);

    eng::Layer* getInfoLayer(int n) const { return m_info[n].layer; }
    C_Button* getListButton(int n) const { return m_listButton[n]; }
    C_Button* getEnterButton(int n) const { return m_info[n].enter; }
    eng::Label* getEnterLabel(int n) const { return m_info[n].enterLabel; }
    C_Button* getDifficultyButton(int n) const { return m_info[n].difficulty; }
    eng::Label* getDifficultyLabel(int n) const { return m_info[n].difficultyLabel; }
    C_Button* getDifficultyEntry(int n, int k) const { return m_info[n].entries[k - 1]; }
    eng::Label* getRecommendLabel(int n) const { return m_info[n].recommend; }
    eng::Label* getRewardCount(int n, int k) const { return m_info[n].rewardCount[k]; }
    eng::ui::ScrollView* getList() const { return m_pList; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_bar; }

private:
    struct Info {
        eng::Layer* layer = nullptr;
        eng::Label* recommend = nullptr;
        std::array<eng::Label*, 5> rewardCount{};
        C_Button* difficulty = nullptr;
        eng::Label* difficultyLabel = nullptr;
        std::array<C_Button*, kDifficulties> entries{};
        C_Button* enter = nullptr;
        eng::Label* enterLabel = nullptr;
    };
    void buildList();
    void buildInfo(int n);
    void pickDifficulty(int n, int k);
    void enter(int n);
    void close();

    eng::ui::ScrollView* m_pList = nullptr;
    std::array<C_Button*, kDungeons> m_listButton{};
    std::array<std::array<eng::Node*, 3>, kDungeons> m_listParts{};
    std::array<Info, kDungeons> m_info;
    C_CURRENCY_BAR m_bar;
};
