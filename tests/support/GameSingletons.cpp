/*
 * Tears down and rebuilds the process-wide managers around a test. dropGameSingletons releases
 * most of them and resets the rest in place; startTitleManagers then creates those the title needs
 * and loads their data. What a test changes in a manager that is not dropped here carries over to
 * the next one.
 */
#include "tests/support/GameSingletons.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "platform/Attribution.h"
#include "platform/PlayServices.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace testing_support {

void dropGameSingletons() {
    C_DATA_MANAGER::release();
    C_SERVER_DATA_MANAGER::release();
    C_TEXT_MGR::release();
    C_POPUP_MGR::release();
    C_SIMPLEPOP_MGR::release();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_GROCERY_MGR::release();
    C_SPINE_MGR::release();
    C_SKIN_MGR::release();
    C_REWARD_MGR::release();
    C_QUEST_MGR::release();
    C_UNITMGR::release();
    C_SKILLMGR::release();
    C_MON_SKILLMGR::release();
    C_BULLETMGR::release();
    C_GOODS_MGR::release();
    C_JSON_MGR::release();
    // The sound manager and the three platform services are kept as objects and only have their
    // state reset.
    C_SOUND_MGR::getInstance()->resetForTest();
    platform::PlayServices::instance().reset();
    platform::AdMob::instance().reset();
    platform::Attribution::instance().reset();
}

void startTitleManagers() {
    // dropGameSingletons does not release the XML manager, so its tables are loaded by the first
    // start and reused by later ones.
    if (!C_XML_MGR::getInstance()) C_XML_MGR::init()->loadXmlDataAll();
    C_STATIC_CLASS::init();
    C_JSON_MGR* save = C_JSON_MGR::init();
    // The save and time data are read before the server client and the game-state store are
    // created.
    save->readJson(false);
    save->readTimeJson();
    C_SERVER_DATA_MANAGER::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SOUND_MGR::getInstance()->init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    C_SIMPLEPOP_MGR::init();
    // The language is set up on the store before the text manager loads its tables; keep these two
    // in this order.
    dm->initLangType();
    C_TEXT_MGR::init()->loadTextDataAll();
    C_POPUP_MGR::init();
}

}  // namespace testing_support
