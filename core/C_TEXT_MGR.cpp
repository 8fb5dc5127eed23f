/*
 * Turns the two text tables into one key-to-text map for a single language and answers look-ups
 * from that map. A load reads its cells through C_XML_MGR, so that manager's tables must be filled
 * first, or the cells read as blank. A change of language shows only after another load.
 */
#include "core/C_TEXT_MGR.h"

#include "core/C_JSON_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"

C_TEXT_MGR* C_TEXT_MGR::m_pTextMgr = nullptr;

namespace {
std::function<int()>& languageSource() {
    static std::function<int()> s;
    return s;
}
}  // namespace

C_TEXT_MGR* C_TEXT_MGR::init() {
    if (!m_pTextMgr) m_pTextMgr = new C_TEXT_MGR();
    return m_pTextMgr;
}

C_TEXT_MGR* C_TEXT_MGR::getInstance() { return m_pTextMgr; }

void C_TEXT_MGR::release() {
    delete m_pTextMgr;
    m_pTextMgr = nullptr;
}

void C_TEXT_MGR::setLanguageSource(std::function<int()> source) { languageSource() = std::move(source); }

// An installed source is asked first, the save store only without one; with neither the answer
// stays 2. Both pass the same range check, so 0 or 12 becomes 2.
int C_TEXT_MGR::currentLanguage() {
    int lang = 2;
    if (languageSource()) lang = languageSource()();
    else if (C_JSON_MGR* json = C_JSON_MGR::getInstance()) lang = json->getIntegerForKey("languagetype");
    return lang >= 1 && lang <= 9 ? lang : 2;
}

bool C_TEXT_MGR::loadTextDataAll() { return loadTextDataAll(currentLanguage()); }

bool C_TEXT_MGR::loadTextDataAll(int language) {
    if (language < 1 || language > 9) language = 2;
    m_texts.clear();
    C_XML_MGR* xml = C_XML_MGR::init();
    const auto& tables = C_XML_MGR::gameTextNames();
    const int rows[2] = {kRowsTable1, kRowsTable2};
    // Column 0 holds the key. A row count may exceed its table: a row past the end reads the last
    // row again, and emplace ignores the key it already has.
    for (int t = 0; t < 2; ++t)
        for (int r = 1; r <= rows[t]; ++r)
            m_texts.emplace(xml->getXmlGameText(tables[t], r, 0), xml->getXmlGameText(tables[t], r, language));
    return true;
}

std::string C_TEXT_MGR::getTextData(const std::string& key) const {
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        if (!m_texts.empty() && m_reportedMissing.insert(key).second)
            eng::log("texts: no text for the key %s in the text tables", key.c_str());
        return key;
    }
    if (it->second.empty()) return key;
    return it->second;
}

std::string C_TEXT_MGR::setTextData(const std::string& key) {
    auto it = m_texts.find(key);
    if (it == m_texts.end()) return "null";
    it->second = key;
    return it->second;
}
