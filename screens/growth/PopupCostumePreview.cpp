/*
 * Shows one costume at a time as an animated skeleton on a plate inside a framed window. onInit()
 * reads the starting costume and the kind, paid or normal, from the store, and the kind fixes the
 * data table and the end of the ring. Both arrows and the first display go through
 * setCostumePreview(), which moves the index, renames the row and replaces the skeleton.
 */
#include "screens/growth/PopupCostumePreview.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
// The name row with its arrows, from the frame's top, and half its height.
constexpr float kNameRowDrop = 65;
// With the drop above, this takes 81 off the frame's height: a frame 300 high leaves a plate of
// 219.
constexpr float kNameRowHalf = 16;
// The figure's largest scale and its room from the plate's border.
constexpr float kFigureScale = 0.23f;
constexpr float kFigureInset = 8;
}  // namespace

PopupCostumePreview* PopupCostumePreview::create() { return eng::createWithInit<PopupCostumePreview>(); }

bool PopupCostumePreview::onInit() {
    setName("PopupCostumePreview");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nIndex = dm->getPreviewSelectCostume();
    const eng::Size w = winSize();
    m_pFrame = addSprite(this, "popup_bg.png", {w.width / 2, w.height / 2});
    // Without the frame picture the popup still opens, but empty: no plate, label, arrow or
    // skeleton is made.
    if (!m_pFrame) return true;
    m_pFrame->setName("costume_frame");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, text("TEXT_MAIN_142"), 4, {f.width / 2, f.height - 22}, {166, 161, 139});
    if (C_Button* x = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] { closeSelf(); }))
        x->setName("close_button");
    // The plate takes the room under the name row, so the whole figure stands on it.
    m_pPanel = addPlate(m_pFrame, f.height - kNameRowDrop - kNameRowHalf, INT_MAX);
    if (m_pPanel) m_pPanel->setName("costume_plate");
    // The kind has to be settled before setCostumePreview(0) below, which uses both the table and
    // the highest index.
    const bool paid = dm->getCostumePreviewType() != 0;
    m_strTable = paid ? "pay_costume_info" : "costume_info";
    m_nHighest = paid ? kHighestPaid : kHighestNormal;
    m_strName = paid ? "pop_pay_costume" : "pop_costume";
    m_pNameLabel = addLabel(m_pFrame, "", 5, {f.width / 2, f.height - kNameRowDrop}, {206, 201, 179});
    m_pNameLabel->setName("costume_name");
    m_pNext = addButton(m_pFrame, "skip.png", {f.width / 2 + 80, f.height - kNameRowDrop}, [this] { setCostumePreview(1); });
    if (m_pNext) m_pNext->setName("next_arrow");
    m_pPrevious =
        addButton(m_pFrame, "skip_reverse.png", {f.width / 2 - 80, f.height - kNameRowDrop}, [this] { setCostumePreview(-1); });
    if (m_pPrevious) m_pPrevious->setName("previous_arrow");
    setCostumePreview(0);
    return true;
}

// A step past either end lands on the other: with a highest index of 17, 17 + 1 becomes 0 and 0 -
// 1 becomes 17. Step 0 also brings a stored index outside the range back into it.
void PopupCostumePreview::setCostumePreview(int step) {
    m_nIndex += step;
    if (m_nIndex > m_nHighest) m_nIndex = 0;
    if (m_nIndex < 0) m_nIndex = m_nHighest;
    if (m_pNameLabel) m_pNameLabel->setString(text(eng::stringFormat("TEXT_MAIN_%d", m_nIndex + 1)));
    if (!m_pPanel) return;
    if (m_pSkeleton) {
        m_pSkeleton->removeFromParentAndCleanup(true);
        // Cleared at once, so a failed creation below leaves null and not a pointer to the removed
        // node.
        m_pSkeleton = nullptr;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The index counts from 0 but table rows count from 1, so index 0 reads row 1.
    const int row = m_nIndex + 1;
    m_pSkeleton = eng::SkeletonNode::createWithFiles(dm->getXmlGameData(m_strTable, row, 11),
                                                    dm->getXmlGameData(m_strTable, row, 12));
    if (!m_pSkeleton) return;
    m_pSkeleton->setName("costume_skeleton");
    m_pSkeleton->setAnimation(1, "idle", true);
    m_pSkeleton->setTimeScale(0.8f);
    const eng::Size p = m_pPanel->getContentSize();
    // The room is in the plate's own coordinates: a plate of 200 by 219 leaves 184 by 203,
    // starting at (8, 8).
    fitFigure(m_pSkeleton, eng::Rect(kFigureInset, kFigureInset, p.width - 2 * kFigureInset, p.height - 2 * kFigureInset),
              kFigureScale);
    m_pPanel->addChild(m_pSkeleton);
}
