// The equipment screen's two stats panels: the small one under the hero and the detail panel it
// opens. Both only print the store's calculated stats of the current hero.
#include "engine/core/Director.h"
#include "screens/equipment/PopupEquip.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
// Rows 10..12 pair their keys and getters as the character screen does.
const C_STAT_PANELS::DetailRows kDetail = [] {
    C_STAT_PANELS::DetailRows rows = C_STAT_PANELS::detailRows();
    rows[9].value = &C_DATA_MANAGER::getPetAtkPer;
    rows[10].value = &C_DATA_MANAGER::getAtkPer;
    rows[11].value = &C_DATA_MANAGER::getAtk_Magic_Per;
    return rows;
}();
}  // namespace

std::string PopupEquip::smallStatText(int row, double value) {
    if (row < 0 || row >= kSmallRows) return {};
    return C_STAT_PANELS::valueText(C_STAT_PANELS::summaryRows()[row], value);
}

std::string PopupEquip::detailStatText(int row, double value) {
    if (row < 0 || row >= kDetailRows) return {};
    return C_STAT_PANELS::valueText(kDetail[row], value);
}

void PopupEquip::set1stStats() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_stats.buildSmall(m_pMainLayer, eng::Vec2(win.width / 2 - 102, win.height / 2 - 98), C_STAT_PANELS::summaryRows());
    m_stats.getDetailButton()->setName("equip_stats_detail");
}

void PopupEquip::update1stStats() { m_stats.updateSmall(); }

void PopupEquip::set2ndStats() {
    m_stats.buildDetail(m_pMainLayer, kDetail);
    m_stats.getDetailPanel()->setName("equip_stats_panel");
}

void PopupEquip::update2ndStats() { m_stats.updateDetail(); }

void PopupEquip::setStat() {
    update1stStats();
    update2ndStats();
}
