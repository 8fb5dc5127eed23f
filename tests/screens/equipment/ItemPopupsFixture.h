#pragma once
// The item popups opened through the factory over the main scene layer: items with the stats a
// case needs, children (stand-ins) that report tags to a popup, and the enhancement cost table
// replaced by a flat cost where a case counts attempts.
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {

class ItemPopupsFixture : public ScreensFixture {
protected:
    struct Stat {
        NAMEINFO::E_ITEM_STAT kind;
        double value;
        double base = -1;  // the value before enhancement; -1: the same as `value`
    };

    // An inventory item of the current hero with exactly these basic and option rows.
    C_ITEM* makeItem(int part, int level, std::initializer_list<Stat> basic, std::initializer_list<Stat> options = {},
                     bool worn = false) {
        C_ITEM* it = addItem(part, level);
        for (int i = 1; i <= 4; ++i) {
            it->basicType(i) = it->optionType(i) = NAMEINFO::E_ITEM_STAT_NONE;
            it->basicValue(i) = it->basicBackup(i) = it->optionValue(i) = it->optionBackup(i) = 0;
        }
        int i = 0;
        for (const Stat& s : basic) {
            ++i;
            it->basicType(i) = s.kind;
            it->basicValue(i) = s.value;
            it->basicBackup(i) = s.base < 0 ? s.value : s.base;
        }
        i = 0;
        for (const Stat& s : options) {
            ++i;
            it->optionType(i) = s.kind;
            it->optionValue(i) = s.value;
            it->optionBackup(i) = s.base < 0 ? s.value : s.base;
        }
        it->isEquipment = worn;
        it->saveItem(dm->getCharacterType(), false);
        return it;
    }

    // Nothing worn any more, in the file too (items are reloaded from it).
    void unwearAll() {
        for (C_ITEM* i : im->getItemArrary()) {
            i->isEquipment = false;
            i->saveItem(dm->getCharacterType(), false);
        }
    }
    // Popup `value` for the selected item (`item`, when given), shown on the main scene layer.
    template <class T>
    T* open(int value, const C_ITEM* item = nullptr) {
        if (item) im->setSelectItemNum(item->nUniqueNum);
        auto* p = dynamic_cast<T*>(C_POPUP_MGR::getInstance()->createPopup(value));
        if (p) p->showPopup(mainLayer);
        return p;
    }
    // The selected item as the manager holds it now: every enhancement reloads the inventory
    // (the stats are recomputed), so a record read before it is gone.
    C_ITEM* selected() const { return im->getSelectItemFromNum(); }
    // A stand-in child of popup `value`, shown on the background layer and bound to `to`.
    StandInPopup* childOf(eng::Node* to, int value) {
        standIn(value);
        auto* child = dynamic_cast<StandInPopup*>(C_POPUP_MGR::getInstance()->createPopup(value));
        child->showPopup(bgLayer);
        C_POPUP_OWNER::bindResult(child, to);
        return child;
    }
    static bool onStack(const Custom_Pop* p) {
        for (Custom_Pop* q : C_POPUP_MGR::getInstance()->getPopupList())
            if (q == p) return true;
        return false;
    }
    static int countOnStack(int value) {
        int n = 0;
        for (Custom_Pop* q : C_POPUP_MGR::getInstance()->getPopupList()) n += q->getPopIndex() == value;
        return n;
    }
    void setRolls(double rolls) { dm->addEnhanceRoll(rolls - dm->getEnhanceRoll(), false); }
    // Every attempt at every enhancement and level costs `cost` rolls.
    void flatCost(int cost) {
        std::vector<testing_support::TableOverrides::Row> rows;
        for (int e = 0; e <= 20; ++e) rows.push_back(std::vector<std::string>(54, std::to_string(cost)));
        tables.set("item_upgrade_dia", rows);
    }
    std::string text(const char* key) const { return dm->getTextData(key); }
    bool boxShows(eng::Node* host, const char* key) const {
        const auto texts = boxTexts(host);
        return std::find(texts.begin(), texts.end(), text(key)) != texts.end();
    }
    static bool logged(const std::string& line) { return eng::LogCapture::instance().contains(line); }
};

}  // namespace screens_test
