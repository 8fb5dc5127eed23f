#pragma once
// The rune page of the equipment screens: a board with the five sockets, six type tabs, the
// 50-place rune list with its count and a "+" for one more place, and what the rune detail's
// results do (equip, unequip, sell with its material refund). The equipment screen and the
// windowed equipment popup both host it; the host owns the cells (its popCallback_Ok hears the
// rune detail) and says through Hooks how its stats, gold and amounts follow.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_STONE;

class C_RUNE_PAGE : public eng::Layer {
public:
    struct Hooks {
        // After an equip or unequip: the host recalculates the hero and redraws its stats.
        std::function<void()> statsChanged;
        // A rune was sold for `price` gold: the host pays it (its coin payout).
        std::function<void(double price)> sold;
        // After every list rebuild: the host rewrites its amounts and counts.
        std::function<void()> refreshText;
    };

    // `owner` is the hosting screen (cells, confirmations and messages); the tab captions are the
    // texts of `textPrefix` + 20..25 and the board's title `textPrefix` + 5.
    static C_RUNE_PAGE* create(eng::Node* owner, const std::string& textPrefix, Hooks hooks);
    using eng::Layer::init;
    bool init(eng::Node* owner, const std::string& textPrefix, Hooks hooks);

    // Empties and refills the list with the runes of a tab (0 all, 1..5 a type), worn first.
    void setInventoryStone(int tab);
    // The worn runes in their sockets.
    void setEquipmentStone();
    // Stores the tab and shows which one is selected.
    void setTabStone(int tab);
    int getTab() const { return m_nTab; }
    // "(runes/places)".
    void refreshCount();

    // A rune detail's result (201 equip, 202 unequip, 203 sold) on the selected rune. Acts on the
    // records when the page is null (a host that never built it). False for other tags, or when
    // the selected rune is gone (the child is already deleted; nothing more happens).
    static bool handleResult(C_RUNE_PAGE* page, int tag, const Hooks& hooks);
    // The material a sold rune gives back by its grade, and how much; material -1 for none.
    struct Refund {
        int material = -1;
        double amount = 0;
    };
    static Refund refundOf(const C_STONE& rune);
    // Adds a material to the stock and says so in a box on the main scene layer, the material's
    // icon and "name x amount" (the equipment screens' sales give back materials this way).
    static void grantMaterial(const Refund& refund);

    // The one more place: refused from 50 places on (the list has 50), else the confirmation.
    void askForPlace();

    // Where the page's four groups stand in the page: the socket board's centre, the tab row's
    // centre, the list panel's centre and the count's centre (its "+" 20 to the right). A host
    // whose frame has no room for the tall default column moves them.
    struct Places {
        eng::Vec2 board, tabs, list, count;
    };
    // The default column: board, tabs, list and count one under another around the page's centre.
    static Places column(const eng::Size& page);
    void place(const Places& places);

    static constexpr int kRows = 10;
    static constexpr int kColumns = 5;
    static constexpr float kListHeight = 434;
    static eng::Vec2 listPosition(int place, const eng::Size& square);

    eng::Sprite* getBoard() const { return m_pBoard; }
    eng::ui::ScrollView* getList() const { return m_pList; }
    eng::Label* getCountLabel() const { return m_pCount; }
    C_Button* getTabButton(int tab) const { return m_tab[tab]; }
    C_Button* getPlusButton() const { return m_pPlus; }

private:
    void build();
    void rebuildAfterChange(bool tabToo);

    eng::WeakHandle<eng::Node> m_owner;
    std::string m_strPrefix;
    Hooks m_hooks;
    int m_nTab = 0;
    eng::Sprite* m_pBoard = nullptr;
    std::array<C_Button*, 6> m_tab{};
    eng::Sprite* m_pListPanel = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
    eng::Label* m_pCount = nullptr;
    C_Button* m_pPlus = nullptr;
};
