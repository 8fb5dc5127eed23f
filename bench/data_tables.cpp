// Loading every data table through the table manager (parse plus the look-up index) against the
// bare tinyxml2 parse of the same files, and one look-up of the last cell of the largest table
// through the index and through the sibling walk.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace {

const std::string kData = std::string(THORNWICK_SOURCE_DIR) + "/data";

std::vector<std::string> allFiles() {
    std::vector<std::string> files;
    for (const auto& n : C_XML_MGR::gameDataNames()) files.push_back(kData + "/game_data/" + n + ".xml");
    for (const auto& n : C_XML_MGR::gameTextNames()) files.push_back(kData + "/game_text/" + n + ".xml");
    files.push_back(kData + "/game_sounds/soundlist.xml");
    return files;
}

void BM_LoadXmlDataAll(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::FileUtils::getInstance()->setResourceRoot(kData);
    C_XML_MGR::release();
    C_XML_MGR* xml = C_XML_MGR::init();
    for (auto _ : state) xml->loadXmlDataAll();
}
BENCHMARK(BM_LoadXmlDataAll)->Unit(benchmark::kMillisecond);

void BM_BareTinyxml2Parse(benchmark::State& state) {
    const std::vector<std::string> files = allFiles();
    std::vector<tinyxml2::XMLDocument> docs(files.size());
    for (auto _ : state)
        for (size_t i = 0; i < files.size(); ++i) {
            docs[i].Clear();
            docs[i].LoadFile(files[i].c_str());
        }
}
BENCHMARK(BM_BareTinyxml2Parse)->Unit(benchmark::kMillisecond);

struct Largest {
    std::string table;
    int document = 0, row = 0, column = 0;
};

Largest largest(C_XML_MGR* xml) {
    Largest best;
    long cells = -1;
    for (int d = 0; d < C_XML_MGR::kGameDataCount; ++d) {
        long n = 0;
        for (int r = 1; r <= xml->rowCount(d); ++r) n += xml->cellCount(d, r);
        if (n > cells) {
            cells = n;
            best = {C_XML_MGR::gameDataNames()[d], d, xml->rowCount(d), xml->cellCount(d, xml->rowCount(d)) - 1};
        }
    }
    return best;
}

void BM_LastCellOfLargestTable(benchmark::State& state) {
    eng::FileUtils::getInstance()->setResourceRoot(kData);
    C_XML_MGR::release();
    C_XML_MGR* xml = C_XML_MGR::init();
    xml->loadXmlDataAll();
    const Largest l = largest(xml);
    for (auto _ : state) benchmark::DoNotOptimize(xml->getXmlGameData(l.table, l.row, l.column));
    state.SetLabel(l.table + " (" + std::to_string(l.row) + ", " + std::to_string(l.column) + ")");
}
BENCHMARK(BM_LastCellOfLargestTable);

void BM_LastCellOfLargestTableBySiblingWalk(benchmark::State& state) {
    eng::FileUtils::getInstance()->setResourceRoot(kData);
    C_XML_MGR::release();
    C_XML_MGR* xml = C_XML_MGR::init();
    xml->loadXmlDataAll();
    const Largest l = largest(xml);
    for (auto _ : state) benchmark::DoNotOptimize(xml->walkCell(l.document, l.row, l.column));
    state.SetLabel(l.table);
}
BENCHMARK(BM_LastCellOfLargestTableBySiblingWalk);

}  // namespace
