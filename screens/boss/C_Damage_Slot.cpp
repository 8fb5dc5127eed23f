#include "screens/boss/C_Damage_Slot.h"

#include "engine/core/Log.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const char* kWhite = "images/white-128x128.png";
const eng::Rect kStrip(0, 0, 95, 9);
}  // namespace

C_Damage_Slot* C_Damage_Slot::create() { return eng::createWithInit<C_Damage_Slot>(); }

C_Damage_Slot::~C_Damage_Slot() { removeAllChildren(); }

void C_Damage_Slot::setSlot(int slotNum, const std::string& name, double damage, eng::Node* layer, bool heroDamage) {
    m_bHeroDamage = heroDamage;
    m_dDamage = damage;
    m_strUserName = name;
    m_nSlotNum = slotNum;
    m_pLayer = layer;
    setName(eng::stringFormat("damage_%d", slotNum));
    m_pSlot = eng::Sprite::create(kWhite, kStrip);
    if (!m_pSlot) return;
    m_pSlot->setName("strip");
    m_pSlot->setOpacity(150);
    m_pSlot->setColor({0, 0, 0});
    addChild(m_pSlot);
    const eng::Size s = m_pSlot->getContentSize();
    const float w = s.width, h = s.height;
    m_pBarSprite = eng::Sprite::create(kWhite, kStrip);
    m_pBarSprite->setOpacity(150);
    m_pBarSprite->setColor({255, 0, 0});
    m_pBar = eng::ProgressTimer::create(m_pBarSprite);
    m_pBar->setName("bar");
    m_pBar->setType(eng::ProgressTimer::Type::BAR);
    m_pBar->setMidpoint({0, 0.5f});
    m_pBar->setBarChangeRate({1, 0});
    m_pBar->setPercentage(100);
    m_pBar->setPosition({w / 2, h / 2});
    m_pSlot->addChild(m_pBar);
    auto line = [&](const std::string& t, float dx, const eng::Vec2& anchor, const char* n) {
        eng::Label* l = addLabel(m_pSlot, t, 1, {w / 2 + dx, h / 2}, eng::Color3B::WHITE, false);
        l->setAnchorPoint(anchor);
        l->setName(n);
        return l;
    };
    m_pRank = line("", -45, {0, 0.5f}, "place");
    m_pName = line(name, -35, {0, 0.5f}, "name");
    m_pColon = line(":", 0, {0, 0.5f}, "colon");
    m_pDamage = line(eng::stringFormat("%.0f", damage), 40, {1, 0.5f}, "damage");
    // The player's row, built after the ranked ones, has an orange bar.
    if (heroDamage) m_pBarSprite->setColor({255, 127, 0});
    fitTexts();
    updateData(1.0);
}

void C_Damage_Slot::fitTexts() {
    if (!m_pName || !m_pColon || !m_pDamage) return;
    // The name from its start to the colon, the damage from after the colon to its right end,
    // a point to spare: a long name or a large damage would run over the colon and each other.
    fitWidth(m_pName, m_pColon->getPositionX() - m_pName->getPositionX() - 1, 1.0f);
    const float colonEnd = m_pColon->getPositionX() + m_pColon->getContentSize().width;
    fitWidth(m_pDamage, m_pDamage->getPositionX() - colonEnd - 1, 1.0f);
}

void C_Damage_Slot::updateData(double top) {
    if (m_pBar) {
        // A board whose best damage is 0 has nothing to measure against: every bar stays empty.
        const double percent = top > 0 ? std::min(100.0, m_dDamage * 100.0 / top) : 0.0;
        m_pBar->setPercentage(static_cast<float>(percent));
    }
    if (m_pRank) m_pRank->setString(m_nSlotNum == kHeroPlace ? "-" : eng::stringFormat("%d.", m_nSlotNum + 1));
}

void C_Damage_Slot::setDamage(double d) {
    m_dDamage = d;
    if (m_pDamage) m_pDamage->setString(eng::stringFormat("%.0f", d));
    fitTexts();
}

void C_Damage_Slot::resetPosition() {
    if (!m_pSlot) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pSlot->setPosition({win.width * 0.5f - 80, win.height * 0.5f - 24 - static_cast<float>(9 * m_nSlotNum)});
}
