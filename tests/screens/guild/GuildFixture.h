#pragma once
// The guild screens on the scripted network: the guild-server client and the list keeper made,
// the first visit's guild hint already seen (and no tutorial box built), and the guild's record
// as a reply would store it.
#include <json/json.h>

#include <string>

#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "tests/screens/ScreenFixture.h"

namespace screens_test {

class GuildFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        guild = C_SERVER_GUILD_MANAGER::init();
        C_GUILD_MGR::init();
        dm->setTutorialPopNow(24);
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
    }
    void TearDown() override {
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
        ScreenFixture::TearDown();
    }
    void setInfo(const Json::Value& info) {
        ASSERT_TRUE(guild->readJsonGuildInfo(Json::writeString(Json::StreamWriterBuilder(), info)));
    }
    // A level-1 guild of two members that anyone may join.
    static Json::Value guildOf(const std::string& master, int mark = 5) {
        Json::Value v;
        v["guild_name"] = "Thorns";
        v["guild_master"] = master;
        v["guild_level"] = 1;
        v["guild_exp"] = 500;
        v["list_no"] = 3;
        v["guild_mark_no"] = mark;
        v["guild_mem_cnt_now"] = 2;
        v["join_free"] = 1;
        v["join_open"] = 1;
        return v;
    }
    // The open popup of a class (the last one opened), or null.
    template <class T>
    T* openPopup() {
        T* found = nullptr;
        for (Custom_Pop* p : mgr->getPopupList())
            if (auto* t = dynamic_cast<T*>(p)) found = t;
        return found;
    }
    // The open popup of a name, or null.
    Custom_Pop* popupNamed(const std::string& name) {
        for (Custom_Pop* p : mgr->getPopupList())
            if (p->getName() == name) return p;
        return nullptr;
    }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
};

}  // namespace screens_test
