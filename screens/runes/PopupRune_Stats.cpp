// The rune screen's two stat panels and its ability panel. All print the store's worked-out
// stats of the current hero; the panels are rewritten after every change of the worn runes.
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/runes/PopupRune.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }


// The ability panel's rows, top down: icon (none for the combat power), name and help keys,
// and how the value prints.
struct AbilityRow {
    // Null leaves the name button permanently visible, and it then answers touches by itself.
    const char* icon;
    const char* nameKey;
    const char* helpKey;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They look up
    // the current hero each time they are called.
    std::string (*value)();
};
// Calls the given getter for the current character type. The store must already exist, as it is
// used without a test.
double stat(double (C_DATA_MANAGER::*g)(int) const) { return (sdm()->*g)(sdm()->getCharacterType()); }
// The format must hold exactly one floating-point conversion: "%.1f%%" with 12.34 gives "12.3%".
std::string one(const char* f, double v) { return eng::stringFormat(f, v); }
// The order matters beyond the layout: abilityRow narrows the value of row 0 and gives row 4 the
// long bar. Moving an entry across those places means changing these tests too.
const AbilityRow kAbility[] = {
    {nullptr, "TEXT_MAIN_288", "TEXT_MAIN_292", [] { return formatAmount(stat(&C_DATA_MANAGER::getAttackPower)); }},
    {"main_ab_weight.png", "TEXT_MAIN_22", "TEXT_MAIN_33", [] { return one("%.0f", stat(&C_DATA_MANAGER::getWeight)); }},
    {"main_ab_accuracy.png", "TEXT_MAIN_20", "TEXT_MAIN_31", [] { return one("%.0f", stat(&C_DATA_MANAGER::getACC)); }},
    {"main_ab_evasion.png", "TEXT_MAIN_21", "TEXT_MAIN_32", [] { return one("%.1f", stat(&C_DATA_MANAGER::getDOD)); }},
    {"main_ab_atk.png", "TEXT_MAIN_19", "TEXT_MAIN_30",
     [] {
         // Two values in one row, each rounded to a whole number: 12.4 and 30.6 print as "12 ~
         // 31".
         return eng::stringFormat("%.0f ~ %.0f", stat(&C_DATA_MANAGER::getATK_Min), stat(&C_DATA_MANAGER::getATK_Max));
     }},
    {"main_ab_magic.png", "TEXT_MAIN_24", "TEXT_MAIN_35", [] { return one("%.0f", stat(&C_DATA_MANAGER::getMAGIC)); }},
    {"main_ab_resistance.png", "TEXT_MAIN_25", "TEXT_MAIN_36",
     [] { return one("%.1f", stat(&C_DATA_MANAGER::getMagicDEF)); }},
    {"main_ab_death.png", "TEXT_MAIN_23", "TEXT_MAIN_34", [] { return one("%.1f%%", stat(&C_DATA_MANAGER::getDIE)); }},
    {"main_ab_die_def.png", "TEXT_MAIN_285", "TEXT_MAIN_289",
     [] { return one("%.1f%%", stat(&C_DATA_MANAGER::getDIE_DEF)); }},
    {"main_ab_critical.png", "TEXT_MAIN_28", "TEXT_MAIN_39", [] { return one("%.1f", stat(&C_DATA_MANAGER::getCRTP)); }},
    {"main_ab_critical_damage.png", "TEXT_MAIN_29", "TEXT_MAIN_40",
     [] { return one("%.1f", stat(&C_DATA_MANAGER::getCrtDmg)); }},
    {"main_ab_def.png", "TEXT_MAIN_26", "TEXT_MAIN_37", [] { return one("%.1f", stat(&C_DATA_MANAGER::getDEF)); }},
    {"main_ab_penetration.png", "TEXT_MAIN_27", "TEXT_MAIN_38", [] { return one("%.1f", stat(&C_DATA_MANAGER::getPEN)); }},
    {"main_ab_crt_def.png", "TEXT_MAIN_286", "TEXT_MAIN_290",
     [] { return one("%.1f%%", stat(&C_DATA_MANAGER::getCRTP_DEF)); }},
    {"main_ab_crtdmg_def.png", "TEXT_MAIN_287", "TEXT_MAIN_291",
     [] { return one("%.1f%%", stat(&C_DATA_MANAGER::getCrtDmg_DEF)); }},
};
// Follows the table, so a new entry needs no count changed, but it pushes the gauges down by one
// kRowStep.
constexpr int kAbilityRows = static_cast<int>(sizeof kAbility / sizeof kAbility[0]);
constexpr float kRowStep = 12;
}  // namespace

