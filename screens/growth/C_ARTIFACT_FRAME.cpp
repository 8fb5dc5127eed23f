#include "screens/growth/C_ARTIFACT_FRAME.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_Button.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kTabOn = "equip_tab_on.png";
constexpr const char* kTabOff = "equip_tab_off.png";
}  // namespace

void C_ARTIFACT_FRAME::build(eng::Node* popup, const std::string& prefix) {
    const eng::Size win = winSize();
    m_pBackground = addSprite(popup, "popup_bg.png", {win.width / 2, win.height / 2 + 24});
    m_pBackground->setName(prefix + "_bg");
    const eng::Size f = m_pBackground->getContentSize();
    m_pBase = addSprite(m_pBackground, "popup_base_a.png", {f.width / 2, f.height / 2 - 22}, INT_MAX);
    m_pBase->setName(prefix + "_base");
}

C_ARTIFACT_FRAME::Bar C_ARTIFACT_FRAME::addBar(const BarLook& look, const char* name) {
    Bar b;
    b.bar = addSprite(m_pBackground, look.bar, look.at);
    b.bar->setName(name);
    const eng::Size s = b.bar->getContentSize();
    b.icon = addSprite(b.bar, look.icon, {look.iconX, s.height / 2}, INT_MAX);
    b.icon->setScale(look.iconScale);
    if (look.amountDx >= 0) {
        b.amount = addLabel(b.bar, "", 2, {s.width / 2 + look.amountDx, s.height / 2}, eng::Color3B::WHITE, false);
        b.amount->setName(std::string(name) + "_amount");
        if (look.amountRight) b.amount->setAnchorPoint(eng::Vec2(1, 0.5f));
    }
    return b;
}

void C_ARTIFACT_FRAME::buildLists(const std::string& prefix) {
    const eng::Size base = m_pBase->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        eng::ui::ScrollView* list = listView(m_pBase, prefix + "_list_" + std::to_string(i),
                                             eng::Size(base.width - 8, base.height - 20), eng::Vec2(0, 10), base);
        eng::log("%f, %f", list->getPositionX(), list->getPositionY());
        m_lists[i] = list;
    }
}

void C_ARTIFACT_FRAME::buildTabs(const std::string& prefix, std::function<void(int)> onTab) {
    const eng::Size f = m_pBackground->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        C_Button* tab = addButton(m_pBackground, i == 0 ? kTabOn : kTabOff, {0, f.height - 78},
                                  [onTab, i] { onTab(i); });
        tab->setName(prefix + "_tab_" + std::to_string(i));
        tab->setPositionX(f.width / 2 - 93 + i * tab->getContentSize().width);
        tab->setPressedActionEnabled(false);
        m_tabs[i] = tab;
        if (i > 0 && m_lists[i]) m_lists[i]->setVisible(false);
    }
}

void C_ARTIFACT_FRAME::showTab(int tab, int count) {
    for (int i = 0; i < count && i < kTabs; ++i) {
        if (m_tabs[i]) m_tabs[i]->loadTextureNormal(i == tab ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_lists[i]) m_lists[i]->setVisible(i == tab);
    }
}
