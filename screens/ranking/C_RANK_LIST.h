#pragma once
// The rows of one ranking list: a strip per row stacked down from the top of the scroll view's
// inner area one point apart, the rank number (medals over the first three), the name and the
// figure columns, all placeholders ("no_name", "0") until the list's reply is there. Every
// ranking screen builds its lists with one of these and a table of its columns.
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; namespace ui { class ScrollView; } }

class C_RANK_LIST {
public:
    enum class Read { TEXT, WHOLE, NUMBER };
    // One column after the rank: the row member, how it is read and printed ("%lld" for whole
    // numbers, "%.0f" for numbers, the text itself), its placeholder and its x from the row's centre.
    struct Column {
        const char* key;
        Read read;
        float x;
    };
    struct Look {
        const char* rowFrame = "rank_line.png";
        float innerHeight = 1023;
        float rankX = -97.5f;
        float medalScale = 1;
    };

    // Builds `rows` placeholder rows into `view`, whose inner area becomes innerHeight high.
    void build(eng::ui::ScrollView* view, const Look& look, const std::vector<Column>& columns, int rows);
    // Fills every row from the array `member` of `copy` (rows past its end take the
    // placeholders); false, changing nothing, while the member is missing or null.
    bool fill(const Json::Value& copy, const char* member);
    // Whether `copy` holds a list under `member` (a reply that is not an object holds none).
    static bool present(const Json::Value& copy, const char* member);
    // The text a column shows for one row of a reply.
    static std::string cell(const Json::Value& row, const Column& column);

    // Column captions on a header strip, vertically centred, at the columns' x from its centre.
    struct Caption {
        const char* key;
        float x;
    };
    static void addCaptions(eng::Sprite* strip, const std::vector<Caption>& captions, int slot = 2);

    // Where a ranking frame's parts stand around its plate (centred, its list 28 points short of
    // the plate's top): the column header in that top strip, the own place and a table's note
    // under the plate. `frame` is the frame's size; positions are on the frame.
    static eng::Vec2 headerAt(const eng::Size& frame);
    // Under a list plate (addListPlate) the own place stands as much lower as the plate reaches.
    static eng::Vec2 ownStripAt(const eng::Size& frame, float plateGrowth = 0);
    static eng::Vec2 noteAt(const eng::Size& frame);
    // The plate of a ranking list: "popup_base_a.png" with its top where the picture's own stands,
    // reaching kListPlateGrowth further down, so its list (28 short of the top, 10 above the foot)
    // shows three whole rows at rest, not two and a half.
    static constexpr float kListPlateGrowth = 9;
    static eng::Node* addListPlate(eng::Node* frame);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    eng::ui::ScrollView* getView() const { return m_pView; }
    eng::Sprite* getRow(int i) const { return at(i).strip; }
    eng::Label* getRank(int i) const { return at(i).rank; }
    eng::Sprite* getMedal(int i) const { return at(i).medal; }
    // Column c's label of row i (0 the name, as the columns were given).
    eng::Label* getCell(int i, int c) const;

private:
    struct Row {
        eng::Sprite* strip = nullptr;
        eng::Label* rank = nullptr;
        eng::Sprite* medal = nullptr;
        std::vector<eng::Label*> cells;
    };
    const Row& at(int i) const;

    eng::ui::ScrollView* m_pView = nullptr;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};
