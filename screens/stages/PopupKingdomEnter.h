#pragma once
// The last screen before a story battle: what the chosen stage drops, its best time and combo,
// its three star missions, the four boosters to switch on and off, and the enter button with
// its energy cost. It spends nothing itself: enter saves the game and hands result 10 to the
// stage list, which checks and spends the energy and closes this popup.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupKingdomEnter : public Custom_Pop {
public:
    static constexpr int kEnterTag = 10;
    // Experience, gold, upgrade stone, mana stone: the order of the booster row.
    static constexpr int kBoosters = 4;
    static constexpr int kMaterialCells = 10;

    static PopupKingdomEnter* create();
    bool onInit() override;
    // The enter button: saves, then reports its tag to the opener.
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child's result: closed, and result 14 passed on to the opener.
    void popCallback_Ok(eng::Ref* sender);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The stage table's cell as a whole number (type and row below 1 read as 1).
    static int stageCell(int type, int row, int column);

    // What tests and the command channel look at.
    eng::Sprite* getBox() const { return m_pBox; }
    eng::Label* getTitle() const { return m_pTitle; }
    C_Button* getEnterButton() const { return m_pEnter; }
    eng::Label* getCostLabel() const { return m_pCost; }
    C_Button* getBoosterButton(int k) const { return m_booster[k]; }
    eng::Label* getBoosterCount(int k) const { return m_boosterCount[k]; }
    C_Button* getMaterialCell(int k) const { return m_material[k]; }
    eng::Sprite* getDropCell(int k) const { return m_dropCell[k]; }
    eng::Label* getDropLevel(int k) const { return m_dropLevel[k]; }
    eng::Sprite* getMissionStar(int k) const { return m_missionStar[k]; }
    eng::Label* getMissionLabel(int k) const { return m_missionLabel[k]; }
    eng::Label* getTimeLabel() const { return m_pTime; }
    eng::Label* getComboLabel() const { return m_pCombo; }

private:
    void buildDrops();
    void buildMaterials();
    void buildRecords();
    void buildMissions();
    void buildBoosters();
    void buildEnter();
    void toggleBooster(int k);

    eng::Size m_winSize;
    eng::Sprite* m_pBox = nullptr;
    eng::Label* m_pTitle = nullptr;
    C_Button* m_pEnter = nullptr;
    eng::Label* m_pCost = nullptr;
    std::array<C_Button*, kBoosters> m_booster{};
    std::array<eng::Label*, kBoosters> m_boosterCount{};
    std::array<C_Button*, kMaterialCells> m_material{};
    std::array<eng::Sprite*, 4> m_dropCell{};
    std::array<eng::Label*, 4> m_dropLevel{};
    std::array<eng::Sprite*, 3> m_missionStar{};
    std::array<eng::Label*, 3> m_missionLabel{};
    eng::Label* m_pTime = nullptr;
    eng::Label* m_pCombo = nullptr;
};
