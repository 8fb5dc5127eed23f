#pragma once
// The two stat panels of the full-screen equipment and rune screens: the small panel of eight
// rows with its detail button, and the detail panel of 27 rows in six blocks, hidden until the
// button shows it and hidden again by a touch on it. Both only print the stats the store last
// worked out for the current hero; each screen hands in its own row tables.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; namespace ui { class Button; } }
class C_Button;
class C_DATA_MANAGER;

class C_STAT_PANELS {
public:
    using Getter = double (C_DATA_MANAGER::*)(int) const;
    struct Row {
        const char* key;     // the stat name's text key
        Getter value;        // the store's getter for the current hero
        const char* format;  // printf format of the value
        double offset;       // added to the value before printing
    };
    static constexpr int kSmallRows = 8;
    static constexpr int kDetailRows = 27;
    using SmallRows = std::array<Row, kSmallRows>;
    using DetailRows = std::array<Row, kDetailRows>;

    // The summary rows both screens print: attack, magic, defence, accuracy, dodge, critical.
    static const SmallRows& summaryRows();
    // The detailed panel's rows in its six blocks (attack, its percentages, defence, its
    // resistances, then the gains).
    static const DetailRows& detailRows();
    // A row's value as the panels print it.
    static std::string valueText(const Row& row, double value);

    // The small panel "06_inventory_statinfo.png" centred at `at` on `layer`, with the combat
    // power, the rows and the detail button that shows the detail panel.
    void buildSmall(eng::Node* layer, const eng::Vec2& at, const SmallRows& rows);
    // The detail panel, topmost on `layer` at (L/2 - 100, Lh/2 - 14), hidden; filled at once.
    void buildDetail(eng::Node* layer, const DetailRows& rows);
    // Rewrite the combat power and the values (the names stay).
    void updateSmall();
    void updateDetail();

    eng::Label* getSmallPower() const { return m_pSmallPower; }
    eng::Label* getSmallValue(int row) const { return m_smallValue[row]; }
    eng::Label* getDetailPower() const { return m_pDetailPower; }
    eng::Label* getDetailName(int row) const { return m_detailName[row]; }
    eng::Label* getDetailValue(int row) const { return m_detailValue[row]; }
    C_Button* getDetailButton() const { return m_pDetailButton; }
    eng::ui::Button* getDetailPanel() const { return m_pDetailPanel; }

private:
    // A detail name narrowed (never past its own scale) to end 2 points short of its value,
    // which is right-aligned and changes: long words never run under a number.
    void fitDetailName(int row);

    const SmallRows* m_small = nullptr;
    const DetailRows* m_detail = nullptr;
    eng::Label* m_pSmallPower = nullptr;
    std::array<eng::Label*, kSmallRows> m_smallValue{};
    C_Button* m_pDetailButton = nullptr;
    eng::ui::Button* m_pDetailPanel = nullptr;
    eng::Label* m_pDetailPower = nullptr;
    std::array<eng::Label*, kDetailRows> m_detailName{};
    std::array<float, kDetailRows> m_detailNameScale{};
    std::array<eng::Label*, kDetailRows> m_detailValue{};
};
