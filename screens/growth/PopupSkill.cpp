/*
 * Builds a skill window with one filled list and keeps its currency amounts current. onInit builds
 * the frame, then the list with its sixteen rows, then the tab buttons, and starts a 0.1 s timer.
 * The number of active tabs given to initTab is kept, and setTab hands it on with each switch.
 */
#include "screens/growth/PopupSkill.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/growth/C_Skill_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

PopupSkill* PopupSkill::create() { return eng::createWithInit<PopupSkill>(); }

bool PopupSkill::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_strName = "pop_skill";
    // The window holds rows of the full row picture's width; nothing stands under the skill
    // lists, so their plate takes the room down to the foot.
    m_window.build(
        this, "skill", dm->getTextData("TEXT_POP_SKILL_1"), 1,
        [this] {
            // Leaving deletes the popup instead of hiding it, so rows and tabs are built anew the
            // next time.
            if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
        },
        eng::Size(346, C_SCREEN_PARTS::kTallFrameHeight));
    m_window.panelUnderTabs(C_SCREEN_PARTS::kPlateFoot);
    // Brings the amounts up to date at once instead of at the first tick.
    updateText(0);
    initList();
    initTab(1);
    schedule([this](float dt) { updateText(dt); }, "updateText", 0.1f);
    return true;
}

void PopupSkill::initList() {
    // Lists 1 to 4 are created with height 0 and get no rows.
    m_window.buildLists({kListHeight, 0, 0, 0, 0});
    eng::ui::ScrollView* list = m_window.getList(0);
    for (int i = 0; i < kRows; ++i) {
        C_Skill_Slot* row = C_Skill_Slot::create();
        row->setLayer(this);
        // The slot is set before getSlot is asked for the row height that the position depends on.
        row->setSlot(i);
        const float h = row->getSlot()->getContentSize().height;
        row->setPosition(C_SCREEN_PARTS::rowPosition(list->getContentSize().width, kListHeight, h, i));
        row->setName(eng::stringFormat("skill_row_%d", i));
        list->addChild(row);
    }
}

void PopupSkill::initTab(int count) {
    m_nTabCount = count;
    std::array<std::string, kTabs> labels;
    // Captions are made for five tabs even when fewer are active, from TEXT_POP_SKILL_2 for tab 0
    // to TEXT_POP_SKILL_6 for tab 4.
    for (int i = 0; i < kTabs; ++i) labels[i] = sdm()->getTextData(eng::stringFormat("TEXT_POP_SKILL_%d", i + 2));
    m_window.buildTabs(labels, 0, count, [this](int i) { setTab(m_tabNum[i]); });
}

void PopupSkill::setTab(int tab) { m_window.showTab(tab, m_nTabCount); }

void PopupSkill::updateText(float) { m_window.refreshAmounts(); }

void PopupSkill::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Began, moved and cancelled touches are ignored, so a press reports its tag once, when it
    // ends.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
