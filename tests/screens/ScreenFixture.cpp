/*
 * Gives each test a fresh set of game stores, a running scene and a game-server client whose
 * network is a scripted responder. The responder runs on the client's worker thread: it logs a
 * request, waits while that request is held, then answers from the rules. The rules, the log and
 * the holds are shared with the test thread and guarded by one mutex, with a condition variable to
 * wake a held request. A test usually sets rules, opens a popup and calls flush, which lets the
 * answers arrive in a frame it chooses. TearDown has to lift the holds before the client is
 * destroyed.
 */
#include "tests/screens/ScreenFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "platform/AdMob.h"
#include "platform/PlatformRecorder.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "screens/rewards/PopupRoulette.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "tests/support/BuildSpeed.h"

namespace screens_test {

namespace {
// Runs at both ends of a test: at the start it drops what other fixtures left behind, at the end
// what this test made.
void dropStores() {
    // The quest lists point at the scroll view of the quest screen that built them last, which
    // went with that test's scene.
    C_QUEST_MGR::release();
    // A test that fills the inventories leaves them full for the next one otherwise.
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_POST_MGR::release();
    C_MEMBERSHIP_MGR::release();
    C_REWARD_MGR::release();
    C_SIMPLEPOP_MGR::release();
    C_POPUP_MGR::release();
    C_POPUP_MGR::clearBuilders();
    C_SERVER_DATA_MANAGER::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
}

// Counts labels in the whole subtree, the starting node included, whose text matches exactly.
void collectTexts(const eng::Node* n, const std::string& text, int& found) {
    if (auto* l = dynamic_cast<const eng::Label*>(n); l && l->getString() == text) ++found;
    for (const eng::Node* c : n->getChildren()) collectTexts(c, text, found);
}
}  // namespace

void ScreenFixture::SetUp() {
    EngineFixture::SetUp();
    auto& view = eng::Director::getInstance()->getView();
    // The frame and the design size are equal, so positions in the scene and on the screen have
    // the same scale.
    view.setFrameSize(eng::Size(480, 270));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::SHOW_ALL);
    C_SETTINGS* s = C_SETTINGS::init();
    s->resetOverrides();
    s->set("game_mode", "2");
    s->set(C_SERVER_DATA_MANAGER::kTestUrlSetting, "http://game.test/thornwick/");
    dropStores();
    // The old client goes before the lists are cleared, because a responder still at work would
    // use those same lists, and they are cleared here without the lock.
    eng::HttpClient::destroyInstance();
    m_rules.clear();
    m_sent.clear();
    m_answered = 0;
    m_heldScripts.clear();
    auto fake = std::make_shared<eng::FakeTransport>();
    fake->setResponder([this](const eng::HttpTransfer& t) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Logged before the wait, so sentTo already shows a request that is still held.
        m_sent.push_back({t.url, std::string(t.body.begin(), t.body.end())});
        m_waiting = t.url;
        // Waiting gives up the mutex, which lets the test add rules or lift holds meanwhile. The
        // condition is checked again on each wake-up, as a release may concern another script.
        m_cv.wait(lock, [this, &t] { return !heldLocked(t.url); });
        m_waiting.reset();
        eng::HttpTransferResult r = eng::FakeTransport::failure("no scripted reply");
        // Goes from the newest rule to the oldest, so of two rules for one script the later wins.
        // A rule matches any part of the address: "time.php" would also answer
        // "attendance_time.php".
        for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it)
            if (t.url.find(it->first) != std::string::npos) {
                r = eng::FakeTransport::reply(200, it->second);
                break;
            }
        ++m_answered;
        return r;
    });
    eng::HttpClient::setDefaultTransport(fake);
    platform::PlatformRecorder::instance().clear();
    platform::AdMob::instance().reset();
    CSingletonBase<C_SOUND_MGR>::getInstance()->resetForTest();
    // The tables and the English texts stay loaded from one test to the next, but other fixtures
    // in the same run release them at their teardown: read again whatever is not there now,
    // rather than trusting a flag set by an earlier test.
    C_XML_MGR* xml = C_XML_MGR::init();
    if (!xml->documentParsed(0)) xml->loadXmlDataAll();
    C_TEXT_MGR* texts = C_TEXT_MGR::init();
    if (texts->size() == 0) texts->loadTextDataAll(2);
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->readJson(false);
    j->readTimeJson();
    dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    mgr = C_POPUP_MGR::init();
    client = C_SERVER_DATA_MANAGER::init();
    scene = runScene();
    hub = eng::Layer::create();
    hub->setContentSize(eng::Size(480, 270));
    scene->addChild(hub);
    dm->setMainSceneLayer(hub);
    client->setWinSize();
}