std::string PopupRune::detailStatText(int row, double value) {
    // The row indexes the detail table directly, so one outside it gives an empty text.
    if (row < 0 || row >= C_STAT_PANELS::kDetailRows) return {};
    return C_STAT_PANELS::valueText(C_STAT_PANELS::detailRows()[row], value);
}

// The limit itself still gets the wider scale: 10000000 gives 0.9, 10000001 gives 0.75.
float PopupRune::powerScale(double power) { return power > 10000000 ? 0.75f : 0.9f; }

void PopupRune::set1stStats() {
    const eng::Size win = getContentSize();
    m_stats.buildSmall(m_pScreenLayer, eng::Vec2(win.width / 2 - 102, win.height / 2 - 98), C_STAT_PANELS::summaryRows());
    // The button is fetched only after buildSmall, which builds the panel it belongs to.
    m_stats.getDetailButton()->setName("rune_stats_detail");
}

void PopupRune::set2ndStats() {
    m_stats.buildDetail(m_pScreenLayer, C_STAT_PANELS::detailRows());
    m_stats.getDetailPanel()->setName("rune_stats_panel");
}

void PopupRune::update1stStats() { m_stats.updateSmall(); }
void PopupRune::update2ndStats() { m_stats.updateDetail(); }

// Works nothing out: the store's stats must be up to date before this is called, as
// redrawAfterEquipChange ensures by running setStateAll first.
void PopupRune::setStat() {
    update1stStats();
    update2ndStats();
}

void PopupRune::setUiMiddle2() {
    // While the layer exists a further call does nothing, so the panel goes on showing the values
    // read when it was built.
    if (m_pAbilityLayer || !m_pBackground) return;
    m_pAbilityLayer = eng::Layer::create();
    m_pAbilityLayer->setScale(0.89f);
    m_pAbilityLayer->setName("rune_ability");
    m_pBackground->addChild(m_pAbilityLayer);
    const eng::Size bg = m_pBackground->getContentSize();
    eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("main_ab_bg.png");
    board->setPosition(bg.width / 2, bg.height / 2 + 116);
    m_pAbilityLayer->addChild(board);
    const eng::Size b = board->getContentSize();
    float y = b.height - 14;
    // On a board 220 high the first of the 15 rows is at 206 and the last at 206 - 14 * 12 = 38.
    // The loop leaves y one step lower, at 26.
    for (int row = 0; row < kAbilityRows; ++row, y -= kRowStep) abilityRow(board, row, y);

    eng::Sprite* gauges = eng::Sprite::createWithSpriteFrameName("main_gage_bg.png");
    // y is already one step past the last row, so the gauges are centred 12 + 8 = 20 below it.
    gauges->setPosition(b.width / 2, y - 8);
    board->addChild(gauges);
    const eng::Size g = gauges->getContentSize();
    const double hp = stat(&C_DATA_MANAGER::getHp), mp = stat(&C_DATA_MANAGER::getMp);
    // Back image, fill image, amount and height within the gauge board. On a board 40 high, HP
    // sits at 28 and MP at 12 below it.
    const std::tuple<const char*, const char*, double, float> bars[2] = {
        {"main_gage_hp_bg.png", "main_gage_hp.png", hp, g.height * 0.7f},
        {"main_gage_mp_bg.png", "main_gage_mp.png", mp, g.height * 0.3f}};
    for (const auto& [back, fill, amount, gy] : bars) {
        eng::Sprite* under = eng::Sprite::createWithSpriteFrameName(back);
        under->setPosition(g.width / 2, gy);
        gauges->addChild(under);
        // Filled from the left, always whole.
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName(fill);
        bar->setAnchorPoint(eng::Vec2(0, 0.5f));
        bar->setPosition(0, under->getContentSize().height / 2);
        under->addChild(bar);
        // The bars show no current value, so the maximum is printed on both sides: 1500 gives
        // "1500/1500".
        eng::Label* text = C_TOAST_PARTS::makeLabel(eng::stringFormat("%.0f/%.0f", amount, amount), 1, 0, 1);
        text->setPosition(under->getContentSize().width / 2, under->getContentSize().height / 2);
        under->addChild(text);
    }
}

