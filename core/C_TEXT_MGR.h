#pragma once
// Texts by key for the current language, taken from the two text tables. A key without a text
// shows as itself, so a missing translation is visible instead of blank.
#include <functional>
#include <map>
#include <set>
#include <string>

class C_TEXT_MGR {
public:
    // Rows read from each text table.
    static constexpr int kRowsTable1 = 2833;
    // The second table is read further than the 1,928 rows first set: the game's texts outgrew them
    // (and again for the ranking and arena screens).
    static constexpr int kRowsTable2 = 3200;

    static C_TEXT_MGR* init();
    static C_TEXT_MGR* getInstance();
    static void release();

    // Rebuilds the map for the current language (the first row with a key wins).
    bool loadTextDataAll();
    // The same for an explicit language number (outside 1..9 counts as English).
    bool loadTextDataAll(int language);
    // The key itself when it has no text or an empty one. A key the tables lack is logged once
    // (after the tables are loaded), so a missing row shows in the log and not only on screen.
    std::string getTextData(const std::string& key) const;
    // Replaces a known key's text with the key and returns it; "null" for an unknown key.
    std::string setTextData(const std::string& key);

    // Where the current language comes from (the game-state store installs its getter); by
    // default the save store's "languagetype".
    static void setLanguageSource(std::function<int()> source);
    static int currentLanguage();
    size_t size() const { return m_texts.size(); }

private:
    C_TEXT_MGR() = default;
    static C_TEXT_MGR* m_pTextMgr;
    std::map<std::string, std::string> m_texts;
    mutable std::set<std::string> m_reportedMissing;
};
