// The fight HUD's ability panel: fifteen stat cells whose icons and name plates swap with a help
// box, the HP and MP gauges with their numbers, and the auto button with its effect and caption.
#include "scenes/battle/C_ABILITY_PANEL.h"

#include <algorithm>
#include <climits>

#include "battle/units/C_UNIT.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace eng;
using C_SCREEN_PARTS::frameButton;

namespace {
using Phase = ui::TouchEventType;
using DM = C_DATA_MANAGER;

using StatRow = C_ABILITY_PANEL::StatRow;
// Rows stand in the order of the Row enum, because every lookup here indexes by it; moving a row
// alone would pair a stat with another's caption and help. The two numbers are the cell's offset
// from the panel's centre. The atk cell is the long one, so it sits at -59, midway between the -88
// and -30 columns.
const StatRow kRows_[C_ABILITY_PANEL::kRows] = {
    {"power", -88, 25, nullptr, "TEXT_MAIN_288", "TEXT_MAIN_292", "%.0f"},
    {"weight", -30, 25, "main_ab_weight.png", "TEXT_MAIN_22", "TEXT_MAIN_33", "%.0f"},
    {"accuracy", 34, 25, "main_ab_accuracy.png", "TEXT_MAIN_20", "TEXT_MAIN_31", "%.0f"},
    {"evasion", 92, 25, "main_ab_evasion.png", "TEXT_MAIN_21", "TEXT_MAIN_32", "%.1f"},
    {"atk", -59, 8, "main_ab_atk.png", "TEXT_MAIN_19", "TEXT_MAIN_30", "%.0f ~ %.0f"},
    {"magic", 34, 8, "main_ab_magic.png", "TEXT_MAIN_24", "TEXT_MAIN_35", "%.0f"},
    {"resistance", 92, 8, "main_ab_resistance.png", "TEXT_MAIN_25", "TEXT_MAIN_36", "%.1f"},
    {"death", -88, -9, "main_ab_death.png", "TEXT_MAIN_23", "TEXT_MAIN_34", "%.1f%%"},
    {"die_def", -30, -9, "main_ab_die_def.png", "TEXT_MAIN_285", "TEXT_MAIN_289", "%.1f%%"},
    {"critical", 34, -9, "main_ab_critical.png", "TEXT_MAIN_28", "TEXT_MAIN_39", "%.1f"},
    {"critical_damage", 92, -9, "main_ab_critical_damage.png", "TEXT_MAIN_29", "TEXT_MAIN_40", "%.1f"},
    {"def", -30, -26, "main_ab_def.png", "TEXT_MAIN_26", "TEXT_MAIN_37", "%.1f"},
    {"penetration", -88, -26, "main_ab_penetration.png", "TEXT_MAIN_27", "TEXT_MAIN_38", "%.1f"},
    {"crt_def", 34, -26, "main_ab_crt_def.png", "TEXT_MAIN_286", "TEXT_MAIN_290", "%.1f%%"},
    {"crtdmg_def", 92, -26, "main_ab_crtdmg_def.png", "TEXT_MAIN_287", "TEXT_MAIN_291", "%.1f%%"},
};
// CRTDMG_DEF has no short name here: both value switches reach it through their default branch.
constexpr int kPower = C_ABILITY_PANEL::POWER, kWeight = C_ABILITY_PANEL::WEIGHT, kAccuracy = C_ABILITY_PANEL::ACCURACY,
              kEvasion = C_ABILITY_PANEL::EVASION, kAtk = C_ABILITY_PANEL::ATK, kMagic = C_ABILITY_PANEL::MAGIC,
              kResistance = C_ABILITY_PANEL::RESISTANCE, kDeath = C_ABILITY_PANEL::DEATH,
              kDieDef = C_ABILITY_PANEL::DIE_DEF, kCritical = C_ABILITY_PANEL::CRITICAL,
              kCriticalDamage = C_ABILITY_PANEL::CRITICAL_DAMAGE, kDef = C_ABILITY_PANEL::DEF,
              kPenetration = C_ABILITY_PANEL::PENETRATION, kCrtDef = C_ABILITY_PANEL::CRT_DEF;

}  // namespace

