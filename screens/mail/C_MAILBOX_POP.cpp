/*
 * Carries the mailbox from request to rows and back to empty. askForLists starts a reply watch,
 * update polls it, and setList builds the rows once the watch is ready. The replies and cell
 * pointers stay in members until closePopup clears them.
 */
#include "screens/mail/C_MAILBOX_POP.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr const char* kWatch = "reply_watch";
}

void C_MAILBOX_POP::askForLists() {
    C_POST_MGR::init();
    C_MEMBERSHIP_MGR::init();
    m_watch.start(C_DATA_MANAGER::init()->getMainSceneLayer());
    schedule([this](float dt) { update(dt); }, kWatch, 0.5f);
}

void C_MAILBOX_POP::update(float dt) {
    if (!m_watch.ready(dt)) return;
    // The poll ends before the rows are built, as one build serves the whole opening.
    unschedule(kWatch);
    setList(0);
}

void C_MAILBOX_POP::setList(int) {
    // A second call would add every row again, so the flag is set before any building.
    if (m_bBuilt) return;
    m_bBuilt = true;
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    m_noticeReply = client->getJsonPostCopy(0);
    m_notices = C_MAIL_LISTS::entries(m_noticeReply, "notice");
    C_MAIL_LISTS::buildNotices(m_pScroll[0], this, m_notices, m_fRowGap);
    m_giftReply = client->getJsonPostCopy(1);
    m_gifts = C_MAIL_LISTS::entries(m_giftReply, "post");
    m_giftCells = C_MAIL_LISTS::buildGifts(m_pScroll[1], this, m_gifts, m_fRowGap);
    m_membershipReply = client->getJsonPostCopy(2);
    m_memberships = C_MAIL_LISTS::entries(m_membershipReply, "post");
    // The membership rows only where there is a tab for them.
    if (m_pScroll[2]) m_membershipCells = C_MAIL_LISTS::buildMemberships(m_pScroll[2], this, m_memberships, m_fRowGap);
}

void C_MAILBOX_POP::removeListView() {
    m_giftReply = Json::Value();
    m_gifts = Json::Value();
    m_membershipReply = Json::Value();
    m_memberships = Json::Value();
    // These are plain pointers, so they are forgotten before dropCells empties the managers.
    m_giftCells.clear();
    m_membershipCells.clear();
    C_MAIL_LISTS::dropCells();
}

void C_MAILBOX_POP::closePopup() {
    removeListView();
    C_PLAIN_POP::closePopup();
}
