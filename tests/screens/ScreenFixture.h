#pragma once
// A hub-like running scene at the 480 x 270 design size, with the save store, the game-state
// store, the popup factory and the game-server client on a scripted network: each request is
// answered by the first rule whose script matches (a failure when none does), and replies can
// be held back so a test decides the frame they arrive in.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace screens_test {

class ScreenFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replies: a request whose address holds `script` is answered with `body` (the latest rule
    // for a script replaces an earlier one).
    void reply(const std::string& script, const std::string& body);
    // While held, requests (or only those to `script`) wait in the network until released.
    void hold(const std::string& script = "");
    void release(const std::string& script = "");
    // Waits (in real time, no frames) until every request sent has its answer queued (those
    // behind a held one aside), then runs one frame, in which the answers reach their handlers.
    void flush();
    // The form bodies sent to a script, in order.
    std::vector<std::string> sentTo(const std::string& script);
    int sentCount(const std::string& script) { return static_cast<int>(sentTo(script).size()); }
    // The addresses of every request sent, in order, each cut to its script's name ("rank_list_level").
    std::vector<std::string> sentScripts();
    void clearSent();

    // Builds popup `value` and shows it over the hub layer.
    template <class T>
    T* open(int value) {
        Custom_Pop* p = mgr->createPopup(value);
        if (p) p->showPopup(hub);
        return dynamic_cast<T*>(p);
    }
    // A tap at the middle of a node on screen.
    static void tapNode(const eng::Node* node) { eng::InputInjector::tap(eng::InputInjector::centreOf(node)); }
    bool isOpen(const Custom_Pop* p) const;
    // A text key's text.
    std::string text(const char* key) { return dm->getTextData(key); }
    // The timed text boxes on a layer that show `text`.
    static int boxesShowing(eng::Node* layer, const std::string& text);
    // The message toasts showing `text`.
    static int toastsShowing(const std::string& text);
    // Taps the gold, diamond and energy "+" buttons of a currency bar in turn, with a shop stand-in
    // that records the tab each asks for (each shop closed again); the tabs asked for.
    std::vector<int> plusTabs(const C_CURRENCY_BAR& bar);
    // The same for any "+" buttons, tapped in turn.
    std::vector<int> shopTabsAskedBy(const std::vector<const eng::Node*>& pluses);

    C_DATA_MANAGER* dm = nullptr;
    C_POPUP_MGR* mgr = nullptr;
    C_SERVER_DATA_MANAGER* client = nullptr;
    eng::Scene* scene = nullptr;
    eng::Layer* hub = nullptr;

private:
    struct Sent {
        std::string url, body;
    };
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::pair<std::string, std::string>> m_rules;
    std::vector<Sent> m_sent;
    int m_answered = 0;
    std::vector<std::string> m_heldScripts;  // "" holds every request
    std::optional<std::string> m_waiting;     // the address of the request the network holds now
    bool heldLocked(const std::string& url) const;  // with m_mutex held
};

}  // namespace screens_test
