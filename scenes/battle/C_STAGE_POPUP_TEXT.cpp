#include "scenes/battle/C_STAGE_POPUP_TEXT.h"

#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"

void C_STAGE_POPUP_TEXT::apply(C_MESSAGE_BOX* box, const std::string& titleKey, const std::string& messageKey,
                               const eng::Color3B& lineColour) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Color3B grey(166, 161, 139);
    box->setTitleString(dm->getTextData(titleKey));
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setMessageString(dm->getTextData(messageKey));
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
    box->setMessageString1(dm->getTextData("TEXT_KINGDOM_STAGE_37"));
    box->setFontName_Msg1(dm->getFontList());
    box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
    box->setColor_Msg1(lineColour);
}
