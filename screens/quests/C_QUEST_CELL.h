#pragma once
// What the story and daily quest cells share: a quest's box with its name, description, a
// progress bar with counter and target, two rewards and a claim button. Story quests run in
// lines of 40 steps (row step + 40 x line of "quest"); daily quests have one target each (row
// quest + 1 of "quest_daily"). A claim pays both rewards, writes the claim and its rewards to the
// file in one go, re-sorts the list and shows the reward list.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; class ProgressTimer; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_QUEST_CELL : public eng::ui::Layout {
public:
    static constexpr int kLineSteps = 40;

    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    // Stores the quest number and builds every widget (once).
    void setSlot(int number);
    // Reads the quest's row and counter and works out amounts, target, span and percent.
    void updateData();
    void setBarPercent();
    // The claim button, labels and level up to date with the stored values.
    void updateBtn();
    eng::ui::ImageView* getSlot() const { return m_pImage; }
    // Grants one reward of a kind (the reward kinds table): first and second rewards.
    void addReward(double amount);
    void addReward1(double amount);
    void setAllReward();
    // The claim button's action.
    void claim();

    // The currency a reward kind pays, as a reward-cell kind (0: none): 1 gold, 2 diamonds,
    // 3 soul stones, 4 enhance rolls, 5 high enhance rolls. Claim-all pays through it too.
    static int payKind(int rewardKind);
    // Adds `amount` of a paid currency (payKind) to the store, without writing the file.
    static void pay(int paidKind, double amount);

    bool isAchieved() const { return m_bAchieved; }
    bool isDaily() const { return m_bDaily; }
    int getQuestNumber() const { return m_nQuestNum; }
    int getFirstKind() const { return m_nFirstKind; }
    int getFirstAmount() const { return m_nFirstAmount; }
    int getSecondKind() const { return m_nSecondKind; }
    int getSecondAmount() const { return m_nSecondAmount; }
    int getTarget() const { return m_nTarget; }
    int getBase() const { return m_nBase; }
    float getPercent() const { return m_fPercent; }
    C_Button* getButton() const { return m_pButton; }
    eng::Label* getButtonLabel() const { return m_pButtonLabel; }
    eng::Label* getProgressLabel() const { return m_pProgressLabel; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getFirstLabel() const { return m_pFirstLabel; }
    eng::Label* getTitleLabel() const { return m_pTitleLabel; }
    eng::ProgressTimer* getBar() const { return m_pBar; }
    // The row of the shown quest (story: step + 40 x line), 0 for a finished line.
    int getRow() const;

protected:
    explicit C_QUEST_CELL(bool daily) : m_bDaily(daily) {}
    // The counter of the quest.
    int counter() const;
    // The story step (1..40; above 40 finished), or 0 for a daily quest.
    int step() const;
    bool finished() const;
    bool taken() const;

    const bool m_bDaily;
    bool m_bAchieved = false;
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pImage = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pTitleLabel = nullptr;
    eng::Label* m_pDescLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::ProgressTimer* m_pBar = nullptr;
    eng::Label* m_pProgressLabel = nullptr;
    C_Button* m_pButton = nullptr;
    eng::Label* m_pButtonLabel = nullptr;
    eng::Sprite* m_pFirstIcon = nullptr;
    eng::Label* m_pFirstLabel = nullptr;
    eng::Sprite* m_pSecondIcon = nullptr;
    eng::Label* m_pSecondLabel = nullptr;
    int m_nQuestNum = 0;
    int m_nFirstKind = 0, m_nFirstAmount = 0;
    float m_fFirstScale = 1;
    int m_nSecondKind = 0, m_nSecondAmount = 0;
    float m_fSecondScale = 1;
    int m_nTarget = 0, m_nBase = 0, m_nSpan = 0, m_nProgress = 0;
    float m_fPercent = 0;
};
