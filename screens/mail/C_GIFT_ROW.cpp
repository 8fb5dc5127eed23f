/*
 * Holds what both kinds of claimable mail row share: building the row, counting the places a
 * package needs, and two checks that report a refusal. Both checks return true when the mail must
 * stay, and show their message only when an owner layer is set.
 */
#include "screens/mail/C_GIFT_ROW.h"

#include "engine/core/Log.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

void C_GIFT_ROW::buildRow(int index, const std::string& icon, float iconScale, const char* buttonFrame, float buttonDx,
                          std::function<void()> claim) {
    m_nIndex = index;
    m_row = C_MAIL_ROW::build(
        this, {icon, iconScale, m_strTitle, m_strDesc, "TEXT_POP_POST_42", buttonFrame, buttonDx, "TEXT_POP_POST_7"},
        std::move(claim));
}

// The first band grows by five a kind: 50 needs 5 places and 53 needs 20. A kind outside the
// listed bands needs none.
int C_GIFT_ROW::packagePlaces(int t) {
    if (t >= 50 && t <= 53) return 5 * (t - 49);
    if (t >= 101 && t <= 199) return 12;
    if (t == 200) return 1;
    return 0;
}

bool C_GIFT_ROW::lacksRoom(const Room& room) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    bool full = false;
    if (room.equipment > 0) {
        const int held = static_cast<int>(C_ITEM_MGR::init()->getItemArrary().size());
        // An exact fit is accepted: with a limit of 50, 45 held plus 5 passes and 46 plus 5 does
        // not.
        full = held + room.equipment > dm->getInventoryMax(dm->getCharacterType());
    }
    // Runes are checked only when equipment fits, so at most one message appears.
    if (!full && room.runes > 0) {
        const int held = static_cast<int>(C_STONE_MGR::init()->getStoneArrary().size());
        full = held + room.runes > dm->getStoneInventoryMax();
    }
    if (full && m_pLayer) {
        const eng::Size s = m_pLayer->getContentSize();
        dm->setSimplePopup(m_pLayer, eng::Vec2(s.width / 2, s.height / 2), 200, 40,
                           C_SCREEN_PARTS::text("TEXT_POP_GACHA_45"), 1.0f, 9, 0);
    }
    return full;
}

// The answer is the reverse of canGrantMailReward: false means the claim may go on.
bool C_GIFT_ROW::refusesKind(int box) const {
    if (C_DATA_MANAGER::canGrantMailReward(box, m_nGiftType)) return false;
    eng::log("mail %d of kind %d cannot be received here", m_nListNum, m_nGiftType);
    if (m_pLayer) {
        const eng::Size s = m_pLayer->getContentSize();
        C_DATA_MANAGER::init()->setSimplePopup(m_pLayer, eng::Vec2(s.width / 2, s.height / 2), 200, 40,
                                               C_SCREEN_PARTS::text("TEXT_POP_POST_64"), 1.5f, 9, 0);
    }
    return true;
}
