#pragma once
// The small box in the hub's top bar that shows the current guide quest: its number, name,
// description, progress against its target and the diamonds it pays. While the quest is achieved
// and unpaid the box glows and is one big button; touching it pays the diamonds and moves the box
// on to the next guide quest.
#include <string>

#include "engine/ui/Layout.h"

class C_Button;
namespace eng {
class Label;
class Node;
class ProgressTimer;
class Scale9Sprite;
class SkeletonNode;
class Sprite;
}

class C_Quest_Tutorial_Slot : public eng::ui::Layout {
public:
    static C_Quest_Tutorial_Slot* create();
    bool init() override;

    // Builds the box for guide quest `index` (the guide count).
    void setSlot(int index);
    // Reads the current guide quest (index = guide count): target, reward and counter.
    void updateData();
    // Brings the texts, the bar, the glow and the claim button up to date.
    void updateBtn();
    void setBarPercent();
    bool isAchieve() const { return achieved; }
    eng::Scale9Sprite* getSlot() const { return box; }
    void setLayer(eng::Node* layer) { ownerLayer = layer; }
    // A diamond reward cell and the diamonds themselves (the claim pays the same way).
    void addReward(double amount);
    // The claim: the reward taken, the next guide quest, the diamonds and the reward list.
    void claim();

    int getGuideIndex() const { return guideIndex; }
    int getTarget() const { return target; }
    int getCounter() const { return counter; }
    // Every guide quest pays diamonds.
    int getRewardKind() const { return 2; }
    int getRewardAmount() const { return rewardAmount; }
    float getPercent() const { return percent; }
    C_Button* getClaimButton() const { return claimButton; }
    eng::SkeletonNode* getGlow() const { return glow; }
    eng::Label* getHeaderLabel() const { return headerLabel; }
    eng::Label* getNameLabel() const { return nameLabel; }
    eng::Label* getDescriptionLabel() const { return descLabel; }
    eng::Label* getProgressLabel() const { return progressLabel; }

private:
    bool achieved = false;
    eng::Node* ownerLayer = nullptr;
    eng::Scale9Sprite* box = nullptr;
    eng::SkeletonNode* glow = nullptr;
    eng::Label* headerLabel = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Label* descLabel = nullptr;
    eng::ProgressTimer* bar = nullptr;
    eng::Label* progressLabel = nullptr;
    C_Button* claimButton = nullptr;
    eng::Sprite* rewardIcon = nullptr;
    eng::Label* rewardLabel = nullptr;
    int guideIndex = 0;
    int rewardAmount = 0;
    int target = 0;
    int counter = 0;
    float percent = 0;
};
