/*
 * Builds the strip with the player's own standing from values held in the game-state store. A
 * caller first gets a blank strip from addStrip, then hands it to buildLevel, or to buildArena
 * with an Arena filled by one of the three arena readers. Both builders turn their values into a
 * table of Column entries, and addColumns lays these out and narrows the name last. Nothing is
 * kept between calls, so a strip shows the store as it stood when it was built.
 */
#include "screens/ranking/C_OWN_RANK_PANEL.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr float kW = 230, kH = 30;
const eng::Color3B kYellow(255, 255, 0);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kOrange(255, 127, 0);
const eng::Color3B kBlue(74, 180, 255);
const eng::Color3B kRed(255, 100, 100);
const eng::Color3B kPurple(180, 0, 255);

// One caption over one value, both centred on x, which counts from the strip's centre: -95 lands
// at 230 / 2 - 95 = 20. The tables below fill it by position, so a new field belongs at the end or
// every table must be changed.
struct Column {
    float x;
    const char* caption;
    eng::Color3B captionColour;
    std::string value;
    eng::Color3B valueColour;
    int valueSlot = 2;
    float valueScale = 0;  // 0: the slot's own
    bool squeezable = false;
};

// The caption stands at y 20 and the value at y 10 of the 30-high strip. The value is named after
// its caption's key, not the translated text, so a lookup by name works in every language.
eng::Label* addColumn(eng::Sprite* strip, const Column& c, bool squeeze) {
    const std::string caption = text(c.caption);
    eng::Label* head = addLabel(strip, caption, 1, {kW / 2 + c.x, kH / 2 + 5}, c.captionColour, false);
    head->setScaleX(C_OWN_RANK_PANEL::captionScale(caption, squeeze && c.squeezable));
    eng::Label* value = addLabel(strip, c.value, c.valueSlot, {kW / 2 + c.x, kH / 2 - 5}, c.valueColour);
    value->setName(std::string("value_") + c.caption);
    if (c.valueScale > 0) value->setScaleX(c.valueScale);
    return value;
}

// A name is as long as its player chose: narrowed about its column to the room between the
// strip's left end and the next column's value, it no longer runs over either.
void fitName(eng::Label* name, const eng::Label* next) {
    constexpr float kEdge = 1, kGap = 2;
    if (!name || !next) return;
    // The name is centred on its column, so the tighter side sets the half width for both. With
    // the name at 20 and a next value 30 wide centred at 45, the sides are 20 - 1 = 19 and 30 - 2
    // - 20 = 8, so the name gets 16.
    const float centre = name->getPositionX();
    const float nextLeft = next->getPositionX() - next->getContentSize().width * std::abs(next->getScaleX()) / 2;
    const float half = std::min(centre - kEdge, nextLeft - kGap - centre);
    // With no room left the name keeps its width, since a zero or negative width makes no sense as
    // a target.
    if (half > 0) fitWidth(name, 2 * half, name->getScaleX());
}

// The columns in order, the name's narrowed to the room its neighbour leaves.
template <size_t N>
void addColumns(eng::Sprite* strip, const Column (&columns)[N], bool squeeze) {
    eng::Label* values[N] = {};
    // Every value has to exist before the name is fitted, because the room depends on the
    // neighbour's real text width and scale. The tables must therefore start with the name,
    // followed by the column to its right.
    for (size_t i = 0; i < N; ++i) values[i] = addColumn(strip, columns[i], squeeze);
    if (N > 1) fitName(values[0], values[1]);
}
}  // namespace

// Subtracting 1 before the division keeps each multiple of 25 in the lower tier: 50 gives 49 / 25
// + 1 = 2, and 51 gives 3. Zero and negative levels fall into tier 1.
int C_OWN_RANK_PANEL::levelTier(int level) {
    if (level > 200) return 0;
    if (level <= 25) return 1;
    return (level - 1) / 25 + 1;
}

// Returns null when the picture can't be made, which both builders accept and ignore. Without a
// parent the strip is still returned, and attaching it is left to the caller.
eng::Sprite* C_OWN_RANK_PANEL::addStrip(eng::Node* parent, const eng::Vec2& pos) {
    eng::Sprite* s = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, kW, kH));
    if (!s) return nullptr;
    s->setOpacity(100);
    s->setPosition(pos);
    if (parent) parent->addChild(s, INT_MAX);
    return s;
}

float C_OWN_RANK_PANEL::captionScale(const std::string& caption, bool squeeze) {
    const float slot = C_DATA_MANAGER::init()->getFontScaleX()[1];
    // The length is counted in bytes, not characters, so in UTF-8 four characters of three bytes
    // each (12 bytes) already count as long.
    return squeeze && caption.size() >= 10 ? slot - 0.15f : slot;
}

