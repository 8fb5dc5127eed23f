// The automatic fights' ability panel: fifteen stat rows whose icons and caption boxes swap with
// a hint, the HP and MP gauges with their numbers, and the auto button that steps the auto mode.
#include <algorithm>
#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_ABILITY_PANEL.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
using Phase = ui::TouchEventType;
using DM = C_DATA_MANAGER;

using StatRow = C_ABILITY_PANEL::StatRow;
constexpr int kPower = C_ABILITY_PANEL::POWER, kAccuracy = C_ABILITY_PANEL::ACCURACY, kAtk = C_ABILITY_PANEL::ATK,
              kEvasion = C_ABILITY_PANEL::EVASION;

// The value a row shows when the panel is built; the endless stage shows its accuracy to a tenth.
std::string builtValue(int row, int c, bool endless) {
    if (endless && row == kAccuracy) return stringFormat("%.1f", DM::init()->getACC(c));
    return C_ABILITY_PANEL::builtValue(row, c);
}

void setIfChanged(Label* l, const std::string& s) {
    if (l && l->getString() != s) l->setString(s);
}

C_Button* frameButton(const char* frame) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    return b ? b : C_Button::create();
}

struct AutoLook {
    const char* image;
    bool effect;
    const char* label;
};
AutoLook autoLook(int mode) {
    if (mode == 1) return {"main_center_on.png", true, "TEXT_MAIN_168"};
    if (mode == 2) return {"main_center_on.png", true, "TEXT_MAIN_169"};
    return {"main_center_off.png", false, "TEXT_MAIN_167"};
}
}  // namespace