void PopupRune::abilityRow(eng::Node* board, int row, float y) {
    const AbilityRow& r = kAbility[row];
    const eng::Size b = board->getContentSize();
    eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName(row == 4 ? "main_ab_long.png" : "main_ab_short.png");
    bar->setPosition(b.width / 2 + 10, y);
    board->addChild(bar);
    eng::Label* value = C_TOAST_PARTS::makeLabel(r.value(), 1, 0, 1);
    // Anchored at its right edge, so longer numbers grow to the left and stay 4 inside the bar's
    // end.
    value->setAnchorPoint(eng::Vec2(1, 0.5f));
    value->setPosition(bar->getContentSize().width - 4, bar->getContentSize().height / 2);
    // Only the width is scaled, which fits a long combat power into the short bar at the same text
    // height.
    if (row == 0) value->setScaleX(powerScale(stat(&C_DATA_MANAGER::getAttackPower)));
    bar->addChild(value);

    C_Button* name = C_Button::create("main_ab_state_bg.png", "", "", eng::ui::TextureResType::PLIST);
    name->setPosition(b.width / 2 - 60, y);
    eng::Label* caption = C_TOAST_PARTS::makeLabel(sdm()->getTextData(r.nameKey), 1, 0, 1);
    caption->setPosition(name->getContentSize().width / 2, name->getContentSize().height / 2);
    name->addChild(caption);
    board->addChild(name);
    const std::string help = r.helpKey;
    // The listeners hold their own copies of this lambda and its help key, so both outlast this
    // call. The popup is held as a bare pointer and must outlive the buttons.
    auto toast = [this, help] {
        const eng::Size win = getContentSize();
        sdm()->setSimplePopup(this, eng::Vec2(win.width / 2, win.height / 2 - 150), 200, 40, sdm()->getTextData(help), 1.0f,
                              8, 0);
    };
    if (!r.icon) {
        name->addTouchEventListener([toast](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::BEGAN) toast();
        });
        return;
    }
    // Name and icon share one spot and exactly one of them is visible, starting with the icon.
    name->setVisible(false);
    C_Button* icon = C_Button::create(r.icon, "", "", eng::ui::TextureResType::PLIST);
    icon->setPosition(b.width / 2 - 60, y);
    board->addChild(icon);
    // A touch on the icon shows the name in its place; a touch on the name brings the icon back.
    icon->addTouchEventListener([icon, name, toast](eng::Ref*, eng::ui::TouchEventType t) {
        // Acts on touch-down and only while the icon is visible, so a touch cannot flip the pair
        // from its hidden half.
        if (t != eng::ui::TouchEventType::BEGAN || !icon->isVisible()) return;
        icon->setVisible(false);
        name->setVisible(true);
        toast();
    });
    name->addTouchEventListener([icon, name, toast](eng::Ref*, eng::ui::TouchEventType t) {
        if (t != eng::ui::TouchEventType::BEGAN || !name->isVisible()) return;
        icon->setVisible(true);
        name->setVisible(false);
        // The help text appears on the way back too, so either touch explains the stat.
        toast();
    });
}
