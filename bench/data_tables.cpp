// Loading every data table through the table manager (parse, then the compact copy, then the
// parse freed) against the bare tinyxml2 parse of the same files; the heap the loaded tables hold
// against the bytes of their files (and against keeping the parsed documents, as the tables once
// did); and one look-up of the last cell of the largest table, through the compact table and by
// walking a parse of it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>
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

size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

size_t xmlBytes() {
    size_t n = 0;
    for (const auto& f : allFiles()) n += std::filesystem::file_size(f);
    return n;
}

void BM_LoadXmlDataAll(benchmark::State& state) {
    eng::LogCapture::instance().setEcho(false);
    eng::FileUtils::getInstance()->setResourceRoot(kData);
    C_XML_MGR::release();
    C_XML_MGR* xml = C_XML_MGR::init();
    for (auto _ : state) xml->loadXmlDataAll();
    // What a loaded manager holds, counted from an empty one.
    C_XML_MGR::release();
    const size_t before = heapInUse();
    C_XML_MGR::init()->loadXmlDataAll();
    const double held = static_cast<double>(heapInUse() - before), xml_ = static_cast<double>(xmlBytes());
    state.counters["xml_bytes"] = xml_;
    state.counters["tables_heap_bytes"] = held;
    state.counters["tables_per_xml_byte"] = held / xml_;
    C_XML_MGR::release();
}
BENCHMARK(BM_LoadXmlDataAll)->Unit(benchmark::kMillisecond);

// The heap the parsed documents themselves take when they are kept, as the tables once kept them.
void BM_KeptDocumentsHeap(benchmark::State& state) {
    const std::vector<std::string> files = allFiles();
    double held = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::vector<std::unique_ptr<tinyxml2::XMLDocument>> docs;
        for (const auto& f : files) {
            docs.push_back(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE));
            docs.back()->LoadFile(f.c_str());
        }
        held = static_cast<double>(heapInUse() - before);
    }
    state.counters["documents_heap_bytes"] = held;
    state.counters["documents_per_xml_byte"] = held / static_cast<double>(xmlBytes());
}
BENCHMARK(BM_KeptDocumentsHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareTinyxml2Parse(benchmark::State& state) {
    const std::vector<std::string> files = allFiles();
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    for (auto _ : state)
        for (const auto& f : files) {
            doc.Clear();
            doc.LoadFile(f.c_str());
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
    auto parsed = C_XML_MGR::newParser();
    parsed->LoadFile((kData + "/" + C_XML_MGR::relativePath(l.document)).c_str());
    for (auto _ : state) benchmark::DoNotOptimize(C_XML_MGR::walkCell(*parsed, l.row, l.column));
    state.SetLabel(l.table);
}
BENCHMARK(BM_LastCellOfLargestTableBySiblingWalk);

}  // namespace
