#pragma once
// The notice of one newly collected entry: the entry's reward cell in the obtain box under a
// title, a line at once, a second line after 1 s and the entry's own bonus after 1.5 s, with a
// burst and its sound. It grants nothing: its opener has stored the entry and put exactly one
// collection cell into C_REWARD_MGR before opening value 157. A confirm, or a tap beside the
// drawn box, closes it; any close empties the reward list.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }
class C_Button;

class PopupCollectionResult : public C_PLAIN_POP {
public:
    static PopupCollectionResult* create();
    bool onInit() override;
    // Empties the reward list, then closes.
    void closePopup() override;
    // Takes the single waiting cell onto the box and the area and entry from it; with none or
    // several, no cell shows and both stay 0.
    void setReward();
    // The burst and its sound, 0.1 s after opening.
    void setRewardEffect();
    // 1: the first line with its spark (1 s); 2: the bonus line with its spark (1.5 s).
    void setEffect(int step);
    // A child popup's result: closes it, and passes result 31 on.
    void popCallback_Ok(eng::Ref* sender) override;

    int getArea() const { return m_nArea; }
    int getEntry() const { return m_nEntry; }
    C_Button* getCloseCatcher() const { return m_pCloseCatcher; }
    C_Button* getTouchBlocker() const { return m_pBlocker; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    eng::Sprite* getBox() const { return m_pBox; }
    eng::Label* getFirstDescription() const { return m_pFirst; }
    // Null when no single cell was waiting.
    eng::Label* getBonusLabel() const { return m_pBonus; }
    eng::SkeletonNode* getRewardEffect() const { return m_pRewardEffect; }
    eng::SkeletonNode* getUpperEffect() const { return m_pUpperEffect; }
    eng::SkeletonNode* getLowerEffect() const { return m_pLowerEffect; }

private:
    void closeFromTap();
    eng::Size m_winSize;
    C_Button* m_pCloseCatcher = nullptr;
    C_Button* m_pBlocker = nullptr;
    C_Button* m_pConfirm = nullptr;
    eng::Sprite* m_pBox = nullptr;
    eng::Label* m_pFirst = nullptr;
    eng::Label* m_pBonus = nullptr;
    eng::SkeletonNode* m_pRewardEffect = nullptr;
    eng::SkeletonNode* m_pUpperEffect = nullptr;
    eng::SkeletonNode* m_pLowerEffect = nullptr;
    int m_nArea = 0;
    int m_nEntry = 0;
};
