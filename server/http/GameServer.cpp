#include "server/http/GameServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "server/core/Accounts.h"
#include "server/core/DbError.h"
#include "server/core/Mailbox.h"
#include "server/core/Secrets.h"
#include "server/core/Seed.h"
#include "server/handlers/ScriptFamilies.h"
#include "server/handlers/ChatIdentity.h"
#include "server/handlers/FileDownload.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/RaidBoards.h"

namespace fs = std::filesystem;

namespace srv {
namespace {

// The first value of a header, or null when the request has none: one search of the headers
// where has_header() and get_header_value() made two.
const std::string* headerOf(const httplib::Request& req, const std::string& name) {
    const auto it = req.headers.lower_bound(name);
    return it != req.headers.end() && !req.headers.key_comp()(name, it->first) ? &it->second : nullptr;
}
// Built once: every request asks for it.
const std::string kContentLength = "Content-Length";

const char* contentTypeFor(const std::string& body) {
    return (!body.empty() && (body.front() == '{' || body.front() == '['))
               ? "application/json; charset=utf-8"
               : "text/plain; charset=utf-8";
}

// Rewards go out as mail: a kind the client cannot grant would be lost on claim, so refuse to start.
void checkRewards(const Settings& s) {
    auto check = [](const std::vector<Reward>& rows, const char* name) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!Mailbox::grantable(Mailbox::Box::Gift, rows[i].kind) || !Mailbox::validAmount(rows[i].amount))
                throw std::runtime_error(std::string("settings: ") + name + "[" + std::to_string(i) +
                                         "] is not a reward the mailbox can grant");
    };
    check(s.attendanceRewards, "attendance_rewards");
    check(s.thanksRewards, "thanks_rewards");
}

// The database and its log and index files hold every account's uuid and save: the owner's
// alone, as settings.json is. SQLite gives a new log and index file the database file's mode, so
// a database made here 0600 keeps all three so; files an older server left readable are narrowed.
void makeDatabaseOwnerOnly(const fs::path& db) {
    const int fd = ::open(db.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + db.string() + ": " + std::strerror(errno));
    ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = db.string() + suffix;
        struct stat st{};
        if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) && ::chmod(path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make " + path + " private: " + std::strerror(errno));
    }
}

}  // namespace

GameServer::GameServer(const ServerOptions& options) : options_(options) {
    fs::path dir(options_.dataDir);
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0700);
    if (options_.reset) {
        for (const char* f : {"game.sqlite3", "game.sqlite3-wal", "game.sqlite3-shm"}) fs::remove(dir / f);
        fs::remove_all(dir / "files");
    }
    fs::create_directories(dir / "files");
    Settings settings = Settings::load(dir.string(), options_.settingsFile);
    checkRewards(settings);
    makeDatabaseOwnerOnly(dir / "game.sqlite3");
    auto db = std::make_unique<Database>((dir / "game.sqlite3").string());
    db->execScript(Accounts::schema());
    db->execScript(Mailbox::schema());
    for (const auto& family : scriptFamilies()) {
        if (family.migrate) family.migrate(*db);
        if (family.schema) db->execScript(family.schema);
    }
    ctx_ = std::make_unique<ServerContext>(std::move(settings), std::move(db), (dir / "files").string(),
                                           options_.testMode);
    if (!options_.seedFile.empty())
        for (const auto& section : Seed::apply(*ctx_->db, options_.seedFile, ctx_->clock.now(),
                                               [this](const std::string& kind, int64_t type) {
                                                   return currentBoardName(*ctx_, kind, type);
                                               }))
            ctx_->log("seed: section \"" + section + "\" is not served yet, skipped");
    for (const auto& family : scriptFamilies()) family.addScripts(game_, guild_, ctx_->settings);
    if (options_.testMode) addTestScripts(test_);
    routes();
}

GameServer::~GameServer() { stop(); }

