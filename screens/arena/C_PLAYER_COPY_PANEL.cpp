/*
 * Draws another player's stored data, the JSON in m_copy, as figures, boards and labels on a host
 * node. A Layout supplies the offsets, scales and switches, so the same methods serve screens of
 * different shape. setHost or setScrollHost has to come first, because the drawing methods place
 * their parts from the host's centre and draw nothing without a host. initOneAndOnePVP makes the
 * board that setEquipment fills, and setUiMiddle2 makes the labels that setStat fills. Fields that
 * are missing or of the wrong type read as 0 or as empty text.
 */
#include "screens/arena/C_PLAYER_COPY_PANEL.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/ranking/C_RANK_READ.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

using namespace C_SCREEN_PARTS;

namespace {

// The same index goes to addLabel and into the font scale table, so the narrowing in setRecord
// starts from the scale of the font its heads use.
constexpr int kSlot = 2;
// Room kept above and below the blocks of a scrolled host.
constexpr float kScrollMargin = 4;
// Compared with a strict "greater than": a viewer at exactly 10000000 still gets the wider figure.
constexpr double kNarrowPowerAbove = 10000000;
// The record box's height, and the room kept between its foot and the figures under it (their
// idle poses rise a little as they breathe).
constexpr float kRecordHeight = 30;
constexpr float kUnderRecord = 3;
// Width of the box a costume is fitted into. The backdrop and the record box write the same 220 as
// a plain number, so a change here has to be made there too.
constexpr float kBackdropWidth = 220;

// A cell's number is its row in kCells. The constants below, percentKey and statText all go by
// that number, so moving a row means changing them as well, or a value appears under another
// stat's icon.
struct StatCell {
    float dx, dy;
    // Picks the wide background; the attack cell needs it because it prints two numbers.
    bool longCell;
    const char* icon;  // null: the combat power, whose name always shows
    const char* nameKey;
    const char* descriptionKey;
};

// Four rows on the board, offsets from its centre.
const StatCell kCells[C_PLAYER_COPY_PANEL::kStatCells] = {
    {-88, 25, false, nullptr, "TEXT_MAIN_288", "TEXT_MAIN_292"},
    {-30, 25, false, "main_ab_weight.png", "TEXT_MAIN_22", "TEXT_MAIN_33"},
    {34, 25, false, "main_ab_accuracy.png", "TEXT_MAIN_20", "TEXT_MAIN_31"},
    {92, 25, false, "main_ab_evasion.png", "TEXT_MAIN_21", "TEXT_MAIN_32"},
    {-59, 8, true, "main_ab_atk.png", "TEXT_MAIN_19", "TEXT_MAIN_30"},
    {34, 8, false, "main_ab_magic.png", "TEXT_MAIN_24", "TEXT_MAIN_35"},
    {92, 8, false, "main_ab_resistance.png", "TEXT_MAIN_25", "TEXT_MAIN_36"},
    {-88, -9, false, "main_ab_death.png", "TEXT_MAIN_23", "TEXT_MAIN_34"},
    {-30, -9, false, "main_ab_die_def.png", "TEXT_MAIN_285", "TEXT_MAIN_289"},
    {34, -9, false, "main_ab_critical.png", "TEXT_MAIN_28", "TEXT_MAIN_39"},
    {92, -9, false, "main_ab_critical_damage.png", "TEXT_MAIN_29", "TEXT_MAIN_40"},
    {-88, -26, false, "main_ab_penetration.png", "TEXT_MAIN_27", "TEXT_MAIN_38"},
    {-30, -26, false, "main_ab_def.png", "TEXT_MAIN_26", "TEXT_MAIN_37"},
    {34, -26, false, "main_ab_crt_def.png", "TEXT_MAIN_286", "TEXT_MAIN_290"},
    {92, -26, false, "main_ab_crtdmg_def.png", "TEXT_MAIN_287", "TEXT_MAIN_291"},
};
// Row numbers in kCells counted from 0, so the fourth row is 3.
constexpr int kEvasionCell = 3;
constexpr int kAttackCell = 4;

// The copy keys of the cells that print one value with one decimal and a per cent sign, and the
// stat kind each holds (for how its figure reads).
struct PercentCell {
    // Null marks a cell that is not a percentage, and statText tests for it.
    const char* key;
    int kind;
};
// Cells that statText formats itself, such as 1, 4 and 5, have no case here and get the null key,
// as does a number outside the board.
PercentCell percentKey(int cell) {
    switch (cell) {
        case 2: return {"acc", NAMEINFO::ACC};
        case 3: return {"dod", NAMEINFO::DOD};
        case 6: return {"def_magic", NAMEINFO::DEF_MAGIC};
        case 7: return {"die", NAMEINFO::DIE};
        case 8: return {"die_def", NAMEINFO::DIE_DEF};
        case 9: return {"crt", NAMEINFO::CRT};
        case 10: return {"crt_dmg", NAMEINFO::CRT_DMG};
        case 11: return {"pen", NAMEINFO::PEN};
        case 12: return {"def", NAMEINFO::DEF};
        case 13: return {"crt_def", NAMEINFO::CRT_DEF};
        case 14: return {"crt_dmg_def", NAMEINFO::CRT_DMG_DEF};
        default: return {nullptr, NAMEINFO::E_ITEM_STAT_NONE};
    }
}

// Null, text, arrays and objects count as 0. The separate test for booleans makes true read as 0
// and not as 1.
double numberOf(const Json::Value& v) { return v.isNumeric() && !v.isBool() ? v.asDouble() : 0; }

C_Button* plain(const char* frame) { return C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST); }

}  // namespace

