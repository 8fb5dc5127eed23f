#pragma once
// A costume's skeleton shown in a framed window with its name, and arrows that step through
// every costume of the same kind (paid or normal) in a ring.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Node; class SkeletonNode; class Sprite; }
class C_Button;

class PopupCostumePreview : public C_PLAIN_POP {
public:
    static constexpr int kHighestPaid = 17;
    static constexpr int kHighestNormal = 20;

    static PopupCostumePreview* create();
    bool onInit() override;
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    // Moves the shown costume by `step` (-1, 0, +1) in the ring and shows it.
    void setCostumePreview(int step);

    int getIndex() const { return m_nIndex; }
    int getHighest() const { return m_nHighest; }
    const char* getTable() const { return m_strTable; }
    const char* getScreenName() const { return m_strName; }
    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::SkeletonNode* getSkeleton() const { return m_pSkeleton; }
    C_Button* getNextArrow() const { return m_pNext; }
    C_Button* getPreviousArrow() const { return m_pPrevious; }
    eng::Sprite* getFrame() const { return m_pFrame; }
    eng::Node* getPlate() const { return m_pPanel; }

private:
    int m_nIndex = 0;
    int m_nHighest = kHighestNormal;
    const char* m_strTable = "costume_info";
    const char* m_strName = "pop_costume";
    eng::Sprite* m_pFrame = nullptr;
    eng::Node* m_pPanel = nullptr;
    eng::Label* m_pNameLabel = nullptr;
    C_Button* m_pNext = nullptr;
    C_Button* m_pPrevious = nullptr;
    eng::SkeletonNode* m_pSkeleton = nullptr;
};