void GameServer::routes() {
    const Settings& s = ctx_->settings;
    // The caps are ours to enforce, from the headers (admit) and while a chunked body arrives;
    // the HTTP layer's own limit would answer 400 first.
    http_.set_payload_max_length(std::numeric_limits<size_t>::max());
    auto ms = [](double seconds) {
        return std::chrono::milliseconds(static_cast<int64_t>(std::max(0.001, seconds) * 1000));
    };
    ConnectionStream::Limits limits{ms(s.httpIdleSeconds), ms(s.httpHeaderSeconds), ms(s.httpRequestSeconds),
                                    ms(s.httpTransferSeconds)};
    const size_t threads = static_cast<size_t>(std::max(8, s.httpThreads));
    const size_t perPeer = static_cast<size_t>(std::max(1, s.httpConnectionsPerPeer));
    http_.configure(limits, {threads, perPeer, std::chrono::milliseconds(static_cast<int64_t>(std::max(0.0, s.httpGraceSeconds) * 1000))});
    // A malformed request never names a route the log could trust: the reason stands in its place.
    http_.logRefusals([this](int status, const std::string& reason) { logRequest("refused: " + reason, status, 0, 0); });
    http_.set_tcp_nodelay(true);
    // Every request is judged on its line and headers before a byte of its body is read: the
    // route, the chat token and the announced size. A client that waits for "100 Continue"
    // gets the refusal instead and sends nothing.
    auto refuse = [this](const httplib::Request& req, httplib::Response& res) {
        HttpServer::noteHandled();
        Admission a = admit(req);
        if (!a.refusal) return false;
        res.status = a.refusal;
        res.set_content("", "text/plain; charset=utf-8");
        if (a.bodyFollows) {
            res.set_header("Connection", "close");
            HttpServer::endConnectionAfterReply();
        }
        logRequest(req.method + " " + loggedPath(req.path), a.refusal, 0, 0);
        return true;
    };
    http_.set_pre_routing_handler([refuse](const httplib::Request& req, httplib::Response& res) {
        return refuse(req, res) ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
    });
    http_.set_expect_100_continue_handler([refuse](const httplib::Request& req, httplib::Response& res) {
        return refuse(req, res) ? res.status : 100;
    });

    auto scripts = [this](const ScriptTable& table, const std::string& base) {
        return [this, &table, base](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
            handleScript(table, base, req, res, reader);
        };
    };
    http_.Post(R"(/thornwick/([^/]*))", scripts(game_, "/thornwick/"));
    http_.Post(R"(/guild/([^/]*))", scripts(guild_, "/guild/"));
    if (options_.testMode) http_.Post(R"(/__test/([^/]*))", scripts(test_, "/__test/"));
    http_.Post("/internal/chat_identity", [this](const httplib::Request& req, httplib::Response& res,
                                                 const httplib::ContentReader& reader) {
        auto started = std::chrono::steady_clock::now();
        std::string token = req.get_header_value(ChatIdentity::kTokenHeader);
        std::string body;
        const Body read = readBody(req, reader, ctx_->settings.otherCapBytes, body);
        ChatIdentity::Reply r = read == Body::Whole ? ChatIdentity::answer(*ctx_, req.remote_addr, token, body)
                                                    : ChatIdentity::Reply{statusOf(read), sentenceOf(read)};
        if (read != Body::Whole) res.set_header("Connection", "close");
        res.status = r.status;
        res.set_content(r.body, r.status == 200 ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        logRequest("POST /internal/chat_identity", r.status, body.size(), ms);
    });
    http_.Get(R"(/thornwick/file/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        handleFile(req, res);
    });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Unknown paths answer with an empty body; only the status matters to the client.
        if (res.body.empty()) res.set_content("", "text/plain; charset=utf-8");
        // The library's own refusal of a request none of ours saw: the connection ends after it.
        if (!HttpServer::handled()) res.set_header("Connection", "close");
    });
}

