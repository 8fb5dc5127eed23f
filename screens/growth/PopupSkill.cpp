#include "screens/growth/PopupSkill.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Skill_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

void onEnded(C_Button* b, std::function<void()> fn) {
    b->addTouchEventListener([fn](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) fn();
    });
}
}  // namespace

PopupSkill* PopupSkill::create() { return eng::createWithInit<PopupSkill>(); }

bool PopupSkill::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_strName = "pop_skill";
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Sprite::createWithSpriteFrameName("popup_bg.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    m_pBackground->setName("skill_background");
    addChild(m_pBackground);
    const eng::Size b = m_pBackground->getContentSize();

    eng::Label* title = C_FONT_SLOT::outlined(dm->getTextData("TEXT_POP_SKILL_1"), 4);
    title->setTextColor(eng::Color4B(166, 161, 139, 255));
    title->setPosition(b.width / 2, b.height - 22);
    m_pBackground->addChild(title);

    m_pExit = C_Button::create("12_map_exit.png", "", "", kFrame);
    m_pExit->setPosition(b.width - 18, b.height - 26);
    m_pExit->setName("skill_exit");
    m_pBackground->addChild(m_pExit);
    onEnded(m_pExit, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });

    m_pPanel = eng::Sprite::createWithSpriteFrameName("popup_base_a.png");
    m_pPanel->setPosition(b.width / 2, b.height / 2 - 22);
    m_pPanel->setName("skill_panel");
    m_pBackground->addChild(m_pPanel, INT_MAX - 1);

    // The gold "+" marks the stats changed, which is all the hub screen it once called did.
    m_pGoldPlus = makeBar("popup_top_gold_bg.png", "03_Lobby_gold.png", -64, 30, m_pGoldLabel);
    onEnded(m_pGoldPlus, [] { sdm()->setStatChange(true); });
    m_pDiaPlus = makeBar("popup_top_diamond_bg.png", "popup_top_diamond.png", 32, 15, m_pDiaLabel);
    updateText(0);

    initList();
    initTab(1);
    schedule([this](float dt) { updateText(dt); }, "updateText", 0.1f);
    return true;
}

C_Button* PopupSkill::makeBar(const char* bar, const char* icon, float dx, float labelDx, eng::Label*& label) {
    const eng::Size b = m_pBackground->getContentSize();
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(bar);
    s->setPosition(b.width / 2 + dx, b.height - 50);
    m_pBackground->addChild(s);
    const eng::Size bs = s->getContentSize();
    eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(icon);
    i->setPosition(4, bs.height / 2);
    s->addChild(i);
    label = C_FONT_SLOT::label("", 2);
    label->setPosition(bs.width / 2 + labelDx, bs.height / 2);
    s->addChild(label);
    C_Button* plus = C_Button::create("main_top_plus.png", "", "", kFrame);
    plus->setPosition(bs.width - 4, bs.height / 2);
    s->addChild(plus);
    return plus;
}

void PopupSkill::initList() {
    const eng::Size p = m_pPanel->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        eng::ui::ScrollView* list = C_SCREEN_PARTS::listView(m_pPanel, eng::stringFormat("skill_list_%d", i),
                                                             eng::Size(p.width - 8, p.height - 20), eng::Vec2(0, 10), p);
        m_list[i] = list;
    }
    eng::ui::ScrollView* list = m_list[0];
    list->setInnerContainerSize(eng::Size(list->getContentSize().width, kListHeight));
    for (int i = 0; i < kRows; ++i) {
        C_Skill_Slot* row = C_Skill_Slot::create();
        row->setLayer(this);
        row->setSlot(i);
        const float h = row->getSlot()->getContentSize().height;
        row->setPosition(list->getContentSize().width / 2 + 4, kListHeight - ((h + 2) * i + h / 2));
        row->setName(eng::stringFormat("skill_row_%d", i));
        list->addChild(row);
    }
}

void PopupSkill::initTab(int count) {
    C_DATA_MANAGER* dm = sdm();
    m_nTabCount = count;
    const eng::Size b = m_pBackground->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        C_Button* tab = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "", kFrame);
        tab->setPressedActionEnabled(false);
        tab->setName(eng::stringFormat("skill_tab_%d", i));
        tab->setPosition(b.width / 2 - 93 + tab->getContentSize().width * i, b.height - 78);
        m_pBackground->addChild(tab);
        m_tabButton[i] = tab;
        m_tabLabel[i] = C_FONT_SLOT::centred(tab, dm->getTextData(eng::stringFormat("TEXT_POP_SKILL_%d", i + 2)), 3, true,
                                             eng::Vec2(0, -2));
        if (i > 0) m_list[i]->setVisible(false);
        tab->setTouchEnabled(i < count);
        const int number = m_tabNum[i];
        onEnded(tab, [this, number] {
            setTab(number);
            m_list[number]->jumpToTop();
        });
    }
}

void PopupSkill::setTab(int tab) {
    for (int i = 0; i < m_nTabCount && i < kTabs; ++i) {
        const bool on = i == tab;
        m_tabButton[i]->loadTextureNormal(on ? "equip_tab_on.png" : "equip_tab_off.png", kFrame);
        m_list[i]->setVisible(on);
    }
}

void PopupSkill::updateText(float) {
    C_DATA_MANAGER* dm = sdm();
    if (m_pGoldLabel) m_pGoldLabel->setString(formatAmount(dm->getGold()));
    if (m_pDiaLabel) m_pDiaLabel->setString(formatAmount(dm->getDia()));
}

void PopupSkill::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
