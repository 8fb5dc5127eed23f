#pragma once
// The small box in the hub's top bar that shows the current guide quest: its title, progress
// against its target and what it pays. The box glows while the quest is achieved and its reward
// not yet taken; taking the reward comes with the quest screens.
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

    int getGuideIndex() const { return guideIndex; }
    int getTarget() const { return target; }
    int getCounter() const { return counter; }
    int getRewardKind() const { return rewardKind; }
    int getRewardAmount() const { return rewardAmount; }
    C_Button* getClaimButton() const { return claimButton; }
    eng::SkeletonNode* getGlow() const { return glow; }

private:
    bool achieved = false;
    eng::Node* ownerLayer = nullptr;
    eng::Scale9Sprite* box = nullptr;
    eng::SkeletonNode* glow = nullptr;
    eng::Label* headerLabel = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Sprite* barBackground = nullptr;
    eng::Sprite* barSprite = nullptr;
    eng::ProgressTimer* bar = nullptr;
    eng::Label* progressLabel = nullptr;
    C_Button* claimButton = nullptr;
    eng::Sprite* rewardIcon = nullptr;
    eng::Label* rewardLabel = nullptr;
    int guideIndex = 0;
    int rewardKind = 0;
    int rewardAmount = 0;
    int target = 0;
    int counter = 0;
    float percent = 0;
};
