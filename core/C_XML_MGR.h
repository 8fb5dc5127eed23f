#pragma once
// The XML data tables: 145 game-data tables, two text tables and the sound list, parsed once and
// answered by (table, row, column). Each file is parsed (a few at once, on helper threads), copied into a compact read-only table
// (its cell texts in one pool, every cell an offset into it, rows indexed) and the parse is
// freed, so the tables take less memory than their files. Rows count from 1 (row < 1 reads row 1), columns from 0
// (column < 0 reads column 0). A row or column past the end reads the last one, as walking the
// siblings and stopping at the end does; an empty document, an empty row or an empty cell reads "".
// The data never relies on those: strict mode records every such look-up for the tests.
#include <tinyxml2.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class C_XML_MGR {
public:
    static constexpr int kGameDataCount = 145;
    static constexpr int kGameTextCount = 2;

    static C_XML_MGR* init();
    static C_XML_MGR* getInstance();
    static void release();

    // Parses every table file; a missing or broken file leaves its table empty (and is logged).
    // Right after a passing checkDataSet on the same resource root it parses nothing: the
    // check's tables are kept.
    bool loadXmlDataAll();
    // Start-up proof that the resource root holds the whole data set: every table, both text
    // tables and the sound list exist and parse. False with the first fault (the file, the folder,
    // the parser's line), so the game refuses to start rather than play on empty tables. The
    // check is the load: it fills the tables of the manager (made here when there is none yet).
    static bool checkDataSet(std::string& error);
    // How many documents this manager has parsed from files (start-up parses the data set once).
    int filesParsed() const { return m_filesParsed; }

    std::string getXmlGameData(const std::string& table, int row, int column);
    // "thornwick_text_all_1" / "_2" select the text tables; any other name the sound list.
    std::string getXmlGameText(const std::string& table, int row, int column);
    std::string getXmlGameSounds(const std::string& table, int row, int column);
    // Index of a game-data table, 145 for an unknown name.
    int getXmlGameDataFileName(const std::string& name) const;
    // 0 and 1 for the text tables, 2 otherwise.
    int getXmlGameTextFileName(const std::string& name) const;

    // The 145 table names in index order, and the text-table names.
    static const std::array<std::string, kGameDataCount>& gameDataNames();
    static const std::array<std::string, kGameTextCount>& gameTextNames();

    // Documents by number: 0..144 game data, 145..146 texts, 147 the sound list.
    static constexpr int kDocumentCount = kGameDataCount + kGameTextCount + 1;
    static constexpr int kSoundDocument = kDocumentCount - 1;
    int rowCount(int document) const;
    int cellCount(int document, int row) const;  // row from 1; 0 outside the table
    bool documentParsed(int document) const;
    // The cell as the plain sibling walk finds it in a parsed document, with the same end rules;
    // tests hold the compact tables to it on a fresh parse.
    static std::string walkCell(const tinyxml2::XMLDocument& doc, int row, int column);
    // A parse with the settings the tables are read with (entities decoded, blanks kept).
    static std::unique_ptr<tinyxml2::XMLDocument> newParser();
    // A document's file under the data folder ("game_data/armor.xml" ...).
    static std::string relativePath(int document);
    // Heap bytes the compact tables hold (pool, offsets and row index of every document).
    size_t tableBytes() const;
    // Parses one document from memory (tests and tools).
    bool loadDocument(int document, const char* bytes, size_t size);

    // Strict mode: record look-ups past the last row or cell, into an empty cell or empty table,
    // and game-data look-ups of an unknown table name.
    struct LookupRecord {
        std::string table;
        int row = 0;
        int column = 0;
        std::string reason;  // "unknown table", "no rows", "row past end", "column past end", "empty cell"
    };
    void setStrictLookups(bool on) { m_strict = on; }
    bool strictLookups() const { return m_strict; }
    const std::vector<LookupRecord>& strictRecords() const { return m_records; }
    void clearStrictRecords() { m_records.clear(); }

private:
    C_XML_MGR();
    static C_XML_MGR* m_pXmlMgr;

    // Per document: the text of every cell, row after row, copied out of the parse.
    struct Table {
        std::string pool;                // every cell's text, each ended by a zero byte
        std::vector<uint32_t> rowStart;  // rowStart[r] .. rowStart[r+1]: the cells of row r (0-based)
        std::vector<uint32_t> text;      // per cell: where its text starts in the pool, kNoText if none
    };
    static constexpr uint32_t kNoText = 0xffffffffu;
    // The compact copy of a parse; it touches nothing shared, so parsing threads make their own.
    static Table compacted(const tinyxml2::XMLDocument& doc);
    // Parses every document into the tables, a few files at a time on helper threads. With
    // `error` it stops at the first fault in document order and says what it is there; without,
    // it logs each and goes on.
    bool loadAll(std::string* error);
    std::string cell(int document, const std::string& tableName, int row, int column);
    void record(const std::string& table, int row, int column, const char* reason);

    std::vector<Table> m_tables;
    std::vector<bool> m_parsed;
    // The resource root a passing check loaded from, until the loading step has used it.
    std::string m_checkedRoot;
    int m_filesParsed = 0;
    std::unordered_map<std::string, int> m_nameIndex;
    bool m_strict = false;
    std::vector<LookupRecord> m_records;
};
