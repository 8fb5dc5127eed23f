/*
 * Builds a scrolling reward table for five competitive modes, with texts from numbered keys and,
 * for raids, towers and the world boss, amounts from the game data tables. onInit first fixes
 * m_nNumber from the current selection, because the subtitle, the reward texts and the table
 * columns all depend on it. initList then creates each row at once from bracketText and
 * rewardText, so there is no timer and no later fill. A row of kKinds holds what differs between
 * the modes, and a Pay value picks the way a reward text is put together.
 */
#include "screens/ranking/PopupRewardTable.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/ranking/C_OWN_RANK_PANEL.h"
#include "screens/ranking/C_RANK_LIST.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitle(166, 161, 139);
const eng::Color3B kLight(200, 200, 200);
const eng::Color3B kDim(150, 150, 150);

// TEXT takes a finished text for each row; the other values put table amounts into one format text
// shared by all rows.
enum class Pay { TEXT, RAID, TOWER, WORLD_BOSS };

// The numbers are key numbers that go into the family's %d. In all families key 1 is the title,
// and where headers is set, keys 2 to 4 are the column captions.
struct KindRow {
    const char* name;
    const char* family;  // "TEXT_POP_..._REWARD_%d"
    int subtitle;        // key number; -1: 17 + the selected number
    int note;
    bool headers;
    int rows;
    float innerHeight;
    int bracketFrom;  // bracket key of row i: bracketFrom + i
    Pay pay;
    int rewardFrom;  // plain reward key of row i: rewardFrom + i; or the format key: rewardFrom + number
};

// Indexed by the numeric value of Kind, so the order has to follow the enum. The key ranges must
// not run into each other: an arena's ten brackets use 7 to 16 and its rewards 17 to 26, while a
// raid's 25 brackets use 20 to 44, after its subtitles 17 to 19.
const KindRow kKinds[] = {
        {"PopupPvpInfinityReward", "TEXT_POP_PVP_INFINITY_REWARD_%d", 5, 6, true, 10, 281.27f, 7, Pay::TEXT, 17},
        {"PopupMirrorReward", "TEXT_POP_MIRROR_REWARD_%d", 6, 6, true, 10, 281.27f, 7, Pay::TEXT, 17},
        {"PopupRaidReward", "TEXT_POP_RAID_REWARD_%d", -1, 14, true, 25, 511.4f, 20, Pay::RAID, 5},
        {"PopupTowerReward", "TEXT_POP_TOWER_REWARD_%d", -1, 14, true, 25, 511.4f, 20, Pay::TOWER, 5},
        {"PopupWorldBossReward", "TEXT_POP_WORLDBOSS_REWARD_%d", -1, 14, false, 30, 615, 20, Pay::WORLD_BOSS, 5},
};

const KindRow& rowOf(PopupRewardTable::Kind k) { return kKinds[static_cast<int>(k)]; }

std::string key(const KindRow& k, int n) { return eng::stringFormat(k.family, n); }

// A cell of a reward table as a whole number: its leading decimal digits (0 for none, for an
// empty cell and for a column left of the row).
int cellOf(const char* table, int row, int column) {
    if (column < 0) return 0;
    const char* s = C_DATA_MANAGER::init()->getXmlGameData(table, row, column);
    // A missing cell comes back as null, which atoi cannot take, so it counts as 0. Reading stops
    // at the first character that is no digit: "1500.5" gives 1500.
    return s ? std::atoi(s) : 0;
}
}  // namespace