void C_OWN_RANK_PANEL::buildLevel(eng::Sprite* strip) {
    if (!strip) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int hero = dm->getCharacterType();
    const int level = dm->getLevel(hero);
    const std::string name = dm->getUserName();
    addLabel(strip, C_TEXT_FORMAT::format(text("TEXT_POP_RANKING_15"), {name}), 2, {kW / 2, kH})->setName("title");
    // Only the tier names its own slot, 3; the other values use the default 2. No column here is
    // squeezable, which is why addColumns gets false.
    const Column columns[] = {
            {-95, "TEXT_POP_RANKING_22", eng::Color3B::WHITE, name, eng::Color3B::WHITE},
            {-65, "TEXT_POP_RANKING_16", eng::Color3B::WHITE, eng::stringFormat("%d", levelTier(level)), kYellow, 3},
            {-35, "TEXT_POP_RANKING_17", eng::Color3B::WHITE, eng::stringFormat("Lv.%d", level), eng::Color3B::WHITE},
            {10, "TEXT_POP_RANKING_18", kGreen, eng::stringFormat("%.0f", dm->getTotalExp(hero)), kGreen},
            {55, "TEXT_POP_RANKING_19", kOrange, eng::stringFormat("%d", dm->getMyLvRank()), kOrange},
            {90, "TEXT_POP_RANKING_20", kOrange, eng::stringFormat("(%.2f%%)", static_cast<double>(dm->getMyLvRankRate())),
             kOrange},
    };
    addColumns(strip, columns, false);
}

// Of the three arena readers this alone asks for narrowed captions; the other two leave the flag
// at its default, false.
C_OWN_RANK_PANEL::Arena C_OWN_RANK_PANEL::rankedArena() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Arena a;
    a.title = text("TEXT_POP_RANKING_21");
    a.win = dm->getPvpWin();
    a.lose = dm->getPvpLose();
    a.winRate = dm->getPvpWinRate();
    a.rankPoint = dm->getPvpRankPoint();
    a.sucWinMax = dm->getPvpSucWinMax();
    a.myRank = dm->getPvpMyRank();
    a.myRankRate = dm->getPvpMyRankRate();
    a.squeezeLongCaptions = true;
    return a;
}

C_OWN_RANK_PANEL::Arena C_OWN_RANK_PANEL::endlessArena() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Arena a;
    a.title = text("TEXT_MAIN_316");
    a.win = dm->getPvpInfinityWin();
    a.lose = dm->getPvpInfinityLose();
    a.winRate = dm->getPvpInfinityWinRate();
    a.rankPoint = dm->getPvpInfinityRankPoint();
    a.sucWinMax = dm->getPvpInfinitySucWinMax();
    a.myRank = dm->getPvpInfinityMyRank();
    a.myRankRate = dm->getPvpInfinityMyRankRate();
    return a;
}

C_OWN_RANK_PANEL::Arena C_OWN_RANK_PANEL::mirrorArena() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Arena a;
    a.title = text("TEXT_MAIN_317");
    a.win = dm->getPvpMirrorWin();
    a.lose = dm->getPvpMirrorLose();
    a.winRate = dm->getPvpMirrorWinRate();
    a.rankPoint = dm->getPvpMirrorRankPoint();
    a.sucWinMax = dm->getPvpMirrorSucWinMax();
    a.myRank = dm->getPvpMirrorMyRank();
    a.myRankRate = dm->getPvpMirrorMyRankRate();
    return a;
}

void C_OWN_RANK_PANEL::buildArena(eng::Sprite* strip, const Arena& a) {
    if (!strip) return;
    addLabel(strip, a.title, 2, {kW / 2, kH})->setName("title");
    // A column that sets squeezable must also spell out the slot and scale before it, where scale
    // 0 means the slot's own. Both percentages are drawn at 0.75 to fit beside their neighbours.
    // The rates are printed as stored, with no multiplication by 100, so 52.5 shows as "(52.5%)".
    const Column columns[] = {
            {-95, "TEXT_POP_RANKING_22", eng::Color3B::WHITE, C_DATA_MANAGER::init()->getUserName(), eng::Color3B::WHITE},
            {-70, "TEXT_POP_RANKING_23", kBlue, eng::stringFormat("%d", a.win), kBlue},
            {-50, "TEXT_POP_RANKING_24", kRed, eng::stringFormat("%d", a.lose), kRed},
            {-30, "TEXT_POP_RANKING_25", kOrange, eng::stringFormat("(%.1f%%)", static_cast<double>(a.winRate)), kOrange, 2,
             0.75f},
            {0, "TEXT_POP_RANKING_26", kBlue, eng::stringFormat("%d", a.rankPoint), kBlue},
            {30, "TEXT_POP_RANKING_28", kPurple, eng::stringFormat("%d", a.sucWinMax), kPurple, 2, 0, true},
            {60, "TEXT_POP_RANKING_29", kOrange, eng::stringFormat("%d", a.myRank), kOrange, 2, 0, true},
            {95, "TEXT_POP_RANKING_30", kOrange, eng::stringFormat("(%.2f%%)", static_cast<double>(a.myRankRate)), kOrange,
             2, 0.75f, true},
    };
    addColumns(strip, columns, a.squeezeLongCaptions);
}
