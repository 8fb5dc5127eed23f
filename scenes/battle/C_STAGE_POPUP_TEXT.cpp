/*
 * Looks up the texts by key in the data store and hands them to the shared fight-end helpers,
 * title and message first, then the third line.
 */
#include "scenes/battle/C_STAGE_POPUP_TEXT.h"

#include "scenes/battle/C_FIGHT_END.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"

void C_STAGE_POPUP_TEXT::apply(C_MESSAGE_BOX* box, const std::string& titleKey, const std::string& messageKey,
                               const eng::Color3B& lineColour) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_FIGHT_END::titleAndMessage(box, dm->getTextData(titleKey), dm->getTextData(messageKey));
    C_FIGHT_END::thirdLine(box, dm->getTextData("TEXT_KINGDOM_STAGE_37"), lineColour);
}
