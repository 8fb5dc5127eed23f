// One flushed setter on the save of a long-played account (about 600 KB: every stage, quest and
// counter family filled, 300 item and 100 rune records), against the straightforward flush
// (render the styled text twice, digest, write, parse the file back). The setter's figure is the
// frame thread's: the store's writer thread digests and writes the text beside it, so its wall
// time holds no wait for the disk. "of_target" is the frame thread's CPU against its 1 ms target;
// BM_FlushedSetterWaitedForTheDisk is the same setter with the write waited for (what it cost
// on the frame thread before the writer thread).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/LongPlayedRecords.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace {

std::string folder() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        const char* made = mkdtemp(tmpl);
        return std::string(made ? made : "/tmp/thornwick-bench");
    }();
    return dir;
}

void fillLongPlayedAccount(C_JSON_MGR* j) {
    char key[96];
    for (int type = 1; type <= 22; ++type)
        for (int diff = 0; diff < 4; ++diff)
            for (int stage = 1; stage <= 40; ++stage) {
                std::snprintf(key, sizeof key, "stage_%02d_%d_%02d_star", type, diff, stage);
                j->setIntegerForKey(key, 3, false);
                std::snprintf(key, sizeof key, "stage_%02d_%d_%02d_clear_time", type, diff, stage);
                j->setIntegerForKey(key, 100 + stage * 7 + type, false);
            }
    for (int line = 0; line < 20; ++line)
        for (int q = 0; q < 23; ++q) {
            std::snprintf(key, sizeof key, "quest_%02d_%02d_progress", line, q);
            j->setIntegerForKey(key, line * 1000 + q, false);
        }
    for (int c = 0; c < 400; ++c) {
        std::snprintf(key, sizeof key, "counter_%03d", c);
        j->setDoubleForKey(key, c * 1.25, false);
    }
    for (int i = 0; i < 300; ++i) {
        Json::Value item = bench::longPlayedItem(i);
        std::snprintf(key, sizeof key, "item_%d", 100000 + i);
        j->setArrayForKey(key, item, false);
    }
    for (int r = 0; r < 100; ++r) {
        Json::Value rune = bench::longPlayedRune(r);
        std::snprintf(key, sizeof key, "stone_%d", 500000 + r);
        j->setArrayForKey(key, rune, false);
    }
    j->setStringForKey("user_name", "LongPlayer", false);
    j->setIntegerForKey("gold", 1, true);
    j->readJson(false);
    j->setIntegerForKey("gold", 1, true);
}

C_JSON_MGR* prepare() {
    eng::LogCapture::instance().setEcho(false);
    eng::FileUtils::getInstance()->setWritablePath(folder());
    C_JSON_MGR::release();
    C_JSON_MGR::setGameModeSource([] { return 1; });
    C_JSON_MGR* j = C_JSON_MGR::init();
    fillLongPlayedAccount(j);
    j->waitForWrites();
    return j;
}

void BM_FlushedSetterOnLongPlayedSave(benchmark::State& state) {
    C_JSON_MGR* j = prepare();
    const auto size = std::filesystem::file_size(folder() + "/user_data.json");
    int v = 0;
    for (auto _ : state) j->setIntegerForKey("gold", ++v, true);
    j->waitForWrites();  // after the timed loop: the last write is not the setters' cost
    state.counters["file_kb"] = static_cast<double>(size) / 1024.0;
    state.counters["of_target"] =
        benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlushedSetterOnLongPlayedSave)->Unit(benchmark::kMillisecond);

void BM_FlushedSetterWaitedForTheDisk(benchmark::State& state) {
    C_JSON_MGR* j = prepare();
    int v = 0;
    for (auto _ : state) {
        j->setIntegerForKey("gold", ++v, true);
        j->waitForWrites();
    }
}
BENCHMARK(BM_FlushedSetterWaitedForTheDisk)->Unit(benchmark::kMillisecond);

// The flush done literally, for comparison: render for the digest, render for the file, write,
// parse the file back and render once more to check its digest.
void BM_LiteralFlushOnLongPlayedSave(benchmark::State& state) {
    C_JSON_MGR* j = prepare();
    Json::Value obj = j->userDataObject();
    Json::StyledWriter w;
    Json::Reader r;
    const std::string path = folder() + "/user_data_literal.json";
    int v = 0;
    for (auto _ : state) {
        obj["gold"] = ++v;
        std::string digest = C_JSON_MGR::md5Hex(w.write(obj));
        obj["MD5"] = digest;
        obj.removeMember("PASSWORD");
        std::string text = w.write(obj);
        eng::FileUtils::getInstance()->writeStringAtomically(text, path);
        Json::Value back;
        r.parse(eng::FileUtils::getInstance()->getStringFromFile(path), back, false);
        back.removeMember("MD5");
        back["PASSWORD"] = "r4kq8wz1mt6vj2n";
        benchmark::DoNotOptimize(C_JSON_MGR::md5Hex(w.write(back)));
        obj = std::move(back);
    }
}
BENCHMARK(BM_LiteralFlushOnLongPlayedSave)->Unit(benchmark::kMillisecond);

// The part of a flush that is the disk's: the atomic write (with its flush to disk) alone.
void BM_AtomicWriteOfTheSameFile(benchmark::State& state) {
    prepare();
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(folder() + "/user_data.json");
    const std::string path = folder() + "/user_data_copy.json";
    for (auto _ : state) eng::FileUtils::getInstance()->writeStringAtomically(text, path);
}
BENCHMARK(BM_AtomicWriteOfTheSameFile)->Unit(benchmark::kMillisecond);

}  // namespace