// Values not set here keep the defaults of Layout. With recordBox off, setUiMiddle2 skips the
// record row, and costume and pets are not held below it.
C_PLAYER_COPY_PANEL::Layout C_PLAYER_COPY_PANEL::guildMemberLayout() {
    Layout l;
    l.potionY = -75;
    l.skillY = -75;
    l.petScale = 0.11f;
    l.firstPet = {30, 100};
    l.petStep = 30;
    l.statLayerScale = 0.9f;
    l.statBoard = {0, -170};
    l.barFrame = {0, -115};
    l.nameBar = {0, 145};
    l.nameLine = "%s / %s:%s";
    l.nameLineFontScale = true;
    l.guildLineOnHost = true;
    l.guildLine = {10, 170};
    l.recordBox = false;
    // From the guild line's mark down to the stat board's foot (the board at -170 in the stat
    // layer at 0.9).
    l.reachUp = 182;
    // The stat layer shrinks about the centre, so the board's middle lies at 0.9 * -170 = -153,
    // and 190 leaves 37 below it for the board's lower half.
    l.reachDown = 190;
    return l;
}

// Unlike the guild member layout this one hides the guild line and gives the record row a place at
// 155, which also sets the ceiling for the figures.
C_PLAYER_COPY_PANEL::Layout C_PLAYER_COPY_PANEL::searchLayout() {
    Layout l;
    l.potionY = 30;
    l.skillY = 30;
    l.firstPet = {35, 120};
    l.statBoard = {0, -46};
    l.nameBar = {0, 175};
    l.nameLine = "%s / %s:%s";
    l.guildLineShown = false;
    l.smallCostume = {0, 15};
    l.costume = {0, 25};
    l.equipmentBoard = {0, -116};
    l.boardTitle = "TEXT_POP_PVP_2";
    l.record = {0, 155};
    l.narrowLongRecordHeads = false;
    // The name bar's middle is at 175, so this leaves 10 above it; likewise 156 leaves 40 below
    // the middle of the equipment board at -116.
    l.reachUp = 185;
    l.reachDown = 156;
    // The name bar, the record, the costume and the potion and skill row show whole at rest:
    // the view's foot falls between those badges (and the smaller costumes' line at 15) and the
    // HP and MP bar frame.
    l.restFoot = 14.2f;
    return l;
}

// Offsets count from the board's centre: five parts in the upper row at y 15 and three in the
// lower at -21. A part out of range gets a zero offset, which is the centre itself.
eng::Vec2 C_PLAYER_COPY_PANEL::equipmentOffset(int part) {
    static const eng::Vec2 kOffsets[kEquipParts] = {{-90.5f, 15}, {-54, 15}, {-17, 15}, {19, 15},
                                                    {55, 15},     {19, -21}, {55, -21}, {92, -21}};
    return part >= 0 && part < kEquipParts ? kOffsets[part] : eng::Vec2();
}

// Multiplying by 100 and dividing as float keeps the fraction: 1 win and 2 losses give 100 / 3 and
// print "(33.3%)". With no battles the division is skipped and the text is "(0.0%)".
std::string C_PLAYER_COPY_PANEL::winRateText(long long win, long long lose) {
    const float battles = static_cast<float>(win + lose);
    const float rate = battles > 0 ? static_cast<float>(win * 100) / battles : 0.0f;
    return eng::stringFormat("(%.1f%%)", static_cast<double>(rate));
}

