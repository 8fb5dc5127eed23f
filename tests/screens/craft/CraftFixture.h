#pragma once
// The craft screens over a scripted game server: every report is recorded and answered with a
// reply the case chooses ("log_insert_completed" by default), materials and diamonds set to what
// a recipe needs, and the craft screen, its details and the smithy opened through the factory.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ScrollView.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"

namespace screens_test {

class CraftFixture : public ItemPopupsFixture {
protected:
    void SetUp() override {
        ItemPopupsFixture::SetUp();
        C_SERVER_DATA_MANAGER::release();
        transport = std::make_shared<eng::FakeTransport>();
        transport->setResponder([this](const eng::HttpTransfer& t) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sent.push_back(t.url + " " + std::string(t.body.begin(), t.body.end()));
            return eng::FakeTransport::reply(200, reply);
        });
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(transport);
        client = C_SERVER_DATA_MANAGER::init();
    }
    void TearDown() override {
        C_SERVER_DATA_MANAGER::release();
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(nullptr);
        ItemPopupsFixture::TearDown();
    }

    // The reports sent so far ("URL BODY"), and those naming `script`.
    std::vector<std::string> sent() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }
    std::vector<std::string> sentTo(const std::string& script) {
        std::vector<std::string> out;
        for (const std::string& s : sent())
            if (s.find(script) != std::string::npos) out.push_back(s);
        return out;
    }
    // Steps until the server's reply to the last report has been read.
    bool answered(const std::string& script) {
        return stepUntil([&] { return !sentTo(script).empty() && eng::HttpClient::getInstance()->pendingCount() == 0; });
    }

    // Exactly the materials recipe `r` needs, plus `extra` of each, and nothing else.
    void stockFor(int r, double extra = 0) {
        for (int m = 1; m <= 29; ++m) dm->setGroceryValue(m, -dm->getGroceryValue(m));
        for (int m = 1; m <= 22; ++m) {
            const int need = dm->getXmlGameInt("craft", r, m + 6);
            if (need > 0) dm->setGroceryValue(m, need + extra);
        }
    }
    // Whether a list shows the top of its content.
    static bool atTop(eng::ui::ScrollView* list) {
        return list->getInnerContainerPosition().y ==
               list->getContentSize().height - list->getInnerContainerSize().height;
    }
    // Every free rune number and every free item number of the current hero taken by a plain
    // record, the managers reloaded.
    void fillRunes() {
        for (int n = 1; n <= dm->getStoneInventoryMax(); ++n) {
            if (savedOrHeld(C_STONE::recordKey(n))) continue;
            C_STONE rune;
            rune.nStoneNum = n;
            rune.nStoneUniqueNum = 5000 + n;
            rune.eType = 1;
            rune.nLv = 1;
            rune.saveStone(false);
        }
        sm->loadStoneData(-1);
    }
    void fillItems() {
        const int hero = dm->getCharacterType();
        for (int n = 1; n <= dm->getInventoryMax(hero); ++n) {
            if (savedOrHeld(C_ITEM::recordKey(hero, n))) continue;
            C_ITEM item;
            item.nItemNum = n;
            item.nUniqueNum = 7000 + n;
            item.nCharacterType = hero;
            item.eType = ITEM::E_ITEM_TYPE(3);
            item.nNum = item.nLv = 5;
            item.saveItem(hero, false);
        }
        im->loadItemData(hero, -1);
    }
    static bool savedOrHeld(const std::string& key) {
        const Json::Value& root = C_JSON_MGR::getInstance()->userDataObject();
        return root.isMember(key) && !root[key].isNull();
    }
    void setDia(double d) { dm->addDia(d - dm->getDia(), false); }
    int price(int r) const { return dm->getXmlGameInt("craft", r, 6); }

    std::shared_ptr<eng::FakeTransport> transport;
    C_SERVER_DATA_MANAGER* client = nullptr;
    std::string reply = "log_insert_completed";

private:
    std::mutex m_mutex;
    std::vector<std::string> m_sent;
};

}  // namespace screens_test