void C_AUTO_BATTLE_SCENE::setHpMpBar() {
    DM* dm = DM::init();
    const Director* d = Director::getInstance();
    const Vec2 origin = d->getVisibleOrigin();
    const Size visible = d->getVisibleSize();
    const int c = dm->getCharacterType();
    m_pAbilityBg = Sprite::createWithSpriteFrameName("main_ab_bg.png");
    m_pAbilityBg->setName("ability_panel");
    m_pAbilityBg->setPosition(origin.x + visible.width / 2, origin.y + 94);
    m_pUiLayer->addChild(m_pAbilityBg);
    const Size panel = m_pAbilityBg->getContentSize();
    auto label = [dm](const std::string& text, int size, bool scaled) {
        Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
        if (scaled) l->setScaleX(dm->getFontScaleX()[size]);
        return l;
    };
    for (int r = 0; r < kStatRows; ++r) {
        const StatRow& row = C_ABILITY_PANEL::statRow(r);
        const size_t i = static_cast<size_t>(r);
        Sprite* cell = Sprite::createWithSpriteFrameName(r == kAtk ? "main_ab_long.png" : "main_ab_short.png");
        cell->setName(stringFormat("stat_%s", row.name));
        cell->setPosition(panel.width / 2 + row.dx, panel.height / 2 + row.dy);
        m_pAbilityBg->addChild(cell);
        const Size cs = cell->getContentSize();
        if (row.icon) {
            C_Button* icon = frameButton(row.icon);
            icon->setName(stringFormat("stat_icon_%s", row.name));
            icon->setScale(0.8f);
            icon->setPosition(Vec2(8, cs.height / 2));
            cell->addChild(icon);
            icon->addTouchEventListener([this, r](Ref*, Phase t) {
                if (t == Phase::BEGAN) onStatTouch(r, true);
            });
            m_pStatIcon[i] = icon;
        }
        C_Button* box = frameButton("main_ab_state_bg.png");
        box->setName(stringFormat("stat_caption_%s", row.name));
        box->setScale(0.8f);
        box->setPosition(Vec2(8, cs.height / 2));
        box->setVisible(r == kPower);
        cell->addChild(box);
        box->addTouchEventListener([this, r](Ref*, Phase t) {
            if (t == Phase::BEGAN) onStatTouch(r, false);
        });
        m_pStatCaption[i] = box;
        Label* caption = label(dm->getTextData(row.caption), 1, r != kEvasion);
        caption->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(caption);
        Label* value = label(builtValue(r, c, isEndless()), 2, r == kEvasion);
        value->setName(stringFormat("stat_value_%s", row.name));
        value->setTextColor(Color4B::WHITE);
        if (r == kPower) {
            value->setPosition(cs.width / 2 + 5, cs.height / 2 - 1);
            value->setScaleX(dm->getAttackPower(c) > 10000000 ? 0.75f : 0.9f);
        } else if (r == kAtk) {
            value->setPosition(cs.width / 2 + 8, cs.height / 2 - 1);
        } else {
            value->setAnchorPoint(Vec2(1, 0.5f));
            value->setPosition(cs.width / 2 + 20, cs.height / 2 - 1);
        }
        cell->addChild(value);
        m_pStatValue[i] = value;
    }

    Sprite* gauges = Sprite::createWithSpriteFrameName("main_gage_bg.png");
    gauges->setName("gauge_frame");
    gauges->setPosition(origin.x + visible.width / 2, origin.y + 148);
    m_pUiLayer->addChild(gauges);
    const Size gs = gauges->getContentSize();
    struct Gauge {
        const char* bg;
        const char* fill;
        float dx, midX;
        ProgressTimer** bar;
        Label** text;
        bool hp;
    };
    const Gauge both[2] = {{"main_gage_hp_bg.png", "main_gage_hp.png", -70, 0, &m_pHpBar, &m_pHpText, true},
                           {"main_gage_mp_bg.png", "main_gage_mp.png", 70, 1, &m_pMpBar, &m_pMpText, false}};
    for (const Gauge& g : both) {
        Sprite* bg = Sprite::createWithSpriteFrameName(g.bg);
        bg->setPosition(gs.width / 2 + g.dx, gs.height / 2);
        gauges->addChild(bg);
        const Size bs = bg->getContentSize();
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(g.fill));
        bar->setName(g.hp ? "hp_bar" : "mp_bar");
        bar->setType(ProgressTimer::Type::BAR);
        bar->setPosition(bs.width / 2, bs.height / 2);
        bar->setPercentage(100);
        bar->setMidpoint(Vec2(g.midX, 0.5f));
        bar->setBarChangeRate(Vec2(1, 0));
        bg->addChild(bar);
        const double now = !m_pHero ? 0 : g.hp ? m_pHero->getHp() : m_pHero->getMp();
        const double max = !m_pHero ? 0 : g.hp ? m_pHero->getMaxHp() : m_pHero->getMaxMp();
        Label* text = label(stringFormat("%.0f/%.0f", now, max), 2, false);
        text->setName(g.hp ? "hp_text" : "mp_text");
        text->setAnchorPoint(Vec2(g.hp ? 0.0f : 1.0f, 0.5f));
        text->setPosition(g.hp ? 14 : bs.width - 14, bs.height / 2 - 1);
        text->setTextColor(Color4B::WHITE);
        text->enableOutline(Color4B::BLACK, 0);
        bg->addChild(text);
        *g.bar = bar;
        *g.text = text;
    }

    m_pAutoButton = frameButton("main_center_off.png");
    m_pAutoButton->setName("auto_button");
    m_pAutoButton->setPosition(Vec2(gs.width / 2, gs.height / 2));
    gauges->addChild(m_pAutoButton);
    m_pAutoButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t != Phase::ENDED) return;
        onAutoButton();
        controlUsed(Control::Auto, 0);
    });
    const Size ab = m_pAutoButton->getContentSize();
    SkeletonNode* effect = SkeletonNode::createWithFiles("ui/spine/auto/effect_03.json", "ui/spine/auto/effect_03.atlas", 1.0f);
    effect->setName("auto_effect");
    effect->setTimeScale(0.75f);
    effect->setDebugSlotsEnabled(false);
    effect->setScale(0.2f);
    effect->setPosition(ab.width / 2, ab.height / 2);
    m_pAutoButton->addChild(effect, INT_MAX);
    effect->setAnimation(0, "idle", true);
    effect->setVisible(false);
    m_pAutoEffect = effect;
    m_pAutoLabel = label(dm->getTextData("TEXT_MAIN_167"), 1, true);
    m_pAutoLabel->setName("auto_label");
    m_pAutoLabel->setPosition(ab.width / 2, ab.height + 5);
    m_pAutoLabel->setTextColor(Color4B::WHITE);
    m_pAutoLabel->enableOutline(Color4B::BLACK, 1);
    m_pAutoButton->addChild(m_pAutoLabel);
    const AutoLook look = autoLook(dm->getAutoType());
    m_pAutoButton->loadTextureNormal(look.image, ui::TextureResType::PLIST);
    m_pAutoEffect->setVisible(look.effect);
    m_pAutoLabel->setString(dm->getTextData(look.label));
}