void ScreenFixture::TearDown() {
    // Must come first: a worker still waiting on a held request could not finish while its client
    // is being destroyed.
    release();
    PopupRoulette::setSource(nullptr);
    eng::HttpClient::destroyInstance();
    // The transport's responder captures this fixture, so it must not stay the default once the
    // fixture is gone.
    eng::HttpClient::setDefaultTransport(nullptr);
    dropStores();
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void ScreenFixture::reply(const std::string& script, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rules.emplace_back(script, body);
}

void ScreenFixture::hold(const std::string& script) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldScripts.push_back(script);
}

void ScreenFixture::release(const std::string& script) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A named release removes holds with exactly that name, while a hold itself matches any
        // part of an address. Releasing one script therefore does not lift a hold on everything.
        if (script.empty()) m_heldScripts.clear();
        else m_heldScripts.erase(std::remove(m_heldScripts.begin(), m_heldScripts.end(), script), m_heldScripts.end());
    }
    // Notified after the lock is dropped, so the woken worker can take the mutex at once.
    m_cv.notify_all();
}

bool ScreenFixture::heldLocked(const std::string& url) const {
    for (const std::string& h : m_heldScripts)
        if (h.empty() || url.find(h) != std::string::npos) return true;
    return false;
}

void ScreenFixture::flush() {
    // The worker answers in sending order, so once it waits on a held request every answer
    // before that one is queued; otherwise every request's answer is. The limit is a fail-safe.
    const auto end = std::chrono::steady_clock::now() + testing_support::scaledLimit(std::chrono::seconds(30));
    while (eng::HttpClient::hasInstance() && eng::HttpClient::getInstance()->unansweredCount() > 0 &&
           std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Both conditions are needed: after a release, m_waiting stays set until the worker
            // wakes, and in that time the loop must go on waiting for the answer.
            if (m_waiting && heldLocked(*m_waiting)) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Runs even when the loop ended early, so answers queued before a held request are still
    // delivered.
    step(1);
}

std::vector<std::string> ScreenFixture::sentTo(const std::string& script) {
    // The worker may be adding to the log at this moment, so the matches are copied out under the
    // lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& s : m_sent)
        if (s.url.find(script) != std::string::npos) out.push_back(s.body);
    return out;
}

std::vector<std::string> ScreenFixture::sentScripts() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& s : m_sent) {
        // Cuts at ".php" first, so a slash later in the address cannot mislead the search for the
        // last one. An address without ".php" is kept whole and gives what follows its last slash.
        std::string name = s.url.substr(0, s.url.find(".php"));
        out.push_back(name.substr(name.rfind('/') + 1));
    }
    return out;
}

void ScreenFixture::clearSent() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.clear();
    m_answered = 0;
}

// Compares addresses without following p, so it can be asked about a popup that has been closed.
bool ScreenFixture::isOpen(const Custom_Pop* p) const {
    for (Custom_Pop* q : mgr->getPopupList())
        if (q == p) return true;
    return false;
}

// Looks for boxes among the layer's direct children, then counts matching labels at any depth
// inside them. A null layer gives 0.
int ScreenFixture::boxesShowing(eng::Node* layer, const std::string& text) {
    int found = 0;
    if (layer)
        for (const eng::Node* c : layer->getChildren())
            if (c->getName() == "simple_popup") collectTexts(c, text, found);
    return found;
}

int ScreenFixture::toastsShowing(const std::string& text) {
    int found = 0;
    if (C_SIMPLEPOP_MGR* m = C_SIMPLEPOP_MGR::getInstance())
        for (C_SimplePop_Slot* s : m->getSlotList())
            if (s->getLabel() && s->getLabel()->getString() == text) ++found;
    return found;
}

std::vector<int> ScreenFixture::plusTabs(const C_CURRENCY_BAR& bar) {
    return shopTabsAskedBy({bar.goldPlus, bar.diaPlus, bar.energyPlus});
}

std::vector<int> ScreenFixture::shopTabsAskedBy(const std::vector<const eng::Node*>& pluses) {
    std::vector<int> tabs;
    // The builder holds a reference to the local list, so it has to be removed again before this
    // function returns.
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_SHOP, [&tabs] {
        struct Shop : Custom_Pop {
            std::vector<int>* tabs = nullptr;
            void setTab(int t) override { tabs->push_back(t); }
        };
        auto* s = eng::createWithInit<Shop>();
        s->tabs = &tabs;
        return s;
    });
    for (const eng::Node* plus : pluses) {
        const size_t before = mgr->getPopupList().size();
        tapNode(plus);
        // Closes what the tap opened, so it does not cover the next button. A tap that opens
        // nothing is passed over, and the result is then shorter than the list of buttons.
        if (mgr->getPopupList().size() > before) mgr->deletePopup(mgr->getPopupList().back());
    }
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_SHOP, nullptr);
    return tabs;
}

}  // namespace screens_test
