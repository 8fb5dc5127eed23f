/*
 * Turns a grade and a card type into texts, table cells and store values. Texts and cells are
 * found through the entry that of() returns, while levels, copies and notices go through a switch
 * on the grade, since the store has separate accessors for each one.
 */
#include "screens/growth/C_CARD_GRADE.h"

#include <cstdlib>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The position is the grade number: of() indexes this table and the switches below use the same 0
// to 3, so moving or adding a row means changing them too.
const C_CARD_GRADE kTable[C_CARD_GRADE::kGrades] = {
    {"card_common", 15, "CARD_COMMON_TITLE_%02d", "CARD_COMMON_DESC_%02d", eng::Color3B(200, 200, 200)},
    {"card_rare", 10, "CARD_RARE_TITLE_%02d", "CARD_RARE_DESC_%02d", eng::Color3B(92, 165, 255)},
    {"card_epic", 10, "CARD_EPIC_TITLE_%02d", "CARD_EPIC_DESC_%02d", eng::Color3B(210, 130, 255)},
    {"card_legendary", 5, "CARD_LEGENDARY_TITLE_%02d", "CARD_LEGENDARY_DESC_%02d", eng::Color3B(210, 150, 120)},
};
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

const C_CARD_GRADE& C_CARD_GRADE::of(int grade) { return kTable[grade >= 0 && grade < kGrades ? grade : 0]; }

// Types count from 0 and text keys from 1: type 4 of the common grade reads CARD_COMMON_TITLE_05.
std::string C_CARD_GRADE::title(int type) const { return sdm()->getTextData(eng::stringFormat(titleFormat, type + 1)); }

std::string C_CARD_GRADE::description(int type, int level) const {
    C_DATA_MANAGER* dm = sdm();
    // Type 2 at level 5 reads row 5 + 20 x 2 = 45. The cell is text, and atof gives 0 when it does
    // not start with a number.
    const double value = std::atof(dm->getXmlGameData(table, row(type, level), 8));
    return C_TEXT_FORMAT::format(dm->getTextData(eng::stringFormat(descFormat, type + 1)), {value});
}

std::string C_CARD_GRADE::picture(int type) const { return sdm()->getXmlGameData(table, row(type, 1), 11); }

int C_CARD_GRADE::level(int grade, int type) {
    C_DATA_MANAGER* dm = sdm();
    // An unknown grade borrows the common card count here, so grade 7 with type 3 passes this test
    // and gets its 0 from the default branch.
    if (!dm || type < 0 || type >= of(grade).cards) return 0;
    switch (grade) {
        case 0: return dm->getCard_Common_Level(type);
        case 1: return dm->getCard_Rare_Level(type);
        case 2: return dm->getCard_Epic_Level(type);
        case 3: return dm->getCard_Legend_Level(type);
        default: return 0;
    }
}

int C_CARD_GRADE::copies(int grade, int type) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || type < 0 || type >= of(grade).cards) return 0;
    switch (grade) {
        case 0: return dm->getCard_Common_Value(type);
        case 1: return dm->getCard_Rare_Value(type);
        case 2: return dm->getCard_Epic_Value(type);
        case 3: return dm->getCard_Legend_Value(type);
        default: return 0;
    }
}

void C_CARD_GRADE::setLevel(int grade, int type, int level) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || type < 0 || type >= of(grade).cards) return;
    switch (grade) {
        case 0: dm->setCard_Common_Level(type, level); break;
        case 1: dm->setCard_Rare_Level(type, level); break;
        case 2: dm->setCard_Epic_Level(type, level); break;
        case 3: dm->setCard_Legend_Level(type, level); break;
        default: break;
    }
}

void C_CARD_GRADE::clearNotice(int grade) {
    C_DATA_MANAGER* dm = sdm();
    if (!dm) return;
    switch (grade) {
        case 0: dm->setIsUpgrade_Card_Common_Notify(false); break;
        case 1: dm->setIsUpgrade_Card_Rare_Notify(false); break;
        case 2: dm->setIsUpgrade_Card_Epic_Notify(false); break;
        case 3: dm->setIsUpgrade_Card_Legend_Notify(false); break;
        default: break;
    }
}