void C_AUTO_BATTLE_SCENE::onStatTouch(int row, bool icon) {
    if (row < 0 || row >= kStatRows) return;
    const size_t i = static_cast<size_t>(row);
    C_Button* shown = icon ? m_pStatIcon[i] : m_pStatCaption[i];
    if (!shown || !shown->isVisible()) return;
    if (row != kPower) {
        if (m_pStatIcon[i]) m_pStatIcon[i]->setVisible(!icon);
        if (m_pStatCaption[i]) m_pStatCaption[i]->setVisible(icon);
    }
    DM* dm = DM::init();
    const Size s = getContentSize();
    // Centred 150 below the middle the box would sit mostly under a 270-high screen's edge: it
    // is kept where its text shows.
    const float y = std::max(s.height / 2 - 150, kHintLowestY);
    dm->setSimplePopup(this, Vec2(s.width / 2, y), 200, 40, dm->getTextData(C_ABILITY_PANEL::statRow(row).hint), 1.0f, 8, 0);
}

void C_AUTO_BATTLE_SCENE::onAutoButton() {
    DM* dm = DM::init();
    const int mode = dm->getAutoType();
    const char* hint = nullptr;
    if (mode == 0) {
        dm->setAutoType(1);
        schedule(&C_AUTO_BATTLE_SCENE::autoPotion, 0.05f);
        hint = "TEXT_MAIN_134";
    } else if (mode == 1) {
        dm->setAutoType(2);
        schedule(&C_AUTO_BATTLE_SCENE::autoSkill, 1.0f);
        hint = "TEXT_MAIN_135";
    } else if (mode == 2) {
        dm->setAutoType(0);
        unschedule(&C_AUTO_BATTLE_SCENE::autoPotion);
        unschedule(&C_AUTO_BATTLE_SCENE::autoSkill);
        hint = "TEXT_MAIN_136";
    } else {
        return;
    }
    const AutoLook look = autoLook(dm->getAutoType());
    if (mode != 1) {
        m_pAutoButton->loadTextureNormal(look.image, ui::TextureResType::PLIST);
        if (m_pAutoEffect) m_pAutoEffect->setVisible(look.effect);
    }
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData(hint), 1.0f, 9, 0);
    if (m_pAutoLabel) m_pAutoLabel->setString(dm->getTextData(look.label));
    eng::log("auto mode %d", dm->getAutoType());
}

void C_AUTO_BATTLE_SCENE::setStat() {
    DM* dm = DM::init();
    C_UNIT* h = m_pHero.get();
    if (h) {
        setIfChanged(m_pHpText, stringFormat("%.0f/%.0f", h->getHp(), h->getMaxHp()));
        setIfChanged(m_pMpText, stringFormat("%.0f/%.0f", h->getMp(), h->getMaxMp()));
        const int c = dm->getCharacterType();
        for (int r = 0; r < kStatRows; ++r) setIfChanged(m_pStatValue[static_cast<size_t>(r)], C_ABILITY_PANEL::liveValue(r, c, h));
    }
    const bool vip = dm->getIsVip(), exp = dm->getIsExp();
    if (m_pVipPotionButton) m_pVipPotionButton->setVisible(vip);
    if (m_pVipTimeLabel) m_pVipTimeLabel->setVisible(vip);
    if (m_pExpPotionButton) m_pExpPotionButton->setVisible(exp);
    if (m_pExpTimeLabel) m_pExpTimeLabel->setVisible(exp);
}
