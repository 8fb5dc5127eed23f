// The name a new player types and its round trip to the server, for the two screens that ask for
// one (the first start's and the agreement's): the name is sent for the server's check, its answer
// looked for every kPollInterval until kPollLimit looks have gone, and a taken name inserted.
#pragma once

#include <string>

namespace eng { class Node; }

class C_NAME_CHECK {
public:
    static constexpr float kPollInterval = 0.1f;
    static constexpr int kPollLimit = 50;

    // Where one look for the server's answer stands.
    enum class Look { Waiting, Unanswered, Answered };

    // Sends a typed name of more than four bytes for the check; a shorter one sends nothing (false).
    bool send(eng::Node* owner, const std::string& typed);
    // Sends the kept name again, as the confirm button does.
    void resend(eng::Node* owner);
    // One look for the answer to the first send, or to the resend (each keeps its own count).
    Look lookAfterSend() { return look(m_sendLooks); }
    Look lookAfterResend() { return look(m_resendLooks); }
    // The message for an answered resend, or null when the name may be inserted.
    static const char* refusal(bool accepted, bool termsAgreed);
    // Registers the accepted name with the server and the store.
    void insert() const;
    // The back key takes the acceptance back.
    void forget() { m_accepted = false; }

    bool isAccepted() const { return m_accepted; }
    const std::string& name() const { return m_name; }

private:
    Look look(int& looks);

    std::string m_name;
    bool m_accepted = false;
    int m_sendLooks = 0;
    int m_resendLooks = 0;
};