// Must run before setEquipment, which needs the board made here. The backdrop is added before the
// costume because both have the default order, where the later child is drawn on top.
void C_PLAYER_COPY_PANEL::initOneAndOnePVP() {
    if (!m_pArea) return;
    if (eng::Sprite* black = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, 220, 170))) {
        black->setOpacity(200);
        // Centred at 90 and 170 high, the backdrop covers offsets 5 to 175.
        black->setPosition(at({0, 90}));
        black->setName("copy_backdrop");
        m_pArea->addChild(black);
    }
    const bool small = isSmallPaidCostume(m_copy);
    const float scale = small ? 0.13f : 0.15f;
    const eng::Vec2 stand = small ? m_layout.smallCostume : m_layout.costume;
    // A tall costume would reach into the record row over it: it stands on its own line, at most
    // its own scale, no higher than the row's foot.
    if (addCostume(scale, stand) && m_layout.recordBox) {
        // The fitting box starts at the feet and ends at the ceiling. In the search layout the
        // ceiling is 137 above the centre, so a costume standing at 25 has 112 of height and a
        // small one at 15 has 122.
        const eng::Vec2 floor = at(stand);
        fitFigure(m_pCostume, eng::Rect(floor.x - kBackdropWidth / 2, floor.y, kBackdropWidth, figureCeiling() - floor.y), scale);
    }
    // The orders counted down from INT_MAX set the stacking on the host: the name bar at 10 below
    // it is over this board at 20 below, which is over the record box at 30 below.
    m_pEquipmentBoard = addSprite(m_pArea, "equip_mounting_bg.png", at(m_layout.equipmentBoard), INT_MAX - 20);
    if (!m_pEquipmentBoard) return;
    m_pEquipmentBoard->setName("copy_equipment_board");
    const eng::Size b = m_pEquipmentBoard->getContentSize();
    addLabel(m_pEquipmentBoard, text(m_layout.boardTitle), kSlot, {b.width / 2, b.height - 9}, {166, 161, 139});
}

// The items come from C_ITEM_MGR and not from m_copy, so they have to be there before this call.
// The old ones are removed ahead of the early return, which means they go even when there is no
// board to fill.
void C_PLAYER_COPY_PANEL::setEquipment(eng::Node* owner) {
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    inv->removePvpItemAll();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!items || !m_pEquipmentBoard) return;
    const eng::Size b = m_pEquipmentBoard->getContentSize();
    for (int part = 0; part < kEquipParts; ++part) {
        // The loop index serves as item type and as place on the board, so the order of
        // E_ITEM_TYPE and that of the offsets must agree.
        C_ITEM* item = items->getPvpItem(static_cast<ITEM::E_ITEM_TYPE>(part));
        // A part without an item leaves its place bare; the others do not move up, since the
        // offset goes by part number.
        if (!item) continue;
        C_Inventory_Slot* cell = inv->createPvpItemSlot(item, owner);
        if (!cell) continue;
        cell->setName(eng::stringFormat("copy_item_%d", part));
        m_pEquipmentBoard->addChild(cell);
        cell->setPopupType(4);
        cell->setScale(0.8f);
        const eng::Vec2 o = equipmentOffset(part);
        cell->setPosition({b.width / 2 + o.x, b.height / 2 + o.y});
    }
}

// Called at the end of setUiMiddle2 when the layout has a record box. Heads and values are
// children of the box and move with it.
void C_PLAYER_COPY_PANEL::setRecord() {
    if (!m_pArea) return;
    m_pRecordBox = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, 220, kRecordHeight));
    if (!m_pRecordBox) return;
    m_pRecordBox->setColor({166, 166, 166});
    m_pRecordBox->setOpacity(100);
    m_pRecordBox->setPosition(at(m_layout.record));
    m_pRecordBox->setName("copy_record");
    m_pArea->addChild(m_pRecordBox, INT_MAX - 30);
    const eng::Size r = m_pRecordBox->getContentSize();
    const long long win = C_RANK_READ::whole(m_copy, "win"), lose = C_RANK_READ::whole(m_copy, "lose");
    // x counts from the middle of the box. The column's index matters too: the head narrowing
    // below applies from index 4 on.
    struct Column {
        float x;
        const char* head;
        std::string value;
        eng::Color3B colour;
    };
    const Column columns[6] = {
        {-85, "TEXT_POP_PVP_20", eng::stringFormat("%lld", win), {74, 180, 255}},
        {-55, "TEXT_POP_PVP_21", eng::stringFormat("%lld", lose), {255, 100, 100}},
        {-25, "TEXT_POP_PVP_22", winRateText(win, lose), {255, 127, 0}},
        {15, "TEXT_POP_PVP_23", eng::stringFormat("%lld", C_RANK_READ::whole(m_copy, "rank_point")), {74, 180, 255}},
        {55, "TEXT_POP_PVP_24", eng::stringFormat("%lld", C_RANK_READ::whole(m_copy, "suc_win")), {180, 0, 255}},
        {85, "TEXT_POP_PVP_25", eng::stringFormat("%lld", C_RANK_READ::whole(m_copy, "suc_win_max")), {180, 0, 255}},
    };
    const float scale = C_DATA_MANAGER::init()->getFontScaleX()[kSlot];
    for (int c = 0; c < 6; ++c) {
        const std::string head = text(columns[c].head);
        m_pRecordHead[c] = addLabel(m_pRecordBox, head, kSlot, {r.width / 2 + columns[c].x, r.height / 2 + 5}, columns[c].colour);
        // size() counts bytes, not letters, so a head in a multi-byte script gets here sooner:
        // four letters of three bytes make 12. Subtracting 0.2 turns a font scale of 1 into 0.8.
        if (c >= 4 && m_layout.narrowLongRecordHeads && head.size() >= 10) m_pRecordHead[c]->setScaleX(scale - 0.2f);
        m_pRecordValue[c] = addLabel(m_pRecordBox, columns[c].value, kSlot, {r.width / 2 + columns[c].x, r.height / 2 - 3},
                                     columns[c].colour);
        m_pRecordValue[c]->setName(eng::stringFormat("record_%d", c));
    }
}

