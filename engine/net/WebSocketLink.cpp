/*
 * Implements the link on websocketpp, with one io loop and one thread per connection. The public
 * calls post their work to that loop, and the handlers run on it too, so the connection state
 * needs no lock. Every way a connection can end, whether failure, close, silence or an unanswered
 * close, goes through finish(), which reports the first and ignores the rest. A template covers ws
 * and wss, since websocketpp gives the two different client types, and prepare() supplies the TLS
 * part.
 */
#include "engine/net/WebSocketLink.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <asio/ssl/host_name_verification.hpp>
#include <atomic>
#include <mutex>
#include <thread>

namespace eng {

namespace {

using PlainClient = websocketpp::client<websocketpp::config::asio_client>;
using TlsClient = websocketpp::client<websocketpp::config::asio_tls_client>;

// Plain connections need no setup; this overload lets start() call prepare() for either client
// type.
void prepare(PlainClient&, const std::string&) {}

// The peer's certificate is checked against the system's roots and the host name.
void prepare(TlsClient& c, const std::string& host) {
    // `host` is captured by value because the handler runs later, on the network thread. With
    // verify_peer set, a certificate that fails the check ends the handshake, which arrives as a
    // failed connection.
    c.set_tls_init_handler([host](websocketpp::connection_hdl) {
        auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        ctx->set_default_verify_paths();
        ctx->set_verify_mode(asio::ssl::verify_peer);
        ctx->set_verify_callback(asio::ssl::host_name_verification(host));
        return ctx;
    });
}

template <class Config>
class LinkImpl : public WebSocketLink {
public:
    using Client = websocketpp::client<Config>;
    using MessagePtr = typename Config::message_type::ptr;

    explicit LinkImpl(Events ev) : ev_(std::move(ev)) {
        client_.clear_access_channels(websocketpp::log::alevel::all);
        client_.clear_error_channels(websocketpp::log::elevel::all);
    }

    // The loop must have stopped and the thread been joined before the members go, as the handlers
    // use them through `this`. A link therefore cannot be destroyed from its own events: a thread
    // cannot join itself. After a failed start() there is no thread to join.
    ~LinkImpl() override {
        client_.stop();
        if (thread_.joinable()) thread_.join();
    }

    bool start(const std::string& url, const std::string& host, std::string* error);

    void send(const std::string& text) override {
        // The text is copied into the task because the caller's string may be gone when it runs.
        // The error code is not looked at, so a frame sent while the connection is not open is
        // dropped silently.
        client_.get_io_service().post([this, text] {
            websocketpp::lib::error_code ec;
            client_.send(hdl_, text, websocketpp::frame::opcode::text, ec);
        });
    }

    void close() override {
        client_.get_io_service().post([this] {
            if (ended_) return;
            websocketpp::lib::error_code ec;
            // On a connection that is still being set up this only fills `ec`; the timer below is
            // then what ends the link.
            client_.close(hdl_, websocketpp::close::status::normal, "", ec);
            // A peer that never answers the close handshake does not hold the thread for long.
            hardStop_ = client_.set_timer(1000, [this](const websocketpp::lib::error_code& e) {
                if (!e) finish(false, "closed");
            });
        });
    }

    void setIdleTimeout(long ms, const std::string& reason) override {
        // These fields and the timer have no lock, so this has to run on the network thread. A
        // ping interval of 25000 and a timeout of 20000 arrive here as 45000 ms.
        idleMs_ = ms;
        idleReason_ = reason;
        armIdle();
    }

private:
    void armIdle() {
        // The cancel is needed as well as the reset, because a pending wait keeps its own
        // reference to the timer.
        if (idleTimer_) idleTimer_->cancel();
        idleTimer_.reset();
        if (idleMs_ <= 0 || ended_) return;
        idleTimer_ = client_.set_timer(idleMs_, [this](const websocketpp::lib::error_code& e) {
            if (e) return;  // cancelled
            finish(true, idleReason_);
        });
    }
    // Reports the end once, then drops the connection.
    void finish(bool failed, const std::string& reason) {
        if (ended_) return;
        // Set before the callbacks, so any later close, failure or timer finds the link ended and
        // cannot report it twice.
        ended_ = true;
        if (idleTimer_) idleTimer_->cancel();
        if (hardStop_) hardStop_->cancel();
        if (failed && ev_.onFail) ev_.onFail(reason);
        if (!failed && ev_.onClosed) ev_.onClosed(reason);
        // Stopping the loop makes run() return and the thread finish; the destructor still has to
        // join it.
        client_.get_io_service().post([this] { client_.stop(); });
    }