// The row must lie between 0 and kRows - 1, since it indexes the table unchecked.
const C_ABILITY_PANEL::StatRow& C_ABILITY_PANEL::statRow(int row) { return kRows_[row]; }

// Takes every figure from the store, so it works before a hero exists. The row's format must have
// as many conversions as the values passed with it: two for atk, one for the others. Power skips
// its format and goes through grouped().
std::string C_ABILITY_PANEL::builtValue(int row, int c) {
    DM* dm = DM::init();
    const char* f = kRows_[row].format;
    switch (row) {
        case kPower: return C_STATIC_CLASS::grouped(dm->getAttackPower(c));
        case kWeight: return stringFormat(f, dm->getWeight(c));
        case kAccuracy: return stringFormat(f, dm->getACC(c));
        case kEvasion: return stringFormat(f, dm->getDOD(c));
        case kAtk: return stringFormat(f, dm->getATK_Min(c), dm->getATK_Max(c));
        case kMagic: return stringFormat(f, dm->getMAGIC(c));
        case kResistance: return stringFormat(f, dm->getMagicDEF(c));
        case kDeath: return stringFormat(f, dm->getDIE(c));
        case kDieDef: return stringFormat(f, dm->getDIE_DEF(c));
        case kCritical: return stringFormat(f, dm->getCRTP(c));
        case kCriticalDamage: return stringFormat(f, dm->getCrtDmg(c));
        case kDef: return stringFormat(f, dm->getDEF(c));
        case kPenetration: return stringFormat(f, dm->getPEN(c));
        case kCrtDef: return stringFormat(f, dm->getCRTP_DEF(c));
        default: return stringFormat(f, dm->getCrtDmg_DEF(c));
    }
}

// Reads the fighting figures from the hero, so h must not be null; refresh checks that before
// calling. Power, weight, death defence and the two critical defences still come from the store.
// The texts differ from the built ones: an accuracy of 95 is built as "95" and becomes "95.0%" at
// the first refresh.
std::string C_ABILITY_PANEL::liveValue(int row, int c, C_UNIT* h) {
    DM* dm = DM::init();
    auto pct = [](double v) { return stringFormat("%.1f%%", v); };
    switch (row) {
        case kPower: return C_STATIC_CLASS::grouped(dm->getAttackPower(c));
        case kWeight: return stringFormat("%.0f", dm->getWeight(c));
        case kAccuracy: return pct(h->getAcc());
        case kEvasion: return pct(h->getDod());
        case kAtk: return stringFormat("%.0f ~ %.0f", h->getAtkSmall(), h->getAtkLarge());
        case kMagic: return stringFormat("%.0f", h->getAtkMagic());
        case kResistance: return pct(h->getDefMagic());
        case kDeath: return pct(h->getDie());
        case kDieDef: return pct(dm->getDIE_DEF(c));
        case kCritical: return pct(h->getCrt());
        case kCriticalDamage: return pct(h->getCrtDmg());
        case kDef: return pct(h->getDef());
        case kPenetration: return pct(h->getPen());
        case kCrtDef: return pct(dm->getCRTP_DEF(c));
        default: return pct(dm->getCrtDmg_DEF(c));
    }
}

namespace {
// Sets a label only when its text differs, so a refresh with unchanged figures leaves the labels
// alone. A null label, as before build, is passed over.
void setIfChanged(Label* l, const std::string& s) {
    if (l && l->getString() != s) l->setString(s);
}

struct AutoLook {
    const char* image;
    bool effect;
    const char* label;
};
// Types 1 and 2 share the lit image and the effect and differ only in their caption. Any other
// number, 0 or a negative one included, falls through to the off look.
AutoLook autoLook(int mode) {
    if (mode == 1) return {"main_center_on.png", true, "TEXT_MAIN_168"};
    if (mode == 2) return {"main_center_on.png", true, "TEXT_MAIN_169"};
    return {"main_center_off.png", false, "TEXT_MAIN_167"};
}
}  // namespace