// Only notes where to draw; nothing is built yet. boxLayer is the node that description boxes open
// on, and it may be null, in which case touches show no box.
void C_PLAYER_COPY_PANEL::setHost(eng::Node* area, eng::Node* boxLayer, const Layout& layout) {
    m_pArea = area;
    m_pBoxLayer = boxLayer;
    m_layout = layout;
}

// Makes a host inside the list, sizes the scrolled area to the layout's reach and shrinks both
// when restFoot asks for it. The caller gets the host back, or null without a list.
eng::Node* C_PLAYER_COPY_PANEL::setScrollHost(eng::ui::ScrollView* list, eng::Node* boxLayer, const Layout& layout) {
    if (!list) {
        // The box layer and layout are still stored, while the null host makes the later drawing
        // calls return early.
        setHost(nullptr, boxLayer, layout);
        return nullptr;
    }
    const eng::Size view = list->getContentSize();
    const float below = layout.reachDown + kScrollMargin, above = layout.reachUp + kScrollMargin;
    float scale = 1;
    // Shrinks the panel until everything from its top down to restFoot fits the view. In the
    // search layout above is 185 + 4 = 189 and 189 - 14.2 = 174.8, so a view 150 high gives about
    // 0.86. The min keeps a tall view from enlarging it, and testing above against restFoot first
    // keeps the divisor positive.
    if (layout.restFoot && above > *layout.restFoot) scale = std::min(1.0f, view.height / (above - *layout.restFoot));
    list->setInnerContainerSize({view.width, scale * (below + above)});
    // The host's centre is the panel's: its lower half holds the board, the rest rises above it.
    eng::Node* area = eng::Node::create();
    area->setName("copy_area");
    // With the search layout below is 160, so the host is 320 high with its centre at 160, while
    // the content reaches 189 above that centre. The scrolled area is therefore 349 high before
    // scaling, more than the host's own size.
    area->setContentSize({view.width, 2 * below});
    area->setScale(scale);
    // The host shrinks towards its lower left corner, so it is moved right by half the lost width:
    // at 300 wide and scale 0.8 that is 30.
    area->setPosition(view.width * (1 - scale) / 2, 0);
    list->addChild(area);
    // Comes after the inner size is set, because the top position depends on that size.
    list->jumpToTop();
    setHost(area, boxLayer, layout);
    return area;
}

// The object test comes first because JsonCpp does not allow a lookup by key on a text or a
// number. A missing key gives null, which reads as 0.
double C_PLAYER_COPY_PANEL::number(const char* key) const { return m_copy.isObject() ? numberOf(m_copy[key]) : 0; }

// A list shorter than the panel's row reads as 0 past its end. The index must not be negative; the
// callers here count from 0.
double C_PLAYER_COPY_PANEL::element(const char* key, int i) const {
    if (!m_copy.isObject() || !m_copy[key].isArray() || i >= static_cast<int>(m_copy[key].size())) return 0;
    return numberOf(m_copy[key][i]);
}