    Client client_;
    websocketpp::connection_hdl hdl_;
    std::thread thread_;
    Events ev_;
    bool ended_ = false;  // network thread only
    long idleMs_ = 0;
    std::string idleReason_;
    typename Client::timer_ptr idleTimer_, hardStop_;
};

// Returns false before any thread exists, so a failed start reports through `error` alone and
// raises no event. The handlers must be set before get_connection(), because websocketpp copies
// them into the connection when it creates it.
template <class Config>
bool LinkImpl<Config>::start(const std::string& url, const std::string& host, std::string* error) {
    websocketpp::lib::error_code ec;
    client_.init_asio(ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    client_.set_open_handler([this](websocketpp::connection_hdl) {
        if (!ended_ && ev_.onOpen) ev_.onOpen(*this);
    });
    client_.set_message_handler([this](websocketpp::connection_hdl, MessagePtr msg) {
        if (ended_) return;
        // Any message restarts the silence timer, including a binary one that is not passed on.
        // Until setIdleTimeout() has been called, this arms nothing.
        armIdle();
        if (msg->get_opcode() == websocketpp::frame::opcode::text && ev_.onMessage) ev_.onMessage(*this, msg->get_payload());
    });
    client_.set_fail_handler([this](websocketpp::connection_hdl h) {
        auto con = client_.get_con_from_hdl(h);
        finish(true, "connection failed: " + con->get_ec().message());
    });
    client_.set_close_handler([this](websocketpp::connection_hdl h) {
        auto con = client_.get_con_from_hdl(h);
        std::string reason = con->get_remote_close_reason();
        finish(false, reason.empty() ? "closed" : reason);
    });
    prepare(client_, host);
    auto con = client_.get_connection(url, ec);
    if (ec) {
        if (error) *error = "bad socket address " + url + ": " + ec.message();
        return false;
    }
    // A server that does not complete the opening handshake within 10 seconds ends up in the fail
    // handler.
    con->set_open_handshake_timeout(10000);
    con->set_close_handshake_timeout(1000);
    hdl_ = con->get_handle();
    // Only queues the work. Nothing runs until the thread below enters run(), so `hdl_` is in
    // place before any handler or posted send needs it.
    client_.connect(con);
    thread_ = std::thread([this] {
        try {
            client_.run();
        } catch (...) {
            // A broken peer must never take the process down.
        }
    });
    return true;
}

}  // namespace

std::unique_ptr<WebSocketLink> WebSocketLink::open(const std::string& url, Events events, std::string* error) {
    websocketpp::uri uri(url);
    if (!uri.get_valid()) {
        if (error) *error = "bad socket address " + url;
        return nullptr;
    }
    // The scheme picks the client type: wss gets the TLS configuration, ws the plain one.
    if (uri.get_secure()) {
        auto link = std::make_unique<LinkImpl<websocketpp::config::asio_tls_client>>(std::move(events));
        if (!link->start(url, uri.get_host(), error)) return nullptr;
        return link;
    }
    auto link = std::make_unique<LinkImpl<websocketpp::config::asio_client>>(std::move(events));
    if (!link->start(url, uri.get_host(), error)) return nullptr;
    return link;
}

}  // namespace eng
