/*
 * Swaps loaded data tables for XML text built in memory and reloads the shipped ones afterwards. A
 * single-cell edit copies the whole table out of the manager and goes through the same replacement
 * as a full one. Each successful replacement records the table's name, which is what the restore
 * works from.
 */
#include "tests/support/TableOverrides.h"
#include "tests/support/BuildPaths.h"

#include <fstream>
#include <sstream>

#include "core/C_XML_MGR.h"

namespace testing_support {

namespace {
// Reads the file whole, in binary, and loads it into the same document slot that set() filled.
void loadShipped(const std::string& name) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (!x) return;
    std::ifstream in(testing_support::sourceDir() + "/data/game_data/" + name + ".xml", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    x->loadDocument(x->getXmlGameDataFileName(name), bytes.data(), bytes.size());
}
}  // namespace

void TableOverrides::loadShippedOnce() {
    static bool loaded = false;
    if (loaded) return;
    C_XML_MGR::init()->loadXmlDataAll();
    loaded = true;
}

bool TableOverrides::set(const std::string& table, const std::vector<Row>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n";
    for (const Row& r : rows) {
        xml += "<r>";
        for (const std::string& c : r) xml += "<c>" + c + "</c>";
        xml += "</r>\n";
    }
    xml += "</table>\n";
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (!x || !x->loadDocument(x->getXmlGameDataFileName(table), xml.data(), xml.size())) return false;
    // Recorded only after a successful load; a table set twice is listed twice and reloaded twice.
    m_tables.push_back(table);
    return true;
}

bool TableOverrides::setCell(const std::string& table, int row, int column, const std::string& value) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    if (!x) return false;
    const int doc = x->getXmlGameDataFileName(table);
    if (doc == C_XML_MGR::kGameDataCount) return false;
    // With 3 rows of 2 cells, row 3 column 1 is the last cell accepted.
    if (row < 1 || row > x->rowCount(doc) || column < 0 || column >= x->cellCount(doc, row)) return false;
    std::vector<Row> rows;
    // All cells are copied out before set() replaces the document they are read from.
    for (int r = 1; r <= x->rowCount(doc); ++r) {
        Row cells;
        for (int c = 0; c < x->cellCount(doc, r); ++c)
            cells.push_back(r == row && c == column ? value : x->getXmlGameData(table, r, c));
        rows.push_back(cells);
    }
    return set(table, rows);
}

void TableOverrides::restoreAll() {
    for (const std::string& t : m_tables) loadShipped(t);
    m_tables.clear();
}

}  // namespace testing_support