// The kind is set in the constructor because onInit needs it. If init fails the object is deleted
// here and null returned; otherwise the autorelease pool holds it until a parent or a retain takes
// over.
PopupRewardTable* PopupRewardTable::create(Kind kind) {
    auto* p = new PopupRewardTable(kind);
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

std::string PopupRewardTable::className() const { return rowOf(m_kind).name; }
int PopupRewardTable::rowCount() const { return rowOf(m_kind).rows; }

std::string PopupRewardTable::bracketText(int i) const {
    return text(key(rowOf(m_kind), rowOf(m_kind).bracketFrom + i));
}

// Relies on m_nNumber being 0 to 2, as onInit leaves it. The index i counts from 0 while the
// tables are read from row 1, so table row 0 is never used.
std::string PopupRewardTable::rewardText(int i) const {
    const KindRow& k = rowOf(m_kind);
    const int n = m_nNumber;
    const int row = i + 1;
    switch (k.pay) {
        case Pay::TEXT: return text(key(k, k.rewardFrom + i));
        case Pay::RAID:
            // Each raid owns three neighbouring columns: raid 0 reads 2 to 4, raid 1 reads 5 to 7
            // and raid 2 reads 8 to 10. Column 11 is shared by all raids and goes in first. The
            // order of the values has to suit the placeholders in the text, whose key is 5 + n.
            return C_TEXT_FORMAT::format(text(key(k, k.rewardFrom + n)),
                                         {cellOf("raid_reward", row, 11), cellOf("raid_reward", row, 3 * n + 2),
                                          cellOf("raid_reward", row, 3 * n + 3), cellOf("raid_reward", row, 3 * n + 4)});
        case Pay::TOWER:
            // The same groups of three columns as for raids, but without a shared one, so the
            // format text gets three values.
            return C_TEXT_FORMAT::format(text(key(k, k.rewardFrom + n)),
                                         {cellOf("tower_reward", row, 3 * n + 2), cellOf("tower_reward", row, 3 * n + 3),
                                          cellOf("tower_reward", row, 3 * n + 4)});
        case Pay::WORLD_BOSS:
            // Diamonds, mythril and the special material of the step.
            return C_TEXT_FORMAT::format(text(key(k, k.rewardFrom)),
                                         {cellOf("worldboss_reward", row, 3), cellOf("worldboss_reward", row, 2),
                                          cellOf("worldboss_reward", row, 4)});
    }
    return "";
}

bool PopupRewardTable::onInit() {
    const KindRow& k = rowOf(m_kind);
    setName(k.name);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (m_kind) {
        case Kind::RAID: m_nNumber = dm->getRaidNum(); break;
        case Kind::TOWER: m_nNumber = dm->getTowerNum(); break;
        case Kind::WORLD_BOSS: m_nNumber = dm->getWorldBossNum(); break;
        default: m_nNumber = 0; break;
    }
    // Three raids and three towers: any other number would read columns of no group.
    if (m_nNumber < 0 || m_nNumber > 2) m_nNumber = 0;
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    if (!m_pFrame) return true;
    m_pFrame->setName("reward_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float w = f.width, h = f.height;
    m_pTitle = addLabel(m_pFrame, text(key(k, 1)), 4, {w / 2, h - 22}, kTitle);
    m_pTitle->setName("title");
    // A table value of -1 means the subtitle follows the selection: number 2 gives key 19. The
    // arenas have a fixed key.
    m_pSubtitle = addLabel(m_pFrame, text(key(k, k.subtitle < 0 ? 17 + m_nNumber : k.subtitle)), 5, {w / 2, h - 52}, kTitle);
    m_pSubtitle->setName("subtitle");
    if (C_Button* help = addButton(m_pFrame, "popup_button_q.png", {w - 42, h - 26}, [this] { openHelp(this, kHelpTopic); }))
        help->setName("help");
    if (C_Button* close = addButton(m_pFrame, "12_map_exit.png", {w - 18, h - 26}, [this] { closeSelf(); }))
        close->setName("close");
    m_pPanel = addSprite(m_pFrame, "popup_base_a.png", {w / 2, h / 2}, INT_MAX);
    C_DATA_MANAGER* d = C_DATA_MANAGER::init();
    // Made by hand because it needs its own size and a left anchor: the text starts at the given
    // point and grows to the right, whatever its length.
    m_pNote = eng::Label::createWithTTF(text(key(k, k.note)), d->getFontList(), d->getFontSize()[2] - 1);
    m_pNote->setTextColor({0, 168, 255, 255});
    m_pNote->enableOutline(eng::Color4B::BLACK, 1);
    m_pNote->setAnchorPoint({0, 0.5f});
    m_pNote->setPosition(C_RANK_LIST::noteAt(f));
    m_pNote->setName("note");
    m_pFrame->addChild(m_pNote, INT_MAX);
    initList();
    return true;
}

// Needs the panel and the frame, and reads m_nNumber through rewardText, so it has to come after
// both are set in onInit. It creates new nodes on each call and does not clear old ones.
void PopupRewardTable::initList() {
    if (!m_pPanel || !m_pFrame) return;
    const KindRow& k = rowOf(m_kind);
    const eng::Size p = m_pPanel->getContentSize();
    const eng::Size f = m_pFrame->getContentSize();
    m_pList = listView(m_pPanel, "list", {p.width - 8, p.height - 38}, {0, 10}, {p.width - 8, p.height - 38});
    m_pList->setPosition(0, 10);
    const float lw = m_pList->getContentSize().width;
    // The scrolled area has a fixed height for each kind, set by hand and not worked out from the
    // row count. Changing rows in kKinds means changing innerHeight too.
    m_pList->setInnerContainerSize({lw, k.innerHeight});
    m_pHeader = addSprite(m_pFrame, "rank_pvp.png", C_RANK_LIST::headerAt(f), INT_MAX);
    if (m_pHeader) {
        m_pHeader->setColor({0, 255, 0});
        m_pHeader->setName("header");
        // The world boss keeps the coloured strip but gets no captions.
        if (k.headers) {
            const eng::Size b = m_pHeader->getContentSize();
            // Rank, bracket and reward; the row labels below use nearly the same offsets (-97.5,
            // -55 and 38).
            const float xs[3] = {-97, -55, 38};
            for (int c = 0; c < 3; ++c)
                m_pHeader->addChild(addLabel(nullptr, text(key(k, 2 + c)), 2, {b.width / 2 + xs[c], b.height / 2}, kLight),
                                    INT_MAX);
        }
    }
    C_DATA_MANAGER* d = C_DATA_MANAGER::init();
    const float smaller = d->getFontSize()[2] - 0.5f;
    // kRowRoom is the size of the label arrays, so the second test keeps a longer table from
    // writing past their end.
    for (int i = 0; i < k.rows && i < kRowRoom; ++i) {
        eng::Sprite* row = addSprite(nullptr, "rank_line.png", {});
        // A row without its picture is skipped: its pointers stay null, and its place stays empty
        // because the position comes from i.
        if (!row) continue;
        const eng::Size r = row->getContentSize();
        // Counted from the top of the scrolled area, with a gap of 1 between rows. With a row 19.5
        // high, the 30 rows of the world boss take 30 * 19.5 + 29 = 614 of the 615 points.
        row->setPosition(5 + lw / 2, k.innerHeight - r.height / 2 - (r.height + 1) * static_cast<float>(i));
        row->setName(eng::stringFormat("row_%d", i + 1));
        m_pList->addChild(row, INT_MAX);
        m_pRow[i] = row;
        m_pNumberLabel[i] = addLabel(row, eng::stringFormat("%d", i + 1), 2, {r.width / 2 - 97.5f, r.height / 2}, kLight);
        // Builds a label in a font half a point smaller than entry 2 of the font sizes and centres
        // it at x from the middle of the row. It captures the current row by reference, so it must
        // not outlive this pass of the loop.
        auto half = [&](const std::string& s, float x, const eng::Color3B& colour, const char* name) {
            eng::Label* l = eng::Label::createWithTTF(s, d->getFontList(), smaller);
            l->setTextColor({colour.r, colour.g, colour.b, 255});
            l->enableOutline(eng::Color4B::BLACK, 1);
            l->setPosition(r.width / 2 + x, r.height / 2);
            l->setName(name);
            row->addChild(l);
            return l;
        };
        m_pBracket[i] = half(bracketText(i), -55, kDim, "bracket");
        m_pReward[i] = half(rewardText(i), 38, kLight, "reward");
    }
}

void PopupRewardTable::initMyInfo() {
    // A strip that already exists is kept, so repeated calls do not add another.
    if (!m_pFrame || m_pOwn) return;
    const eng::Size f = m_pFrame->getContentSize();
    m_pOwn = C_OWN_RANK_PANEL::addStrip(m_pFrame, C_RANK_LIST::ownStripAt(f));
    if (m_pOwn) m_pOwn->setName("own_panel");
    C_OWN_RANK_PANEL::buildLevel(m_pOwn);
}

// Sends the same two requests whatever the kind. The rows do not depend on the answers, and onInit
// does not call it.
void PopupRewardTable::getList(eng::Ref*) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onPostRankListPvp(this);
    server->onPostRankListLevel(this);
}

void PopupRewardTable::setTutorial(int step) {
    // Steps outside 0 to 4 are ignored; the accepted ones all open the same topic.
    if (step < 0 || step > 4) return;
    openTutorialOnce(kTutorial);
}
