/*
 * Registers three commands and one dump section that show the data tables and texts of the running
 * game. A handler puts its answer into `r` and returns an empty string, or returns a message when
 * the arguments are wrong or the manager is absent. Managers are looked up with getInstance at
 * each call, so a handler never creates one.
 */
#include "core/DataCommands.h"

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"

namespace {

using Args = std::vector<std::string>;

Json::Value records() {
    Json::Value list(Json::arrayValue);
    C_XML_MGR* xml = C_XML_MGR::getInstance();
    if (!xml) return list;
    for (const auto& r : xml->strictRecords()) {
        Json::Value e;
        e["table"] = r.table;
        e["row"] = r.row;
        e["column"] = r.column;
        e["reason"] = r.reason;
        list.append(e);
        // Tested after the append, so 120 records give the first 50.
        if (list.size() >= 50) break;
    }
    return list;
}

}  // namespace

void installDataCommands() {
    auto& ch = eng::CommandChannel::instance();
    ch.registerCommand("table", "NAME ROW COLUMN", [](const Args& a, Json::Value& r) -> std::string {
        long long row = 0, column = 0;
        if (a.size() != 3 || !eng::CommandChannel::parseInt(a[1], row) || !eng::CommandChannel::parseInt(a[2], column))
            return "wants a table name, a row and a column";
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        if (!xml) return "the data tables are not loaded";
        // With strict mode on, a look-up made here can add records like any other.
        r["text"] = xml->getXmlGameData(a[0], static_cast<int>(row), static_cast<int>(column));
        return {};
    });
    ch.registerCommand("text_key", "KEY", [](const Args& a, Json::Value& r) -> std::string {
        if (a.size() != 1) return "wants one key";
        C_TEXT_MGR* text = C_TEXT_MGR::getInstance();
        if (!text) return "the texts are not loaded";
        // A key without a text comes back as itself, so that case is not reported as an error.
        r["text"] = text->getTextData(a[0]);
        return {};
    });
    ch.registerCommand("strict", "on|off|clear", [](const Args& a, Json::Value& r) -> std::string {
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        if (!xml) return "the data tables are not loaded";
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off" && a[0] != "clear")) return "wants on, off or clear";
        // Clearing leaves the mode as it was, and the reply gives the mode in force afterwards.
        if (a[0] == "clear") xml->clearStrictRecords();
        else xml->setStrictLookups(a[0] == "on");
        r["strict"] = xml->strictLookups();
        return {};
    });
    eng::SceneDump::instance().addSection("data_tables", [] {
        Json::Value v;
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        // Judged by document 0 alone; its row count is -1 before any load.
        v["loaded"] = xml != nullptr && xml->rowCount(0) > 0;
        v["strict"] = xml != nullptr && xml->strictLookups();
        v["strict_records"] = static_cast<Json::UInt>(xml ? xml->strictRecords().size() : 0);
        v["first_records"] = records();
        v["texts"] = static_cast<Json::UInt>(C_TEXT_MGR::getInstance() ? C_TEXT_MGR::getInstance()->size() : 0);
        return v;
    });
}