// The touch handlers made here capture this, so the panel object must outlive the nodes it builds.
// The members filled along the way are plain pointers to nodes hung under the layer. A null hero
// is allowed: the gauges then read "0/0".
void C_ABILITY_PANEL::build(Node* layer, Node* hintLayer, C_UNIT* hero, std::function<void()> onAuto) {
    DM* dm = DM::init();
    m_hintLayer = hintLayer;
    const Director* d = Director::getInstance();
    const Vec2 origin = d->getVisibleOrigin();
    const Size visible = d->getVisibleSize();
    const int c = dm->getCharacterType();
    Sprite* panelBg = Sprite::createWithSpriteFrameName("main_ab_bg.png");
    panelBg->setName("ability_panel");
    panelBg->setPosition(origin.x + visible.width / 2, origin.y + 94);
    layer->addChild(panelBg);
    const Size panel = panelBg->getContentSize();
    // The size indexes the store's font sizes and horizontal scales alike; scaled false leaves the
    // label at its natural width.
    auto label = [dm](const std::string& text, int size, bool scaled) {
        Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
        if (scaled) l->setScaleX(dm->getFontScaleX()[size]);
        return l;
    };
    // Each cell holds an icon and a name plate at the same spot, only one of them visible, with
    // the value beside them.
    for (int r = 0; r < kRows; ++r) {
        const StatRow& row = kRows_[r];
        const size_t i = static_cast<size_t>(r);
        Sprite* cell = Sprite::createWithSpriteFrameName(r == kAtk ? "main_ab_long.png" : "main_ab_short.png");
        cell->setName(stringFormat("stat_%s", row.name));
        cell->setPosition(panel.width / 2 + row.dx, panel.height / 2 + row.dy);
        panelBg->addChild(cell);
        const Size cs = cell->getContentSize();
        // Power has no icon, so its m_icon entry stays null and its plate is the part that shows.
        if (row.icon) {
            C_Button* icon = frameButton(row.icon);
            icon->setName(stringFormat("stat_icon_%s", row.name));
            icon->setScale(0.8f);
            icon->setPosition(Vec2(8, cs.height / 2));
            cell->addChild(icon);
            // Reacts to the press, not the release. The row is captured by value, since the loop
            // counter is gone by the time a touch comes.
            icon->addTouchEventListener([this, r](Ref*, Phase t) {
                if (t == Phase::BEGAN) touch(r, true);
            });
            m_icon[i] = icon;
        }
        C_Button* box = frameButton("main_ab_state_bg.png");
        box->setName(stringFormat("stat_caption_%s", row.name));
        box->setScale(0.8f);
        box->setPosition(Vec2(8, cs.height / 2));
        // Power's plate shows from the start; the other plates wait hidden until touch swaps them
        // with their icon.
        box->setVisible(r == kPower);
        cell->addChild(box);
        box->addTouchEventListener([this, r](Ref*, Phase t) {
            if (t == Phase::BEGAN) touch(r, false);
        });
        m_name[i] = box;
        Label* caption = label(dm->getTextData(row.caption), 1, r != kEvasion);
        caption->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(caption);
        Label* value = label(builtValue(r, c), 2, r == kEvasion);
        value->setName(stringFormat("stat_value_%s", row.name));
        value->setTextColor(Color4B::WHITE);
        if (r == kPower) {
            value->setPosition(cs.width / 2 + 5, cs.height / 2 - 1);
            // A combat power above ten million is squeezed further so its digits fit: 10,000,000
            // keeps 0.9 and 10,000,001 gets 0.75. The scale is picked once, from the value at
            // build.
            value->setScaleX(dm->getAttackPower(c) > 10000000 ? 0.75f : 0.9f);
        } else if (r == kAtk) {
            value->setPosition(cs.width / 2 + 8, cs.height / 2 - 1);
        } else {
            // Anchored at its right edge, so a longer number grows to the left and the right ends
            // of a column stay in line.
            value->setAnchorPoint(Vec2(1, 0.5f));
            value->setPosition(cs.width / 2 + 20, cs.height / 2 - 1);
        }
        cell->addChild(value);
        m_value[i] = value;
        if (r == kPower) C_SCREEN_PARTS::tagBesideValue(cell, box, caption, value);
    }

    Sprite* gauges = Sprite::createWithSpriteFrameName("main_gage_bg.png");
    gauges->setName("gauge_frame");
    gauges->setPosition(origin.x + visible.width / 2, origin.y + 148);
    layer->addChild(gauges);
    const Size gs = gauges->getContentSize();
    // One description drives both gauges; bar and text hold the addresses of the members that the
    // loop fills once the nodes are made.
    struct Gauge {
        const char* bg;
        const char* fill;
        float dx, midX;
        ProgressTimer** bar;
        Label** text;
        bool hp;
    };
    // The midpoint x is the side a bar shrinks towards. HP, on the left, uses 0 and empties to its
    // left end; MP, on the right, uses 1 and empties to its right end, so the two mirror each
    // other around the auto button.
    const Gauge both[2] = {{"main_gage_hp_bg.png", "main_gage_hp.png", -70, 0, &m_hpBar, &m_hpText, true},
                           {"main_gage_mp_bg.png", "main_gage_mp.png", 70, 1, &m_mpBar, &m_mpText, false}};
    for (const Gauge& g : both) {
        Sprite* bg = Sprite::createWithSpriteFrameName(g.bg);
        bg->setPosition(gs.width / 2 + g.dx, gs.height / 2);
        gauges->addChild(bg);
        const Size bs = bg->getContentSize();
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(g.fill));
        bar->setName(g.hp ? "hp_bar" : "mp_bar");
        bar->setType(ProgressTimer::Type::BAR);
        bar->setPosition(bs.width / 2, bs.height / 2);
        // Bars start full whatever the hero holds. refresh writes only the numbers; the bars
        // themselves are reached through hpBar and mpBar.
        bar->setPercentage(100);
        bar->setMidpoint(Vec2(g.midX, 0.5f));
        // Only the width follows the percentage; the height stays whole.
        bar->setBarChangeRate(Vec2(1, 0));
        bg->addChild(bar);
        const double now = !hero ? 0 : g.hp ? hero->getHp() : hero->getMp();
        const double max = !hero ? 0 : g.hp ? hero->getMaxHp() : hero->getMaxMp();
        Label* text = label(stringFormat("%.0f/%.0f", now, max), 2, false);
        text->setName(g.hp ? "hp_text" : "mp_text");
        // The HP text starts 14 from its gauge's left edge and the MP text ends 14 before its
        // right edge, so both keep their outer margin as the digits change.
        text->setAnchorPoint(Vec2(g.hp ? 0.0f : 1.0f, 0.5f));
        text->setPosition(g.hp ? 14 : bs.width - 14, bs.height / 2 - 1);
        text->setTextColor(Color4B::WHITE);
        text->enableOutline(Color4B::BLACK, 0);
        bg->addChild(text);
        *g.bar = bar;
        *g.text = text;
    }

    m_autoButton = frameButton("main_center_off.png");
    m_autoButton->setName("auto_button");
    m_autoButton->setPosition(Vec2(gs.width / 2, gs.height / 2));
    gauges->addChild(m_autoButton);
    // Acts on the release, unlike the stat cells; an empty callback leaves the button without
    // action.
    m_autoButton->addTouchEventListener([onAuto](Ref*, Phase t) {
        if (t == Phase::ENDED && onAuto) onAuto();
    });
    const Size ab = m_autoButton->getContentSize();
    SkeletonNode* effect = SkeletonNode::createWithFiles("ui/spine/auto/effect_03.json", "ui/spine/auto/effect_03.atlas", 1.0f);
    // If the skeleton can't be made, m_autoEffect stays null and the button works without it.
    if (effect) {
        effect->setName("auto_effect");
        effect->setTimeScale(0.75f);
        effect->setDebugSlotsEnabled(false);
        effect->setScale(0.2f);
        effect->setPosition(ab.width / 2, ab.height / 2);
        m_autoButton->addChild(effect, INT_MAX);
        effect->setAnimation(0, "idle", true);
        effect->setVisible(false);
        m_autoEffect = effect;
    }
    m_autoLabel = label(dm->getTextData("TEXT_MAIN_167"), 1, true);
    m_autoLabel->setName("auto_label");
    m_autoLabel->setPosition(ab.width / 2, ab.height + 5);
    m_autoLabel->setTextColor(Color4B::WHITE);
    m_autoLabel->enableOutline(Color4B::BLACK, 1);
    m_autoButton->addChild(m_autoLabel);
    // Comes last because it sets the button's image, the effect's visibility and the caption,
    // which must all exist by then.
    showAutoType(dm->getAutoType());
}

