/*
 * Runs the two ways on from the opponent popup, starting the battle or paying diamonds for another
 * opponent, and cleans up when it closes. Both check the balance first and leave the popup open
 * with a message when it is too low. A start goes ahead at once, while a change waits for the
 * confirm box, whose answer arrives in popCallback_Ok. Either way the arena item cells are removed
 * and closeThen closes the popup before the server request goes out.
 */
#include "screens/arena/C_PVP_OPPONENT_POP.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

using namespace C_SCREEN_PARTS;

namespace {
void removePvpCells() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) inv->removePvpItemAll();
}
}  // namespace

void C_PVP_OPPONENT_POP::showTickets() {
    if (m_pTicket)
        m_pTicket->setString(eng::stringFormat("( %d / %d )", C_DATA_MANAGER::init()->getPvpEnterCount(), m_nTicketMax));
}

void C_PVP_OPPONENT_POP::pressStart() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getPvpEnterCount() < 1) {
        centreBox(mainLayer(), text("TEXT_POP_PVP_18"), 8, 2.0f);
        return;
    }
    dm->setPvpEnterCount(-1);
    removePvpCells();
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->holdPvpStartTicket();
    // The lambda captures the server and not this, since it runs after the popup has closed.
    closeThen([server](eng::Node* layer) { server->onPostPvpStart(layer); });
}

void C_PVP_OPPONENT_POP::pressChange() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A balance equal to the cost is enough: at a cost of 10, 9 diamonds stop here and 10 go on.
    // Nothing is spent until the box is confirmed.
    if (dm->getDia() < m_nChangeCost) {
        const eng::Size s = getContentSize();
        dm->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 50, text("TEXT_MAIN_43"), 2.0f, 9, 0);
        return;
    }
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(
            C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box) return;
    box->addButton("button_short_enhance.png", "", "", eng::ui::TextureResType::PLIST, {-30, -58}, text("TEXT_POP_PVP_4"), 0);
    box->addButton("06_inventory_popup_square_01.png", "", "", eng::ui::TextureResType::PLIST, {30, -58}, text("TEXT_POP_PVP_14"), 1);
    box->setTitleString(text("TEXT_POP_PVP_15"));
    box->setMessageString(C_TEXT_FORMAT::format(text("TEXT_POP_PVP_16"), {m_nChangeCost}));
    box->setMessageString1(text("TEXT_POP_PVP_17"));
    box->setColor_Title({166, 161, 139});
    box->setColor_Msg({166, 161, 139});
    box->setColor_Msg1({35, 209, 26});
    // The callback holds a plain this, so the box must not outlive this popup; closePopup deletes
    // one still open.
    box->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
    box->showPopup(this);
    m_pConfirm = box;
}

void C_PVP_OPPONENT_POP::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    // A sender that is not a Custom_Pop gives -1, which can never confirm.
    const int tag = child ? child->getTagNum() : -1;
    eng::log("TagNum %d", tag);
    // Only the change-opponent box spends: the tutorial box reports 0 as well.
    const bool confirmed = child && child == m_pConfirm && tag == 0;
    // Cleared only after confirmed is worked out, which compares against it, and before the box is
    // deleted, so no stale pointer stays behind.
    if (child == m_pConfirm) m_pConfirm = nullptr;
    C_POPUP_MGR::init()->deletePopup(child);
    if (!confirmed) return;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    C_DATA_MANAGER::init()->minDia(m_nChangeCost, true);
    server->holdPvpOpponentDiamonds(m_nChangeCost);
    server->removePvpUserInfoJsonFile();
    removePvpCells();
    closeThen([server](eng::Node* layer) { server->onPostPvpUserInfo(layer); });
}

void C_PVP_OPPONENT_POP::closeThen(const std::function<void(eng::Node*)>& ask) {
    // Fetched while the popup is still open, because the request needs the layer after closeSelf.
    eng::Node* layer = mainLayer();
    // This popup may be what the touch is answering: kept alive to the end of the frame.
    retain();
    autorelease();
    closeSelf();
    ask(layer);
}

void C_PVP_OPPONENT_POP::closePopup() {
    removePvpCells();
    if (m_pConfirm) {
        Custom_Pop* box = m_pConfirm;
        // The member is emptied before the deletion, so a callback arriving during it would no
        // longer match and could not spend.
        m_pConfirm = nullptr;
        C_POPUP_MGR::init()->deletePopup(box);
    }
    Custom_Pop::closePopup();
}
