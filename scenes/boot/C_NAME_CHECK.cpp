/*
 * Carries one typed name through its exchange with the server. Both requests return nothing: send
 * or resend posts the name and zeroes its own counter, and look is then called again and again to
 * read the server object's flags until it answers or gives up.
 */
#include "scenes/boot/C_NAME_CHECK.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

bool C_NAME_CHECK::send(eng::Node* owner, const std::string& typed) {
    if (typed.size() <= 4) return false;
    m_name = typed;
    C_SERVER_DATA_MANAGER::init()->onPostNameCheck(owner, m_name);
    m_accepted = false;
    m_sendLooks = 0;
    return true;
}

void C_NAME_CHECK::resend(eng::Node* owner) {
    C_SERVER_DATA_MANAGER::init()->onPostNameCheck(owner, m_name);
    m_resendLooks = 0;
}

C_NAME_CHECK::Look C_NAME_CHECK::look(int& looks) {
    // A round trip takes longer than one look: the answer is waited for up to kPollLimit looks.
    ++looks;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    // An open popup holds the answer back even when the network flag is set, yet such a look still
    // counts towards the limit.
    const bool answered = server->isNetWork() && !C_DATA_MANAGER::getInstance()->getPopup();
    if (answered) {
        m_accepted = server->isName();
        return Look::Answered;
    }
    if (looks < kPollLimit) return Look::Waiting;
    m_accepted = false;
    return Look::Unanswered;
}

const char* C_NAME_CHECK::refusal(bool accepted, bool termsAgreed) {
    if (!accepted) return termsAgreed ? "TEXT_MAIN_54" : "TEXT_MAIN_55";
    if (!termsAgreed) return "TEXT_MAIN_53";
    return nullptr;
}

void C_NAME_CHECK::insert() const {
    C_SERVER_DATA_MANAGER::init()->onPostNameInsert(m_name);
    C_DATA_MANAGER::getInstance()->setUserName(m_name.c_str());
}
