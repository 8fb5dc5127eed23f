/*
 * Builds and fills the rows of a ranking list and works out where its parts stand on the frame.
 * build creates the labels with placeholders and remembers the columns; fill later writes a server
 * reply into those same labels, reading each value through C_RANK_READ. The cells of a row follow
 * the order of the columns, which is what ties a label to its member. The position helpers share
 * the plate constants, so header, plate, own strip and note move together.
 */
#include "screens/ranking/C_RANK_LIST.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/ranking/C_RANK_READ.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kRankColour(200, 200, 200);
const eng::Color3B kCellColour(150, 150, 150);
const char* const kMedals[3] = {"rank_first.png", "rank_second.png", "rank_third.png"};

// Half the plate's height ("popup_base_a.png", 88 high) and where the parts stand from its edges.
constexpr float kPlateHalf = 44;
constexpr float kHeaderBelowPlateTop = 14;
constexpr float kStripBelowPlate = 22;
constexpr float kNoteBelowPlate = 12;

// Must match the fallbacks that cell gives for a missing member, so that a row looks the same
// before a reply and past the end of a short one.
const char* placeholder(C_RANK_LIST::Read read) { return read == C_RANK_LIST::Read::TEXT ? "no_name" : "0"; }
}  // namespace

void C_RANK_LIST::build(eng::ui::ScrollView* view, const Look& look, const std::vector<Column>& columns, int rows) {
    m_pView = view;
    m_columns = columns;
    // Sized before the view is checked, so without a view the rows exist but hold null parts, and
    // fill and the getters still work on them. A negative count gives no rows.
    m_rows.assign(static_cast<size_t>(rows > 0 ? rows : 0), Row());
    if (!view) return;
    const float sw = view->getContentSize().width;
    view->setInnerContainerSize({sw, look.innerHeight});
    for (int i = 0; i < rows; ++i) {
        Row& r = m_rows[static_cast<size_t>(i)];
        r.strip = addSprite(nullptr, look.rowFrame, {});
        if (!r.strip) continue;
        const eng::Size s = r.strip->getContentSize();
        // The y axis points up, so rows count down from innerHeight. With a strip 20 high and 1023
        // of height, row 0 is centred at 1013 and row 1 at 1013 - 21 = 992.
        r.strip->setPosition(5 + sw / 2, look.innerHeight - s.height / 2 - (s.height + 1) * static_cast<float>(i));
        r.strip->setName(eng::stringFormat("row_%d", i + 1));
        view->addChild(r.strip, INT_MAX);
        r.rank = addLabel(r.strip, eng::stringFormat("%d", i + 1), 2, {s.width / 2 + look.rankX, s.height / 2}, kRankColour);
        r.rank->setName("rank");
        if (i < 3) {
            r.medal = addSprite(r.strip, kMedals[i], {s.width / 2 + look.rankX, s.height / 2});
            if (r.medal) r.medal->setScale(look.medalScale);
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            eng::Label* l = addLabel(r.strip, placeholder(columns[c].read), 2, {s.width / 2 + columns[c].x, s.height / 2},
                                     kCellColour, false);
            l->setName(columns[c].key);
            r.cells.push_back(l);
        }
    }
}

// WHOLE cuts a fraction off while NUMBER rounds it: 1234.6 shows as "1234" in the first and "1235"
// in the second.
std::string C_RANK_LIST::cell(const Json::Value& row, const Column& column) {
    switch (column.read) {
        case Read::TEXT: return C_RANK_READ::text(row, column.key, "no_name");
        case Read::WHOLE: return eng::stringFormat("%lld", C_RANK_READ::whole(row, column.key));
        case Read::NUMBER: return eng::stringFormat("%.0f", C_RANK_READ::number(row, column.key));
    }
    return "";
}

bool C_RANK_LIST::present(const Json::Value& copy, const char* member) {
    // The object test comes first because jsoncpp's isMember raises an error on arrays, strings
    // and numbers.
    return copy.isObject() && copy.isMember(member) && !copy[member].isNull();
}

// An empty array, or a member that isn't an array, still counts as a reply: each row takes its
// placeholders and the result is true, which ends the caller's polling.
bool C_RANK_LIST::fill(const Json::Value& copy, const char* member) {
    if (!present(copy, member)) return false;
    const Json::Value& list = copy[member];
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& r = m_rows[i];
        if (r.rank) r.rank->setString(eng::stringFormat("%d", static_cast<int>(i) + 1));
        const Json::Value& entry = C_RANK_READ::row(list, static_cast<int>(i));
        // A row whose strip couldn't be made has no cells, hence the bound on both sizes.
        for (size_t c = 0; c < r.cells.size() && c < m_columns.size(); ++c) r.cells[c]->setString(cell(entry, m_columns[c]));
    }
    return true;
}

void C_RANK_LIST::addCaptions(eng::Sprite* strip, const std::vector<Caption>& captions, int slot) {
    if (!strip) return;
    const eng::Size s = strip->getContentSize();
    for (const Caption& c : captions) {
        eng::Label* l = addLabel(strip, text(c.key), slot, {s.width / 2 + c.x, s.height / 2}, kRankColour, false);
        strip->reorderChild(l, INT_MAX);
    }
}

// Out-of-range indexes give a shared empty row, so the getters built on this return null instead
// of reading past the rows.
const C_RANK_LIST::Row& C_RANK_LIST::at(int i) const {
    static const Row none;
    return i >= 0 && static_cast<size_t>(i) < m_rows.size() ? m_rows[static_cast<size_t>(i)] : none;
}

eng::Label* C_RANK_LIST::getCell(int i, int c) const {
    const Row& r = at(i);
    return c >= 0 && static_cast<size_t>(c) < r.cells.size() ? r.cells[static_cast<size_t>(c)] : nullptr;
}

eng::Vec2 C_RANK_LIST::headerAt(const eng::Size& frame) {
    return {frame.width / 2, frame.height / 2 + kPlateHalf - kHeaderBelowPlateTop};
}

eng::Vec2 C_RANK_LIST::ownStripAt(const eng::Size& frame, float plateGrowth) {
    // With a growth of 9 the centre is 44 + 9 + 22 = 75 below the frame's middle. A strip 30 high
    // then starts 60 below it, 7 under the plate's foot at 53.
    return {frame.width / 2, frame.height / 2 - kPlateHalf - plateGrowth - kStripBelowPlate};
}

eng::Node* C_RANK_LIST::addListPlate(eng::Node* frame) {
    if (!frame) return nullptr;
    const eng::Size f = frame->getContentSize();
    return addPlate(frame, f.height / 2 + kPlateHalf, INT_MAX, f.height / 2 - kPlateHalf - kListPlateGrowth);
}

eng::Vec2 C_RANK_LIST::noteAt(const eng::Size& frame) {
    return {frame.width / 2 - 100, frame.height / 2 - kPlateHalf - kNoteBelowPlate};
}