// Converting a double outside the range of int is undefined in C++, so it is clamped before the
// cast: 3.9 becomes 3 and 1e12 becomes INT_MAX.
int C_PLAYER_COPY_PANEL::integer(const char* key) const {
    const double v = number(key);
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A number stored under the key gives empty text, not its digits.
std::string C_PLAYER_COPY_PANEL::textOf(const char* key) const {
    return m_copy.isObject() && m_copy[key].isString() ? m_copy[key].asString() : "";
}

// The highest point a figure may reach, in host coordinates. With the record at 155 it lies 155 -
// 15 - 3 = 137 above the host's centre. Callers check recordBox first, as the value means nothing
// without that row.
float C_PLAYER_COPY_PANEL::figureCeiling() const { return at(m_layout.record).y - kRecordHeight / 2 - kUnderRecord; }

// Turns an offset from the panel's centre into a host position: on a host of 300 by 320, {0, -116}
// becomes {150, 44}.
eng::Vec2 C_PLAYER_COPY_PANEL::at(const eng::Vec2& offset) const {
    const eng::Size s = m_pArea ? m_pArea->getContentSize() : eng::Size();
    return {s.width / 2 + offset.x, s.height / 2 + offset.y};
}

// Gives the skeleton data file first and the atlas second, the order createWithFiles takes them
// in.
std::pair<std::string, std::string> C_PLAYER_COPY_PANEL::costumeFiles(const Json::Value& copy) {
    const auto read = [&](const char* key) {
        return copy.isObject() && copy[key].isNumeric() && !copy[key].isBool() ? copy[key].asInt() : 0;
    };
    const char* table = read("costume_payment") != 0 ? "pay_costume_info" : "costume_info";
    // The copy counts costumes from 0 and the table rows from 1, so type 0 reads row 1. A missing
    // type also reads as 0.
    const int row = read("costume_type") + 1;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Each read is copied before the next: the table hands out its own buffer.
    std::string data = dm->getXmlGameData(table, row, 11);
    std::string atlas = dm->getXmlGameData(table, row, 12);
    return {data, atlas};
}

// The types 2 and 3 count as small in the paid table alone; the same numbers with costume_payment
// at 0 are other costumes.
bool C_PLAYER_COPY_PANEL::isSmallPaidCostume(const Json::Value& copy) {
    if (!copy.isObject() || numberOf(copy["costume_payment"]) == 0) return false;
    const double t = numberOf(copy["costume_type"]);
    return t == 2 || t == 3;
}

eng::SkeletonNode* C_PLAYER_COPY_PANEL::addCostume(float scale, const eng::Vec2& offset) {
    if (!m_pArea) return nullptr;
    const auto files = costumeFiles(m_copy);
    // The member is overwritten even when loading fails, so afterwards it holds this costume or
    // null.
    m_pCostume = eng::SkeletonNode::createWithFiles(files.first, files.second, 1.0f);
    if (!m_pCostume) return nullptr;
    m_pCostume->setName("copy_costume");
    m_pCostume->setAnimation(1, "idle", true);
    m_pCostume->setTimeScale(0.8f);
    m_pCostume->setScale(scale);
    // Mirrors the figure. It has to follow setScale, which sets both axes and would undo the
    // mirroring.
    m_pCostume->setScaleX(-scale);
    m_pCostume->setPosition(at(offset));
    m_pArea->addChild(m_pCostume);
    return m_pCostume;
}

// Icons are placed by index, at x -100, -85, -70 and so on, so one that fails to load leaves a gap
// and does not shift the rest.
void C_PLAYER_COPY_PANEL::setPotion() {
    if (!m_pArea) return;
    for (int i = 0; i < kPotions; ++i) {
        eng::Sprite* icon = addSprite(m_pArea, eng::stringFormat("button_%02d.png", i), at({-100 + 15.0f * i, m_layout.potionY}));
        if (!icon) continue;
        icon->setName(eng::stringFormat("copy_potion_%d", i));
        icon->setScale(0.4f);
        m_pPotion[i] = icon;
        const eng::Size s = icon->getContentSize();
        m_pPotionLevel[i] = addLabel(icon, eng::stringFormat("Lv.%d", static_cast<int>(element("potion_level", i))), kSlot,
                                     {s.width / 2, s.height / 2});
        // Labels are children of the icon and shrink with it: 20 down at scale 0.4 is 8 on the
        // host.
        m_pPotionCount[i] = addLabel(icon, eng::stringFormat("x%d", static_cast<int>(element("potion_ea", i))), kSlot,
                                     {s.width / 2, s.height / 2 - 20});
    }
}

void C_PLAYER_COPY_PANEL::setSkill() {
    if (!m_pArea) return;
    for (int i = 0; i < kSkills; ++i) {
        // Stored skills count from 0 and the pictures from 1: a stored 4 shows skill_005.png. An
        // absent entry reads as 0 and so shows skill_001.png.
        const int number = static_cast<int>(element("select_skill", i)) + 1;
        eng::Sprite* icon = addSprite(m_pArea, eng::stringFormat("skill_%03d.png", number), at({40 + 25.0f * i, m_layout.skillY}));
        if (!icon) continue;
        icon->setName(eng::stringFormat("copy_skill_%d", i));
        icon->setScale(0.5f);
        m_pSkill[i] = icon;
        const eng::Size s = icon->getContentSize();
        m_pSkillLevel[i] = addLabel(icon, eng::stringFormat("Lv.%d", static_cast<int>(element("select_skill_level", i))), kSlot,
                                    {s.width / 2, s.height / 2});
    }
}

// A count of zero or less draws no pets, as the loop then never runs.
void C_PLAYER_COPY_PANEL::setPet() {
    if (!m_pArea) return;
    // The host has room for five figures; a copy asking for more shows the first five.
    const int n = std::min(integer("select_pet_count"), kPetRoom);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (int i = 0; i < n; ++i) {
        const int row = static_cast<int>(element("pet_type", i)) + 1;
        // Copied into a string at once for the reason given in costumeFiles: the next read may
        // reuse the table's buffer.
        const std::string data = dm->getXmlGameData("pet", row, 10);
        const std::string atlas = dm->getXmlGameData("pet", row, 11);
        eng::SkeletonNode* pet = eng::SkeletonNode::createWithFiles(data, atlas, 1.0f);
        if (!pet) continue;
        pet->setName(eng::stringFormat("copy_pet_%d", i));
        pet->setAnimation(0, "idle", true);
        pet->setTimeScale(2.0f);
        pet->setScale(m_layout.petScale);
        pet->setScaleX(-m_layout.petScale);
        pet->setPosition(at({m_layout.firstPet.x + m_layout.petStep * i, m_layout.firstPet.y}));
        // A pet whose head would reach into the record row stands lower, at its own size.
        const float top = pet->getPositionY() + pet->getScaleY() * pet->getPoseBounds().getMaxY();
        // The pose's top is measured at the pet's own scale, taken from Y because X is negative.
        // In the search layout a pet at 120 that rises 30 has its top at 150, which is 13 over the
        // ceiling of 137, so it moves down to 107.
        if (m_layout.recordBox && top > figureCeiling()) pet->setPositionY(pet->getPositionY() - (top - figureCeiling()));
        m_pArea->addChild(pet);
        // Pets that failed to load are not in the list, so a list index can differ from the number
        // in the node's name.
        m_pets.push_back(pet);
    }
}

// Builds the stat board, the HP and MP bars, the name bar, the guild line and the record, in that
// order. It also stores the shown player's name, which the arena entry reads later.
void C_PLAYER_COPY_PANEL::setUiMiddle2() {
    if (!m_pArea) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pStatLayer = eng::Layer::create();
    m_pStatLayer->setName("copy_stat_layer");
    m_pStatLayer->setScale(m_layout.statLayerScale);
    // A window-sized layer scales about the window's centre; on a host of any other size that
    // would pull the board off the panel's middle.
    m_pStatLayer->setContentSize(m_pArea->getContentSize());
    m_pArea->addChild(m_pStatLayer);

    m_pStatBoard = addSprite(m_pStatLayer, "main_ab_bg.png", at(m_layout.statBoard));
    if (m_pStatBoard) {
        m_pStatBoard->setName("copy_stat_board");
        const eng::Size b = m_pStatBoard->getContentSize();
        const double own = dm->getAttackPower(dm->getCharacterType());
        // Each cell gets a background with a name plate and an icon on the same spot, of which one
        // shows at a time, and an empty value label for setStat.
        for (int c = 0; c < kStatCells; ++c) {
            const StatCell& cell = kCells[c];
            eng::Sprite* back = addSprite(m_pStatBoard, cell.longCell ? "main_ab_long.png" : "main_ab_short.png",
                                          {b.width / 2 + cell.dx, b.height / 2 + cell.dy});
            if (!back) continue;
            back->setName(eng::stringFormat("copy_stat_%d", c));
            const eng::Size s = back->getContentSize();
            C_Button* name = plain("main_ab_state_bg.png");
            if (name) {
                name->setName("stat_name");
                name->setScale(0.8f);
                name->setPosition({8, s.height / 2});
                const eng::Size ns = name->getContentSize();
                // The last argument turns font scaling on, as nameLineFontScale does for the name
                // line. The evasion cell is the exception both times: its name goes without
                // scaling and its value with it.
                addLabel(name, text(cell.nameKey), kSlot, {ns.width / 2, ns.height / 2}, eng::Color3B::WHITE, true, c != kEvasionCell);
                back->addChild(name);
                m_pStatName[c] = name;
            }
            if (cell.icon) {
                C_Button* icon = plain(cell.icon);
                if (icon) {
                    icon->setName("stat_icon");
                    icon->setScale(0.8f);
                    icon->setPosition({8, s.height / 2});
                    back->addChild(icon);
                    m_pStatIcon[c] = icon;
                    // The cell number is captured by value because the loop variable changes. The
                    // panel is captured as a pointer, so it has to outlive its buttons. BEGAN
                    // makes the cell react as the finger lands, not on release.
                    icon->addTouchEventListener([this, c](eng::Ref*, eng::ui::TouchEventType t) {
                        if (t == eng::ui::TouchEventType::BEGAN) touchStatIcon(c);
                    });
                }
                if (name) {
                    // Cells with an icon start with the icon showing. The combat power has none,
                    // so its name stays visible and a touch on it just opens the description.
                    name->setVisible(false);
                    name->addTouchEventListener([this, c](eng::Ref*, eng::ui::TouchEventType t) {
                        if (t == eng::ui::TouchEventType::BEGAN) touchStatName(c);
                    });
                }
            } else if (name) {
                name->addTouchEventListener([this, c](eng::Ref*, eng::ui::TouchEventType t) {
                    if (t == eng::ui::TouchEventType::BEGAN) showDescription(c);
                });
            }
            eng::Label* value = addLabel(back, "", kSlot, {}, eng::Color3B::WHITE, true, c == kEvasionCell);
            value->setName("stat_value");
            if (c == kPowerCell) {
                value->setPosition({s.width / 2 + 5, s.height / 2 - 1});
                // Narrowed by the viewer's own strength, not the copy's.
                value->setScaleX(own > kNarrowPowerAbove ? 0.75f : 0.9f);
            } else if (c == kAttackCell) {
                value->setPosition({s.width / 2 + 8, s.height / 2 - 1});
            } else {
                // Anchored at its right edge, the figure grows to the left: 5.0% and 100.0% both
                // end 20 to the right of the cell's middle.
                value->setAnchorPoint({1, 0.5f});
                value->setPosition({s.width / 2 + 20, s.height / 2 - 1});
            }
            m_pStatValue[c] = value;
        }
    }

    m_pBarFrame = addSprite(m_pStatLayer, "main_gage_bg.png", at(m_layout.barFrame));
    if (m_pBarFrame) {
        m_pBarFrame->setName("copy_bar_frame");
        const eng::Size g = m_pBarFrame->getContentSize();
        const char* wells[2] = {"main_gage_hp_bg.png", "main_gage_mp_bg.png"};
        const char* bars[2] = {"main_gage_hp.png", "main_gage_mp.png"};
        for (int k = 0; k < 2; ++k) {
            // k is 0 for HP on the left and 1 for MP on the right; each choice by k in this loop
            // mirrors the second side.
            eng::Sprite* well = addSprite(m_pBarFrame, wells[k], {g.width / 2 + (k == 0 ? -70.0f : 70.0f), g.height / 2});
            if (!well) continue;
            const eng::Size w = well->getContentSize();
            eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName(bars[k]));
            bar->setType(eng::ProgressTimer::Type::BAR);
            // The midpoint is the edge that stays fixed: the left one for HP, the right one for
            // MP. With a change rate of {1, 0} a lower percentage would shorten the bar in width
            // and leave its height.
            bar->setMidpoint({k == 0 ? 0.0f : 1.0f, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(100);
            bar->setPosition({w.width / 2, w.height / 2});
            well->addChild(bar);
            eng::Label* label = addLabel(well, "", kSlot, {}, eng::Color3B::WHITE, false);
            label->setAnchorPoint({k == 0 ? 0.0f : 1.0f, 0.5f});
            label->setPosition({k == 0 ? 14 : w.width - 14, w.height / 2 - 1});
            (k == 0 ? m_pHpBar : m_pMpBar) = bar;
            (k == 0 ? m_pHpLabel : m_pMpLabel) = label;
            label->setName(k == 0 ? "copy_hp_label" : "copy_mp_label");
        }
        // The portrait: background, the figure facing left, the decor with the level.
        addSprite(m_pBarFrame, "equip_character_bg.png", {g.width / 2, g.height / 2});
        if (eng::Sprite* figure = addSprite(m_pBarFrame, "transform_000.png", {g.width / 2, g.height / 2})) {
            figure->setOpacity(255);
            figure->setScaleX(-1);
        }
        if (eng::Sprite* decor = addSprite(m_pBarFrame, "equip_character_decor.png", {g.width / 2, g.height / 2})) {
            const eng::Size d = decor->getContentSize();
            m_pLevelLabel = addLabel(decor, eng::stringFormat("Lv.%d", integer("user_level")), kSlot, {d.width / 2, d.height / 2 - 17},
                                     {0, 240, 255});
            m_pLevelLabel->setName("copy_level_label");
        }
    }
    // Has to come after the value, HP and MP labels are made, because setStat skips the ones that
    // are null.
    setStat();

    const std::string name = textOf("user_name");
    m_pNameBar = addSprite(m_pArea, "pvp_desc_bar.png", at(m_layout.nameBar), INT_MAX - 10);
    if (m_pNameBar) {
        m_pNameBar->setName("copy_name_bar");
        const eng::Size nb = m_pNameBar->getContentSize();
        // The layout's nameLine is a printf format that receives three strings: the player's name,
        // a caption and the combat power. A new layout must give it three %s in that order.
        m_pNameLine = addLabel(m_pNameBar,
                               eng::stringFormat(m_layout.nameLine, name.c_str(), text("TEXT_POP_PVP_26").c_str(),
                                                 formatAmount(number("attack_power_now")).c_str()),
                               kSlot, {nb.width / 2, nb.height / 2}, eng::Color3B::WHITE, true, m_layout.nameLineFontScale);
        m_pNameLine->setName("copy_name_line");
        if (!m_layout.nameLineFontScale) m_pNameLine->setScaleX(1);
    }
    // Runs in either layout and even without a name bar. C_COMPETITION_ENTRY::openArena reads this
    // name, and an empty one makes it ask for a new opponent.
    dm->setLatestPvpUserName(name.c_str());

    const int mark = integer("guild_mark_no");
    // A mark below 1 means no guild line; a copy without the field reads as 0 and ends up here
    // too.
    if (mark >= 1 && m_layout.guildLineShown) {
        const std::string guild = textOf("guild_name");
        eng::Node* parent = m_layout.guildLineOnHost ? m_pArea : static_cast<eng::Node*>(m_pNameBar);
        if (parent) {
            // The name bar can be null here only when the line goes on the host, since otherwise
            // it would be the parent tested above.
            const eng::Size nb = m_pNameBar ? m_pNameBar->getContentSize() : eng::Size();
            const eng::Vec2 pos = m_layout.guildLineOnHost ? at(m_layout.guildLine) : eng::Vec2(nb.width / 2 - 70, nb.height / 2);
            m_pGuildLabel = addLabel(parent, guild, kSlot, pos);
            m_pGuildLabel->setName("copy_guild_label");
            // Raised to the name bar's order, so that the line is not covered by the boards under
            // it.
            if (m_layout.guildLineOnHost) parent->reorderChild(m_pGuildLabel, INT_MAX - 10);
            const float lh = m_pGuildLabel->getContentSize().height;
            // A child of the guild label, set to the left of the label's start, so it follows the
            // name wherever that is placed.
            m_pGuildMark = addSprite(m_pGuildLabel, eng::stringFormat("guildmark_%03d.png", mark),
                                     m_layout.guildLineOnHost ? eng::Vec2(-15, lh / 2) : eng::Vec2(-7, lh / 2));
            if (m_pGuildMark) {
                m_pGuildMark->setName("copy_guild_mark");
                m_pGuildMark->setScale(m_layout.guildLineOnHost ? 1.0f : 0.5f);
            }
        }
    }
    if (m_layout.recordBox) setRecord();
}

// Cells that are not percentages are formatted here and the others through percentKey. A cell
// unknown to both gives empty text.
std::string C_PLAYER_COPY_PANEL::statText(int cell) const {
    switch (cell) {
        case kPowerCell: return formatAmount(number("attack_power_now"));
        case 1: return eng::stringFormat("%.0f", number("weight"));
        // An atk_min of 120 and an atk_max of 340 print as "S:120 / L:340".
        case kAttackCell: return eng::stringFormat("S:%.0f / L:%.0f", number("atk_min"), number("atk_max"));
        case 5: return eng::stringFormat("%.0f", number("atk_magic"));
        default: break;
    }
    const PercentCell c = percentKey(cell);
    return c.key ? C_STAT_FIGURE::text(c.kind, number(c.key), "%.1f%%") : "";
}

const char* C_PLAYER_COPY_PANEL::statDescription(int cell) const {
    return cell >= 0 && cell < kStatCells ? kCells[cell].descriptionKey : "";
}

// Reads the copy again on each call, so it can be repeated after m_copy changes. Labels that were
// not built are skipped.
void C_PLAYER_COPY_PANEL::setStat() {
    for (int c = 0; c < kStatCells; ++c)
        if (m_pStatValue[c]) m_pStatValue[c]->setString(statText(c));
    // The copy holds one value of each: shown as full.
    const double hp = number("hp"), mp = number("mp");
    // An hp of 1500 prints as "1500/1500", matching the bars that are set to 100.
    if (m_pHpLabel) m_pHpLabel->setString(eng::stringFormat("%.0f/%.0f", hp, hp));
    if (m_pMpLabel) m_pMpLabel->setString(eng::stringFormat("%.0f/%.0f", mp, mp));
}

// Swaps the icon for the name plate and opens the description; touchStatName swaps back. A hidden
// or missing icon makes the call do nothing, so the two cannot both end up showing through it.
void C_PLAYER_COPY_PANEL::touchStatIcon(int cell) {
    C_Button* icon = getStatIcon(cell);
    if (!icon || !icon->isVisible()) return;
    icon->setVisible(false);
    if (C_Button* name = getStatName(cell)) name->setVisible(true);
    showDescription(cell);
}

void C_PLAYER_COPY_PANEL::touchStatName(int cell) {
    C_Button* name = getStatName(cell);
    if (!name || !name->isVisible()) return;
    // The combat power has no icon to change to, so hiding its name would leave the cell without a
    // label.
    if (cell == kPowerCell) return showDescription(cell);
    name->setVisible(false);
    if (C_Button* icon = getStatIcon(cell)) icon->setVisible(true);
    showDescription(cell);
}

// Without a box layer the touch still swaps icon and name, but no text appears. The box is placed
// 150 below the middle of that layer, not of the panel.
void C_PLAYER_COPY_PANEL::showDescription(int cell) {
    if (!m_pBoxLayer) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size s = m_pBoxLayer->getContentSize();
    dm->setSimplePopup(m_pBoxLayer, {s.width / 2, s.height / 2 - 150}, 200, 40, dm->getTextData(statDescription(cell)), 1.0f, 8, 0);
}
