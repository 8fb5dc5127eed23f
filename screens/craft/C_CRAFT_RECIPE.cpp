/*
 * Reads a recipe's price, needs and picture from the "craft" table and carries a craft from
 * request to payment. The order is fixed: check decides whether it may be asked for, sendReport
 * asks the server, confirmed reads the answer flag, takeConfirmation clears it, and complete makes
 * the record and takes the costs. The class keeps no state; the flags live in the server client,
 * one for runes and one for equipment. complete repeats check but does not look at the flag, so
 * its caller must test it first.
 */
#include "screens/craft/C_CRAFT_RECIPE.h"

#include <cstdlib>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}  // namespace

int C_CRAFT_RECIPE::price(int recipe) { return std::atoi(sdm()->getXmlGameData("craft", recipe, 6)); }
double C_CRAFT_RECIPE::priceReal(int recipe) { return std::atof(sdm()->getXmlGameData("craft", recipe, 6)); }
// Materials count from 1 and their columns follow the price in column 6, so material 1 reads
// column 7 and material 22 column 28.
int C_CRAFT_RECIPE::need(int recipe, int material) { return sdm()->getXmlGameInt("craft", recipe, material + 6); }
std::string C_CRAFT_RECIPE::pictureFrame(int recipe) { return sdm()->getXmlGameData("craft", recipe, 3); }

C_CRAFT_RECIPE::Verdict C_CRAFT_RECIPE::check(int recipe) {
    C_DATA_MANAGER* dm = sdm();
    // Room is a free record number: a list filtered by part is shorter than the inventory it
    // was taken from, so its length says nothing about the room left.
    const bool room = isRune(recipe) ? C_STONE_MGR::init()->getBlankStoneNum() != 0
                                     : C_ITEM_MGR::init()->getBlankItemCount(dm->getCharacterType()) >= 1;
    if (!room) return Verdict::NO_ROOM;
    // A part the generator has no table for would be stored without stats.
    if (!makesKnownPart(recipe)) return Verdict::SHORT;
    if (!dm->getIsCraftStone(recipe) || dm->getDia() < price(recipe)) return Verdict::SHORT;
    return Verdict::OK;
}

const char* C_CRAFT_RECIPE::refusalKey(Verdict v) {
    switch (v) {
        case Verdict::NO_ROOM: return "TEXT_POP_FORGE_36";
        case Verdict::SHORT: return "TEXT_POP_FORGE_35";
        default: return "";
    }
}

void C_CRAFT_RECIPE::sendReport(eng::Node* caller, int recipe) {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    if (isRune(recipe))
        client->onPostCheckCraftStone(caller, recipe);
    else
        client->onPostCheckCraftEquipment(caller, recipe);
}

bool C_CRAFT_RECIPE::confirmed(int recipe) {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance();
    // Without a client nothing can have confirmed the craft, so it counts as not confirmed.
    if (!client) return false;
    return isRune(recipe) ? client->getIsCraftStone() : client->getIsCraftEquipment();
}

void C_CRAFT_RECIPE::takeConfirmation(int recipe) {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance();
    if (!client) return;
    if (isRune(recipe))
        client->setIsCraftStone(false);
    else
        client->setIsCraftEquipment(false);
}

C_CRAFT_RECIPE::Made C_CRAFT_RECIPE::complete(int recipe, int itemRow, int itemGrade, eng::Node* host) {
    Made made;
    made.verdict = check(recipe);
    if (made.verdict != Verdict::OK) {
        C_ITEM_PANEL::textBox(host, refusalKey(made.verdict));
        return made;
    }
    C_DATA_MANAGER* dm = sdm();
    if (isRune(recipe)) {
        C_STONE_MGR* sm = C_STONE_MGR::init();
        C_STONE* rune = sm->createCraftStone(runeType(recipe), runeGrade(recipe));
        // The verdict is still OK here, so only a uniqueNum of 0 tells the caller that no rune was
        // made; nothing has been spent yet.
        if (!rune) return made;
        made.uniqueNum = rune->nStoneUniqueNum;
        sm->setSelectStoneNum(made.uniqueNum);
    } else {
        C_ITEM_MGR* im = C_ITEM_MGR::init();
        // check has limited the part to 0..7, so the cast gets a known one: recipe 26 is part 0
        // and recipe 33 part 7.
        C_ITEM* item =
            im->createCraftItem(dm->getCharacterType(), static_cast<ITEM::E_ITEM_TYPE>(itemPart(recipe)), itemRow, itemGrade);
        if (!item) return made;
        made.uniqueNum = item->nUniqueNum;
        im->setSelectItemNum(made.uniqueNum);
    }
    // Both costs come off before the save, so the file holds the new record and its payment
    // together, and the upload follows the save.
    dm->setCraftStoneMinValue(recipe);
    dm->minDia(priceReal(recipe), true);
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    j->saveAndKeep();
    if (C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance()) client->onHttpPostUserDataAutoSave();
    eng::log("craft %d made %d", recipe, made.uniqueNum);
    return made;
}
