#include "server/http/GameServer.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "server/core/Accounts.h"
#include "server/core/DbError.h"
#include "server/core/Mailbox.h"
#include "server/core/Seed.h"
#include "server/handlers/ScriptFamilies.h"
#include "server/handlers/ChatIdentity.h"
#include "server/handlers/FileDownload.h"
#include "server/handlers/HandlerUtil.h"
#include "server/http/ThreadsOnDemand.h"

namespace fs = std::filesystem;

namespace srv {
namespace {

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
        for (const auto& section : Seed::apply(*ctx_->db, options_.seedFile, ctx_->clock.now()))
            ctx_->log("seed: section \"" + section + "\" is not served yet, skipped");
    for (const auto& family : scriptFamilies()) family.addScripts(game_, guild_, ctx_->settings);
    if (options_.testMode) addTestScripts(test_);
    routes();
}

GameServer::~GameServer() { stop(); }

void GameServer::routes() {
    const Settings& s = ctx_->settings;
    // The caps are ours to enforce (handleScript answers 413 for any body over its script's cap,
    // whatever its size); the HTTP layer's own limit would answer 400 first.
    http_.set_payload_max_length(std::numeric_limits<size_t>::max());
    // A thread per connection, started when the connection is accepted (up to the ceiling), so
    // no connection, busy or idle, makes another client wait.
    size_t threads = static_cast<size_t>(std::max(8, s.httpThreads));
    http_.new_task_queue = [threads] { return new ThreadsOnDemand(threads); };
    http_.set_tcp_nodelay(true);

    auto scripts = [this](const ScriptTable& table, const std::string& base) {
        return [this, &table, base](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
            handleScript(table, base, req, res, reader);
        };
    };
    http_.Post(R"(/thornwick/([^/]*))", scripts(game_, "/thornwick/"));
    http_.Post(R"(/guild/([^/]*))", scripts(guild_, "/guild/"));
    if (options_.testMode) http_.Post(R"(/__test/([^/]*))", scripts(test_, "/__test/"));
    http_.Post("/internal/chat_identity", [this](const httplib::Request& req, httplib::Response& res) {
        auto started = std::chrono::steady_clock::now();
        std::string token = req.get_header_value(ChatIdentity::kTokenHeader);
        ChatIdentity::Reply r = req.body.size() > ctx_->settings.otherCapBytes
                                    ? ChatIdentity::Reply{413, ""}
                                    : ChatIdentity::answer(*ctx_, req.remote_addr, token, req.body);
        res.status = r.status;
        res.set_content(r.body, r.status == 200 ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        logRequest("POST /internal/chat_identity", r.status, req.body.size(), ms);
    });
    http_.Get(R"(/thornwick/file/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        handleFile(req, res);
    });
    http_.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Unknown paths answer with an empty body; only the status matters to the client.
        if (res.body.empty()) res.set_content("", "text/plain; charset=utf-8");
    });
}

void GameServer::handleScript(const ScriptTable& table, const std::string& base, const httplib::Request& req,
                              httplib::Response& res, const httplib::ContentReader& reader) {
    auto started = std::chrono::steady_clock::now();
    std::string script = req.path.substr(base.size());
    const ScriptTable::Entry* entry = table.find(script);
    size_t cap = entry && entry->capBytes ? entry->capBytes : ctx_->settings.otherCapBytes;

    // Read the whole body ourselves (whatever the Content-Type), keeping at most cap bytes; the
    // rest is drained so the connection stays usable.
    std::string body;
    bool over = false, badLength = false, closeAfter = false;
    const bool chunked = req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
    if (req.has_header("Content-Length") && !chunked) {
        // Only digits: anything else ("abc", "-5", "12abc") leaves no way to tell where the body ends.
        const std::string text = req.get_header_value("Content-Length");
        auto declared = text.find_first_not_of("0123456789") == std::string::npos ? parseInteger(text) : std::nullopt;
        if (!declared) badLength = true;
        else if (static_cast<uint64_t>(*declared) > cap) over = true;
        // One allocation for the whole body (a save is most of a megabyte) instead of regrowing.
        else if (*declared > 0) body.reserve(static_cast<size_t>(*declared));
    }
    // Without a length or chunked encoding there is no body: reading would wait for a close.
    const bool hasBody = req.has_header("Content-Length") || chunked;
    bool readOk = true;
    if (badLength) {
        closeAfter = true;  // not read: nothing says where it ends
    } else if (hasBody) {
        // Past the cap the rest is read and dropped, so the client gets its 413 (a client still
        // sending into a closed socket would see a reset instead) and the connection stays usable.
        readOk = reader([&](const char* data, size_t len) {
            if (!over && body.size() + len <= cap) body.append(data, len);
            else over = true;
            return true;
        });
    }

    int status = 200;
    std::string reply;
    if (badLength) {
        status = 400;
    } else if (over) {
        status = entry ? 413 : 404;
    } else if (!readOk) {
        status = 400;
        closeAfter = true;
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
            status = 500;
            ctx_->log("database error in " + script + ": " + e.what() + " (" + form->redacted() + ")");
        } catch (const std::exception& e) {
            status = 500;
            ctx_->log("error in " + script + ": " + e.what() + " (" + form->redacted() + ")");
        }
    }
    res.status = status;
    if (status == 200)
        res.set_content(reply, contentTypeFor(reply));
    else
        res.set_content("", "text/plain; charset=utf-8");
    if (closeAfter) res.set_header("Connection", "close");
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

void GameServer::logRequest(const std::string& what, int status, size_t bytes, double ms) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    line << what << ' ' << status << ' ' << bytes << "B " << ms << "ms";
    ctx_->log(line.str());
}

int GameServer::bind() {
    if (options_.port == 0)
        port_ = http_.bind_to_any_port(options_.listen);
    else
        port_ = http_.bind_to_port(options_.listen, options_.port) ? options_.port : -1;
    if (port_ > 0) http_.widenBacklog(1024);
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