GameServer::Admission GameServer::admit(const httplib::Request& req) const {
    Admission a;
    // The connection framed the request before: a length is plain digits (equal ones when
    // repeated) or the body is chunked, never both; with neither there is no body.
    const bool chunked = HttpServer::chunkedBody();
    const std::string* length = headerOf(req, kContentLength);
    const std::optional<int64_t> declared = !chunked && length ? parseInteger(*length) : int64_t{0};
    a.bodyFollows = chunked || !declared || *declared > 0;
    if (!declared) {
        a.refusal = 400;  // digits past any size a body could have
        return a;
    }
    const ScriptTable::Entry* entry = nullptr;
    size_t cap = 0;
    auto script = [&](const ScriptTable& table, const char* base) {
        const std::string name = req.path.substr(std::strlen(base));
        if (name.find('/') != std::string::npos) return false;
        entry = table.find(name);
        cap = entry && entry->capBytes ? entry->capBytes : ctx_->settings.otherCapBytes;
        return true;
    };
    auto startsWith = [&](const char* base) { return req.path.rfind(base, 0) == 0; };
    bool known = false;
    if (req.method == "POST" && startsWith("/thornwick/")) known = script(game_, "/thornwick/") && entry;
    else if (req.method == "POST" && startsWith("/guild/")) known = script(guild_, "/guild/") && entry;
    else if (req.method == "POST" && options_.testMode && startsWith("/__test/")) known = script(test_, "/__test/") && entry;
    else if (req.method == "POST" && req.path == "/internal/chat_identity") {
        known = true;
        cap = ctx_->settings.otherCapBytes;
        // The caller is judged before its body is read; the answer still never says which check failed.
        const std::string& expected = ctx_->settings.chatVerifyToken;
        const bool tokenOk = !expected.empty() && Secrets::equal(req.get_header_value(ChatIdentity::kTokenHeader), expected);
        if (!ChatIdentity::isLoopback(req.remote_addr) || !tokenOk) {
            a.refusal = 403;
            return a;
        }
    } else if ((req.method == "GET" || req.method == "HEAD") && startsWith("/thornwick/file/")) {
        known = true;
        cap = 0;  // a download carries no body
    }
    if (!known) a.refusal = 404;
    else if (declared && static_cast<uint64_t>(*declared) > cap) a.refusal = 413;
    return a;
}

GameServer::Body GameServer::readBody(const httplib::Request& req, const httplib::ContentReader& reader, size_t cap,
                                      std::string& body) {
    const std::string* length = headerOf(req, kContentLength);
    if (!length && !HttpServer::chunkedBody()) return Body::Whole;
    // A length was checked against the cap before (admit): one allocation for the whole body (a
    // save is most of a megabyte) instead of regrowing.
    if (auto declared = length ? parseInteger(*length) : std::nullopt; declared && *declared > 0)
        body.reserve(std::min(cap, static_cast<size_t>(*declared)));
    // A chunked body is counted as it arrives and cut at the cap: the rest is never read.
    bool over = false;
    bool ok = reader([&](const char* data, size_t len) {
        if (body.size() + len > cap) {
            over = true;
            return false;
        }
        body.append(data, len);
        return true;
    });
    if (!over && ok) return Body::Whole;
    // Unread bytes (or a broken stream) follow: what comes next on the connection is no request.
    HttpServer::endConnectionAfterReply();
    body.clear();
    if (over) return Body::OverCap;
    switch (HttpServer::bodyShortfall()) {
        case ConnectionStream::Shortfall::Late: return Body::Late;
        case ConnectionStream::Shortfall::Stopped: return Body::Stopping;
        case ConnectionStream::Shortfall::Ended: return Body::Busy;
        default: return Body::Broken;
    }
}

int GameServer::statusOf(Body read) {
    switch (read) {
        case Body::Whole: return 200;
        case Body::OverCap: return 413;
        case Body::Late: return 408;
        case Body::Stopping:
        case Body::Busy: return 503;
        case Body::Broken: break;
    }
    return 400;
}

std::string GameServer::sentenceOf(Body read) {
    // The client shows a 503's sentence to the player and keeps its own copy: the server was
    // reached, and the request may go again.
    if (read == Body::Stopping) return "The server is stopping: nothing of this request was stored.";
    if (read == Body::Busy) return "The server is too busy to read this request: nothing of it was stored.";
    return "";
}

