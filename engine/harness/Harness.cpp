/*
 * Runs the engine from the command line: reads the options, prepares resources, clock, seeds and
 * save folder, starts the game, the gallery or the demo, and drives frames until something ends
 * the run. harnessMain holds the order of these steps, while the Harness singleton holds the
 * options and the stepping that the commands share. Frames outside a window loop go through step,
 * which gives each the same fixed length. The loops here stop on an ended Director or an exit
 * signal, and the end of harnessMain then lets the app save and tears the engine down.
 */
#include "engine/harness/Harness.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/files/WritableFolder.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/DemoScene.h"
#include "engine/harness/ExitSignals.h"
#include "engine/harness/ModuleHooks.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/VisualCaches.h"

namespace eng {

Harness& Harness::instance() {
    static Harness h;
    return h;
}

// Reads the options from left to right and stops at the first bad one with a text in error.
// Options read before it stay set, so the caller should not go on after false. A repeated option
// takes its last value.
bool Harness::parseArgs(int argc, char** argv, std::string& error) {
    // Moves i on to the value, so the loop does not read it again as an option. For the last word
    // on the line there is none: error is set and null returned.
    auto need = [&](int& i) -> const char* {
        if (i + 1 >= argc) {
            error = std::string("missing value after ") + argv[i];
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        long long n = 0;
        if (a == "--help" || a == "-h") options_.help = true;
        else if (a == "--headless") options_.headless = true;
        else if (a == "--fake-network") options_.fakeNetwork = true;
        else if (a == "--gallery") options_.gallery = true;
        else if (a == "--demo") options_.demo = true;
        else if (a == "--resources") { if (!(v = need(i))) return false; options_.resources = v; }
        else if (a == "--writable") { if (!(v = need(i))) return false; options_.writable = v; }
        else if (a == "--language") { if (!(v = need(i))) return false; options_.language = v; }
        else if (a == "--commands") { if (!(v = need(i))) return false; options_.commands = v; }
        else if (a == "--shots") { if (!(v = need(i))) return false; options_.shotsDir = v; }
        else if (a == "--frame") {
            if (!(v = need(i))) return false;
            int w = 0, h = 0;
            // Both numbers must be there and above zero: 800x600 is taken, 800 alone or 0x600 is
            // refused.
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                error = "--frame wants WxH, got " + std::string(v);
                return false;
            }
            options_.frame = {static_cast<float>(w), static_cast<float>(h)};
        } else if (a == "--seed" || a == "--clock" || a == "--frames" || a == "--shots-every") {
            if (!(v = need(i))) return false;
            // Negative numbers are refused because the code below reads a negative seed, clock or
            // frame count as not given.
            if (!CommandChannel::parseInt(v, n) || n < 0) {
                error = a + " wants a non-negative integer, got " + v;
                return false;
            }
            if (a == "--seed") options_.seed = n;
            else if (a == "--clock") options_.clockEpoch = n;
            else if (a == "--frames") options_.frames = static_cast<int>(n);
            else options_.shotsEvery = static_cast<int>(n);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// Applies the parsed options to the engine's singletons. It must come after parseArgs and before
// the app is made or a scene runs, since those use the resource root, the view size and the clock
// set here.
void Harness::setUp() {
    auto* fu = FileUtils::getInstance();
    std::string res = options_.resources;
    // Without --resources a data folder in the current directory is used, as an absolute path, or
    // else the current directory itself.
    if (res.empty()) res = std::filesystem::exists("data") ? std::filesystem::absolute("data").string() : ".";
    fu->setResourceRoot(res);
    Director* d = Director::getInstance();
    d->getView().setFrameSize(options_.frame);
    // The design size equals the frame size, so one design point is one frame pixel.
    d->getView().setDesignResolutionSize(options_.frame.width, options_.frame.height, ResolutionPolicy::SHOW_ALL);
    // Zero is a valid epoch, so only a negative value leaves the clock running.
    if (options_.clockEpoch >= 0) Clock::instance().pin(options_.clockEpoch);
    if (options_.seed >= 0) lockRandomSeed(static_cast<unsigned>(options_.seed));
    // This generator gets a fixed seed even without --seed, so its sequence is the same from run
    // to run; lockRandomSeed above is called only when a seed was given.
    EngineRandom::instance().seed(options_.seed >= 0 ? static_cast<uint32_t>(options_.seed) : 12345u);
    // The settings above are applied again on each call, but commands and module hooks are
    // registered just once.
    if (!setUp_) {
        registerCoreCommands();
        installModuleHooks(*this);
        setUp_ = true;
    }
}

// Picks the save folder, resolves it, checks that it can be used, locks it if asked, and only then
// makes it the writable path. On any failure error says why and the writable path is left as it
// was.
bool Harness::prepareWritable(bool lock, std::string& error) {
    std::string wr = options_.writable;
    if (wr.empty() && !options_.headless) {
        wr = WritableFolder::defaultFor("thornwick");
        if (wr.empty()) {
            error = "cannot tell where the save folder goes (neither XDG_DATA_HOME nor HOME is an absolute path); "
                    "name one with --writable DIR";
            return false;
        }
    } else if (wr.empty()) {
        // Tests and checkers rely on a clean start: a headless run saves into a fresh folder.
        char tmpl[] = "/tmp/thornwick-XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (!made) {
            error = "cannot make a temporary save folder under /tmp";
            return false;
        }
        wr = made;
    }
    // Once, here: the write test, the lock and every save then work in the one folder, however
    // it was named (through a symlink and "..", the kernel and a fold of the text disagree).
    wr = FileUtils::resolveFolder(wr);
    if (options_.writable.empty() && options_.headless)
        std::cerr << "thornwick: no --writable given: this headless run saves into the fresh folder " << wr << "\n";
    std::string why;
    if (!WritableFolder::prepare(wr, why)) {
        error = "the save folder cannot be used: " + why;
        return false;
    }
    if (lock) {
        // Stays 0 when the holder's process is not known; the message then gives the reason
        // instead of a process number.
        long holder = 0;
        if (!lock_.acquire(wr, "thornwick.lock", why, &holder)) {
            error = holder > 0 ? "another game (process " + std::to_string(holder) + ") is already running on the save folder " + wr
                               : "another game is already running on the save folder " + wr + " (" + why + ")";
            return false;
        }
    }
    // Comes last, so no code can save through FileUtils into a folder that failed the checks or
    // belongs to another game.
    FileUtils::getInstance()->setWritablePath(wr);
    return true;
}

// Runs up to the given number of frames. The end conditions are tested before each one, so a quit
// or a signal in the middle of a long step leaves the rest undone.
void Harness::step(int frames) {
    for (int i = 0; i < frames && !Director::getInstance()->isEnded() && !ExitSignals::requested(); ++i) {
        // Headless, each barrier runs before each frame, in the order they are held.
        if (options_.headless)
            for (const auto& barrier : barriers_) barrier();
        // The length of a frame does not depend on real time, so 60 steps are one second of game
        // time however fast they run.
        Director::getInstance()->step(1.0f / 60.0f);
    }
}

void Harness::describeRunWithoutCommands(int frames) {
    std::cerr << "thornwick: headless without --commands: the title runs for " << frames << " frames (" << frames / 60
              << " s of game time), then the game exits; drive it with --commands FILE or --commands - (one command "
                 "a line; the command help lists them)\n";
}

bool Harness::pollWindowCommands() {
    // A negative descriptor means there are no commands to read, which must not end the window
    // loop.
    if (windowCommands_ < 0) return true;
    // windowPending_ carries a part line over to the next call; false tells the loop that the
    // input ended or a command quit.
    return CommandChannel::instance().runAvailable(windowCommands_, windowPending_, std::cout);
}

// Rounds to whole frames: 0.5 seconds is 30 frames, 0.01 is one and 0.005 is none.
void Harness::advance(double seconds) { step(static_cast<int>(std::lround(seconds * 60.0))); }

// Steps one frame at a time until done holds. The condition is tested before the first frame and
// again after the last, so a timeout of 0 tests it once without a step, and 1 second allows 60
// steps and 61 tests.
bool Harness::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
    int limit = static_cast<int>(std::lround(timeoutSeconds * 60.0));
    for (int i = 0; i <= limit; ++i) {
        if (done()) return true;
        // The limit is checked after the test and before the step, so no frame runs whose result
        // would not be looked at.
        if (i == limit || Director::getInstance()->isEnded() || ExitSignals::requested()) break;
        step(1);
    }
    return false;
}

bool Harness::screenshot(const std::string& file, std::string& error) {
    // screenshot_ is a hook that may be empty; without it the call is refused with an error and
    // not passed over in silence.
    if (!screenshot_) {
        error = "no renderer in this build";
        return false;
    }
    return screenshot_(file, error);
}

void Harness::enterBackground() {
    // With the gallery or the demo there may be no application, and then this does nothing.
    if (auto* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Harness::enterForeground() {
    if (auto* app = Application::getInstance()) app->applicationWillEnterForeground();
}

namespace {
bool sceneMatches(const std::string& what) {
    Director* d = Director::getInstance();
    Scene* s = d->getRunningScene();
    // While a transition runs nothing matches, so run_until scene waits until the new scene has
    // fully taken over.
    if (!s || d->isTransitionRunning()) return false;
    if (s->className() == what) return true;
    // Game scenes are plain scenes around one layer that names them.
    for (Node* child : s->getChildren())
        if (child->className() == what) return true;
    return false;
}

}  // namespace

// Registers the engine's own commands. Each handler checks its arguments before it acts and
// returns a bare error text; the channel puts the command name in front and the usage behind.
// Several hold this, which is fine for the singleton because it lives until the process ends.
void Harness::registerCoreCommands() {
    auto& ch = CommandChannel::instance();
    ch.registerCommand("help", "[COMMAND]", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        auto& channel = CommandChannel::instance();
        if (a.size() > 1) return "wants at most one command name";
        if (a.size() == 1 && !channel.hasCommand(a[0])) return "unknown command: " + a[0];
        Json::Value lines(Json::arrayValue);
        // Without an argument every command is listed, otherwise just the one whose name matches
        // exactly.
        for (const auto& [name, usage] : channel.usages())
            if (a.empty() || a[0] == name) lines.append(usage.empty() ? name : name + " " + usage);
        r["commands"] = lines;
        return {};
    });
    ch.registerCommand("step", "N", [this](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        // Without an argument one frame runs; 0 is allowed and only reports the time.
        long long n = 1;
        if (a.size() > 1 || (a.size() == 1 && (!CommandChannel::parseInt(a[0], n) || n < 0))) return "wants a frame count >= 0";
        step(static_cast<int>(n));
        r["time"] = Director::getInstance()->getVirtualTime();
        return {};
    });
    ch.registerCommand("advance", "SECONDS", [this](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        double s = 0;
        if (a.size() != 1 || !CommandChannel::parseFloat(a[0], s) || s < 0) return "wants seconds >= 0";
        advance(s);
        r["time"] = Director::getInstance()->getVirtualTime();
        return {};
    });
    ch.registerCommand("run_until", "scene|node|log WHAT TIMEOUT",
                       [this](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        double t = 0;
        if (a.size() != 3 || !CommandChannel::parseFloat(a[2], t) || t < 0) return "wants a kind, a target and a timeout";
        if (t > CommandChannel::kMostWaitSeconds) return "wants a timeout of at most 3600 seconds";
        std::function<bool()> cond;
        // Copied by value into the conditions, so they do not depend on the argument list.
        const std::string what = a[1];
        if (a[0] == "scene") cond = [what] { return sceneMatches(what); };
        else if (a[0] == "node") cond = [what] { return SceneDump::findNode(what) != nullptr; };
        else if (a[0] == "log") cond = [what] { return LogCapture::instance().contains(what); };
        else return "unknown condition kind " + a[0];
        // A timeout is not an error: the reply is still ok and met is false, so a script has to
        // look at met.
        r["met"] = runUntil(cond, t);
        r["time"] = Director::getInstance()->getVirtualTime();
        return {};
    });
    // Shared by dump and dump-json. Without a file name the dump goes into the reply, with one it
    // goes into the file and the reply only names it.
    auto dumpTo = [](const std::vector<std::string>& a, Json::Value& r, bool json) -> std::string {
        if (a.size() > 1) return "wants at most a file name";
        std::string text;
        if (json) {
            Json::StreamWriterBuilder w;
            w["indentation"] = a.empty() ? "" : "  ";
            text = Json::writeString(w, SceneDump::instance().toJson());
        } else {
            text = SceneDump::instance().toText();
        }
        if (a.empty()) {
            // The JSON dump is put in as a nested value, so the reader of the reply does not have
            // to parse a string a second time.
            if (json) r["dump"] = SceneDump::instance().toJson();
            else r["dump"] = text;
            return {};
        }
        // An existing file is replaced. A relative name counts from the process's current
        // directory.
        std::ofstream out(a[0], std::ios::trunc);
        if (!out) return "cannot write " + a[0];
        out << text;
        r["file"] = a[0];
        return {};
    };
    ch.registerCommand("dump", "[FILE]", [dumpTo](const auto& a, Json::Value& r) { return dumpTo(a, r, false); });
    ch.registerCommand("dump-json", "[FILE]", [dumpTo](const auto& a, Json::Value& r) { return dumpTo(a, r, true); });
    ch.registerCommand("screenshot", "FILE.png", [this](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        if (a.size() != 1) return "wants a file name";
        std::string err;
        if (!screenshot(a[0], err)) return err;
        r["file"] = a[0];
        return {};
    });
    ch.registerCommand("background", "", [this](const auto& a, Json::Value&) -> std::string {
        if (!a.empty()) return "takes no arguments";
        enterBackground();
        return {};
    });
    ch.registerCommand("foreground", "", [this](const auto& a, Json::Value&) -> std::string {
        if (!a.empty()) return "takes no arguments";
        enterForeground();
        return {};
    });
    ch.registerCommand("log", "[LAST_N]", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        long long n = 50;
        if (a.size() > 1 || (a.size() == 1 && (!CommandChannel::parseInt(a[0], n) || n < 0))) return "wants a line count";
        const auto& lines = LogCapture::instance().lines();
        Json::Value arr(Json::arrayValue);
        // With 120 lines and n = 50 this starts at 70. Comparing first keeps the unsigned
        // subtraction from wrapping when there are fewer lines than asked for.
        size_t start = lines.size() > static_cast<size_t>(n) ? lines.size() - static_cast<size_t>(n) : 0;
        for (size_t i = start; i < lines.size(); ++i) arr.append(lines[i]);
        r["lines"] = arr;
        return {};
    });
    ch.registerCommand("objects", "", [](const auto& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        r["live"] = static_cast<Json::Int64>(Ref::liveObjectCount());
        return {};
    });
    ch.registerCommand("quit", "", [](const auto& a, Json::Value&) -> std::string {
        if (!a.empty()) return "takes no arguments";
        // Only sets a flag. The reply to quit is still written, and feed then tells its reader to
        // stop.
        CommandChannel::instance().requestQuit();
        return {};
    });
}

namespace {
const char kUsage[] =
    "usage: thornwick [--headless] [--resources DIR] [--writable DIR] [--frame WxH] [--language CODE]\n"
    "                 [--seed N] [--clock EPOCH] [--commands FILE|-] [--frames N]\n"
    "                 [--shots-every K --shots DIR] [--fake-network] [--gallery] [--demo] [--help]\n";
const char kOptions[] =
    "  --headless           no window (also the case without a display)\n"
    "  --resources DIR      the data set (default ./data)\n"
    "  --writable DIR       the save folder (default ${XDG_DATA_HOME:-~/.local/share}/thornwick;\n"
    "                       headless, a fresh temporary folder)\n"
    "  --frame WxH          frame size in pixels (default 1024x576)\n"
    "  --language CODE      device language (default en)\n"
    "  --seed N             lock the random seed\n"
    "  --clock EPOCH        pin the wall clock to a unix time\n"
    "  --commands FILE|-    read one command a line from FILE or stdin; each gets one JSON line on stdout\n"
    "                       (the command help lists them)\n"
    "  --frames N           without commands: run N frames, then exit (default 600)\n"
    "  --shots-every K --shots DIR   without commands: a screenshot every K frames into DIR\n"
    "  --fake-network       answer HTTP from a script instead of the network\n"
    "  --gallery            the engine's gallery of visuals instead of the game\n"
    "  --demo               the engine's demo scene instead of the game\n"
    "  --help               this text\n"
    "Exit codes: 0 a normal end, 1 the save could not be written at exit, 2 a refusal to start.\n";
// Each missing asset is a debug line; the run ends with their count, so the data set's gaps are
// seen without a line each.
void reportMissingAssets() {
    const std::vector<std::string> missing = MissingAssets::instance().list();
    if (missing.empty()) return;
    std::map<std::string, int> byKind;
    // The text before the first colon is the kind: image:a.png counts under image. An entry
    // without a colon is its own kind, because substr then takes it whole.
    for (const std::string& e : missing) ++byKind[e.substr(0, e.find(':'))];
    std::string kinds;
    // Gives a list such as "3 image, 1 sound", in the map's alphabetical order.
    for (const auto& [kind, n] : byKind) kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
    std::cerr << "thornwick: " << missing.size() << " assets missing from the data set (" << kinds
              << "), stood in by placeholders or silence; the missing_assets command lists them\n";
}
}  // namespace

// The whole life of the process. Refusals return 2 before any scene starts. After that one of
// three drivers runs the frames: the window loop, the command reader, or a fixed count of frames.
// They all come out at the same ending, which lets the app save, reports, and takes the engine
// down. makeApp may be empty.
int harnessMain(int argc, char** argv, std::function<std::unique_ptr<Application>()> makeApp) {
    // Past a file-size limit a write must fail with its error (and the old save stay whole), not
    // kill the game in the middle of it.
    ::signal(SIGXFSZ, SIG_IGN);
    Harness& h = Harness::instance();
    std::string error;
    if (!h.parseArgs(argc, argv, error)) {
        std::cerr << "thornwick: " << error << "\n" << kUsage;
        return 2;
    }
    auto& opts = h.options();
    if (opts.help) {
        std::cout << kUsage << kOptions;
        return 0;
    }
    std::ifstream commandFile;
    if (!opts.commands.empty() && opts.commands != "-") {
        // Opened this early so that an unreadable file is refused before the engine is set up. The
        // reader without a window uses this stream; the window loop opens a descriptor of its own
        // below.
        commandFile.open(opts.commands);
        if (!commandFile) {
            std::cerr << "thornwick: cannot read " << opts.commands << "\n";
            return 2;
        }
    }
    if (!opts.commands.empty()) LogCapture::instance().setEcho(false);  // stdout carries replies only
    h.setUp();
    // The app is made after setUp, so its constructor already finds the resource root, clock and
    // seed in place. It stays null for the gallery and the demo.
    std::unique_ptr<Application> app = makeApp && !opts.gallery && !opts.demo ? makeApp() : nullptr;
    // Start-up refusals come before anything is written: the data set, then the save folder.
    if (app && !app->checkResources(error)) {
        std::cerr << "thornwick: " << error << "\n";
        return 2;
    }
    // Only a real game takes the lock, so the gallery and the demo can run beside a game on the
    // same folder.
    if (!h.prepareWritable(app != nullptr, error)) {
        std::cerr << "thornwick: " << error << "\n";
        return 2;
    }
    // From here a signal ends the loops below and not the process, so the app still gets its call
    // to write what it holds.
    ExitSignals::install();
    Scene* gallery = opts.gallery ? h.makeGalleryScene() : nullptr;
    if (gallery) {
        Director::getInstance()->runWithScene(gallery);
    } else if (app) {
        app->initGLContextAttrs();
        if (!app->applicationDidFinishLaunching()) return 1;
    } else {
        // Reached with --demo, without an app maker, and also when --gallery was asked for but no
        // gallery scene came back.
        Director::getInstance()->runWithScene(DemoScene::create());
    }

    int code = 0;
    if (!opts.headless && h.hasWindowLoop()) {
        // Commands work in the window too: read between frames, their replies on stdout.
        int commandFd = -1;
        if (opts.commands == "-") commandFd = 0;
        else if (!opts.commands.empty()) commandFd = ::open(opts.commands.c_str(), O_RDONLY | O_CLOEXEC);
        h.setWindowCommands(commandFd);
        code = h.runWindowLoop();
        // Cleared before the descriptor is closed, so pollWindowCommands cannot read from a closed
        // one.
        h.setWindowCommands(-1);
        // Descriptor 0 is stdin and was not opened here, and -1 means none, so only a file opened
        // above is closed.
        if (commandFd > 0) ::close(commandFd);
    } else {
        // Without window support the run goes on below as if headless, but options_.headless stays
        // false, so step does not run the barriers.
        if (!opts.headless) log("thornwick: no window support in this build; running headless");
        auto& ch = CommandChannel::instance();
        if (opts.commands == "-") {
            // stdin goes through the polling reader, which a signal wakes at once; a file needs no
            // such wait and is read as a stream.
            ch.runFd(0, std::cout);
        } else if (!opts.commands.empty()) {
            ch.run(commandFile, std::cout);
        } else {
            int frames = opts.frames >= 0 ? opts.frames : 600;
            Harness::describeRunWithoutCommands(frames);
            // Counts from 1 so that i is the number of frames already run: with --shots-every 30
            // the first picture is frame_000030.png.
            for (int i = 1; i <= frames && !Director::getInstance()->isEnded() && !ExitSignals::requested(); ++i) {
                h.step(1);
                if (opts.shotsEvery > 0 && !opts.shotsDir.empty() && i % opts.shotsEvery == 0) {
                    std::filesystem::create_directories(opts.shotsDir);
                    std::string err;
                    char name[64];
                    std::snprintf(name, sizeof name, "/frame_%06d.png", i);
                    if (!h.screenshot(opts.shotsDir + name, err)) log("thornwick: screenshot failed: %s", err.c_str());
                }
            }
        }
        code = Director::getInstance()->exitCode();
    }
    // Whatever ended the run, the app writes what it holds; a failure there is the run's failure.
    if (app && !app->applicationWillTerminate() && code == 0) code = 1;
    reportMissingAssets();
    // Whoever drives the commands gets one last JSON line with the exit code and the frame count,
    // written after the app has saved, so the code already includes a failed save.
    if (!opts.commands.empty()) {
        Json::Value bye;
        bye["exit"] = code;
        bye["frame"] = static_cast<Json::UInt64>(Director::getInstance()->getTotalFrames());
        Json::StreamWriterBuilder w;
        w["indentation"] = "";
        std::cout << Json::writeString(w, bye) << "\n";
    }
    // The order matters: the app goes first, while the Director it may still use exists, then the
    // Director, and the shared caches last.
    app.reset();
    Director::resetInstance();
    // The process-wide caches go too, so a leak check at exit reports only real leaks.
    resetVisualCaches();
    return code;
}

}  // namespace eng