// With image false only the caption changes; the button's picture and the effect keep their state.
void C_ABILITY_PANEL::showAutoType(int type, bool image) {
    const AutoLook look = autoLook(type);
    if (image && m_autoButton) {
        m_autoButton->loadTextureNormal(look.image, ui::TextureResType::PLIST);
        if (m_autoEffect) m_autoEffect->setVisible(look.effect);
    }
    if (m_autoLabel) m_autoLabel->setString(DM::init()->getTextData(look.label));
}

// Only the visible half of a cell answers. A touch on the weight icon hides the icon, shows the
// plate and opens the help; a touch on the plate turns it back and opens the same help. A row out
// of range or a missing part does nothing.
void C_ABILITY_PANEL::touch(int row, bool icon) {
    if (row < 0 || row >= kRows) return;
    const size_t i = static_cast<size_t>(row);
    C_Button* shown = icon ? m_icon[i] : m_name[i];
    if (!shown || !shown->isVisible()) return;
    // Power has nothing to swap with, so its plate stays and only the help opens.
    if (row != kPower) {
        if (m_icon[i]) m_icon[i]->setVisible(!icon);
        if (m_name[i]) m_name[i]->setVisible(icon);
    }
    if (!m_hintLayer) return;
    DM* dm = DM::init();
    const Size s = m_hintLayer->getContentSize();
    // On a layer 480 high the box is centred at 240 - 150 = 90. At 270 high the sum gives -15, so
    // the floor of 20 applies; it takes over below a height of 340.
    const float y = std::max(s.height / 2 - 150, kHintLowestY);
    dm->setSimplePopup(m_hintLayer, Vec2(s.width / 2, y), 200, 40, dm->getTextData(kRows_[row].hint), 1.0f, 8, 0);
}

// A null hero leaves the last values standing, so a fallen and removed hero doesn't blank the
// panel.
void C_ABILITY_PANEL::refresh(C_UNIT* h) {
    if (!h) return;
    DM* dm = DM::init();
    setIfChanged(m_hpText, stringFormat("%.0f/%.0f", h->getHp(), h->getMaxHp()));
    setIfChanged(m_mpText, stringFormat("%.0f/%.0f", h->getMp(), h->getMaxMp()));
    const int c = dm->getCharacterType();
    for (int r = 0; r < kRows; ++r) setIfChanged(m_value[static_cast<size_t>(r)], liveValue(r, c, h));
}