void GameServer::handleScript(const ScriptTable& table, const std::string& base, const httplib::Request& req,
                              httplib::Response& res, const httplib::ContentReader& reader) {
    auto started = std::chrono::steady_clock::now();
    std::string script = req.path.substr(base.size());
    // admit() let only known scripts through.
    const ScriptTable::Entry* entry = table.find(script);
    size_t cap = entry && entry->capBytes ? entry->capBytes : ctx_->settings.otherCapBytes;

    std::string body;
    int status = 200;
    std::string reply;
    const Body read = readBody(req, reader, cap, body);
    if (read != Body::Whole) {
        // Nothing of it is handled: past its cap, malformed or cut short by its client (400), not
        // whole in its time (408), or cut by the server (503, with a sentence).
        status = statusOf(read);
        reply = sentenceOf(read);
    } else if (!entry) {
        status = 404;
    } else if (auto form = FormBody::parse(body, entry->rawLastField); !form) {
        status = 400;  // malformed escape or a repeated field: nothing is stored
    } else {
        ScriptCall call{*ctx_, *form, req.remote_addr};
        try {
            ScriptReply r = entry->handler(call);
            status = r.status;
            reply = r.json ? toJson(*r.json) : std::move(r.body);
        } catch (const DbError& e) {
            ScriptReply r = ScriptReply::refusal(e);
            status = r.status;
            reply = std::move(r.body);
            ctx_->log("database error in " + script + ": " + e.what() + " (" + form->redacted() + ")");
        } catch (const std::exception& e) {
            status = 500;
            ctx_->log("error in " + script + ": " + e.what() + " (" + form->redacted() + ")");
        }
    }
    res.status = status;
    // A refusal's body is empty but where it says why the storage refused or the body was cut.
    res.set_content(reply, status == 200 ? contentTypeFor(reply) : "text/plain; charset=utf-8");
    if (read != Body::Whole) res.set_header("Connection", "close");
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    logRequest("POST " + base + script, status, body.size(), ms);
}

void GameServer::handleFile(const httplib::Request& req, httplib::Response& res) {
    std::string bytes;
    int status = FileDownload::serve(*ctx_, req.matches[1].str(), bytes);
    res.status = status;
    if (status == 200)
        res.set_content(std::move(bytes), "application/zip");
    else
        res.set_content("", "text/plain; charset=utf-8");
    // The file name carries a one-time token: it is not logged.
    logRequest("GET /thornwick/file/***", status, 0, 0);
}

std::string GameServer::loggedPath(const std::string& path) {
    // A download's file name carries a one-time token; other paths name a script at most.
    if (path.rfind("/thornwick/file/", 0) == 0) return "/thornwick/file/***";
    return path.size() > 80 ? path.substr(0, 80) + "..." : path;
}

void GameServer::logRequest(const std::string& what, int status, size_t bytes, double ms) {
    // One line a request: printed straight into its text, with the time to two decimals.
    char tail[96];
    const int n = std::snprintf(tail, sizeof tail, " %d %zuB %.2fms", status, bytes, ms);
    std::string line;
    line.reserve(what.size() + sizeof tail);
    line += what;
    line.append(tail, n > 0 ? std::min(static_cast<size_t>(n), sizeof tail - 1) : 0);
    ctx_->log(line);
}

int GameServer::bind() {
    if (options_.port == 0)
        port_ = http_.bind_to_any_port(options_.listen);
    else
        port_ = http_.bind_to_port(options_.listen, options_.port) ? options_.port : -1;
    // A crowd that reconnects whenever it is closed keeps as many connections on their way in as
    // it has past what the server holds: room for them, so no other client's handshake is dropped.
    if (port_ > 0) http_.widenBacklog(4096);
    return port_;
}

void GameServer::serve() { http_.listen_after_bind(); }

int GameServer::start() {
    if (bind() < 0) return -1;
    thread_ = std::thread([this] { serve(); });
    for (int i = 0; i < 5000 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void GameServer::stop() {
    http_.shutdown();
    if (thread_.joinable()) thread_.join();
}

void GameServer::resetState() { ctx_->resetState(); }

}  // namespace srv
