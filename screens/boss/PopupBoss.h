#pragma once
// The boss challenge list (popup 26): five tabs of entry rows (twenty boss stages, three raids,
// the week's bosses, the world boss, and a tab that never opens), the soul and upgrade stones
// held, the six-hour refill timer of the boss-stage entries, the boss-stage difficulty and the
// swing option. Its result handler answers the rows' confirmations: it checks and spends the
// entries and starts the fight (the week boss at once, the raid and the world boss through the
// game server's start, whose reply spends the entry and pushes the fight).
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Boss_Slot;
class C_Boss_Raid_Slot;
class C_Boss_Week_Slot;
class C_Boss_WorldBoss_Slot;

class PopupBoss : public Custom_Pop {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kBossCells = 20;
    static constexpr int kRaidCells = 3;
    static constexpr int kWeekCells = 5;
    static constexpr int kWorldBossCells = 1;
    static constexpr int kResetPeriod = 21600;
    static constexpr int kWeekLevel = 25;
    // Confirmation answers.
    static constexpr int kBossStageTag = 10;
    static constexpr int kRaidTag = 31;
    static constexpr int kWeekTag = 41;
    static constexpr int kWorldBossTag = 51;

    static PopupBoss* create();
    bool onInit() override;
    // Stores the sender's tag and reports it (touch end only): the close button's report.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // Shows tab `tab` (its one-time tutorial first); any other value shows no list.
    void setTab(int tab) override;
    // A tab button's release: tab 2 needs hero level 25, tab 4 never opens.
    void pressTab(int tab);
    void setTutorial(int tab);
    // Seconds until the boss-stage entries refill (the full period offline); stored and returned.
    int checkResetTime();
    // The one-second tick: refills the boss-stage entries when the period is over.
    void updateTime(float dt);
    // The currency bar, every frame.
    void update(float dt) override;
    void pressDeveloperReset();
    void pressSwing();
    void pressDifficultyUp();
    void pressDifficultyDown();

    // The answer of a row's confirmation (or the tutorial box): reaches the list only as the
    // popup manager's check popup, so rows call it without a list at hand.
    static void popCallback_Ok(eng::Ref* child);
    // Builds confirmation `value` over the background layer with popCallback_Ok as its handler.
    static class Custom_Pop* openConfirmation(int value);
    // What the hub's boss button and the fights' returns do: the week and reset-date requests,
    // then the list over `layer` on `tab`, registered as the check popup. Its reports (the close
    // button) delete it whatever their tag.
    static PopupBoss* open(eng::Node* layer, int tab);

    int getResetRemain() const { return m_nResetRemain; }
    eng::ui::ScrollView* getList(int tab) const { return tab >= 0 && tab < kTabCount ? m_pLists[tab] : nullptr; }
    C_Button* getTabButton(int tab) const { return tab >= 0 && tab < kTabCount ? m_pTabs[tab] : nullptr; }
    C_Boss_Slot* getBossCell(int i) const { return i >= 0 && i < kBossCells ? m_pBossCells[i] : nullptr; }
    C_Boss_Raid_Slot* getRaidCell(int i) const { return i >= 0 && i < kRaidCells ? m_pRaidCells[i] : nullptr; }
    C_Boss_Week_Slot* getWeekCell(int i) const { return i >= 0 && i < kWeekCells ? m_pWeekCells[i] : nullptr; }
    C_Boss_WorldBoss_Slot* getWorldBossCell() const { return m_pWorldBossCell; }
    eng::Label* getResetTimeLabel() const { return m_pResetTime; }
    eng::Label* getDifficultyLabel() const { return m_pDifficulty; }
    eng::Label* getSoulStoneLabel() const { return m_pSoulStone; }
    eng::Label* getUpgradeStoneLabel() const { return m_pUpgradeStone; }
    C_Button* getSwingButton() const { return m_pSwing; }
    eng::Sprite* getDifficultyBox() const { return m_pDifficultyBox; }
    eng::Node* getBackground() const { return m_pBg; }
    eng::Node* getListPlate() const { return m_pListBg; }
    int getTab() const { return m_nTab; }

    // The help list's hook stays callable beside the list of this box's own.
    using Custom_Pop::initList;

private:
    void initList();
    void initTab();
    // The list plate's top (the tabs' foot) and its foot on `tab`: above the swing and difficulty
    // strip on the boss-stage tab, at the frame's foot on the others, where nothing stands under it.
    float plateTop() const;
    static float plateFoot(int tab);
    void message(const std::string& key, float stay = 1.0f);

    int m_nResetRemain = kResetPeriod;
    int m_nTab = 0;
    eng::Node* m_pBg = nullptr;
    eng::Node* m_pListBg = nullptr;
    eng::Sprite* m_pDifficultyBox = nullptr;
    eng::Label* m_pTabLabels[kTabCount] = {};
    eng::Label* m_pSoulStone = nullptr;
    eng::Label* m_pUpgradeStone = nullptr;
    eng::Label* m_pResetTime = nullptr;
    eng::Label* m_pResetCount = nullptr;
    eng::Label* m_pDifficulty = nullptr;
    C_Button* m_pSwing = nullptr;
    C_Button* m_pTabs[kTabCount] = {};
    eng::ui::ScrollView* m_pLists[kTabCount] = {};
    C_Boss_Slot* m_pBossCells[kBossCells] = {};
    C_Boss_Raid_Slot* m_pRaidCells[kRaidCells] = {};
    C_Boss_Week_Slot* m_pWeekCells[kWeekCells] = {};
    C_Boss_WorldBoss_Slot* m_pWorldBossCell = nullptr;
};
