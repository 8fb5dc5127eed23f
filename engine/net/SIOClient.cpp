/*
 * Runs one Socket.IO connection split between two threads. Frames are decoded on the link's
 * network thread, where protocol replies such as pongs go straight back, while whatever the owner
 * may see is posted to the main queue as a call to one of the handle methods. Both sides share a
 * NetSide, whose `alive` flag turns posted work into nothing once the client is gone. The state
 * goes from CONNECTING to OPEN to CLOSED, or straight to CLOSED, and the handle methods look at it
 * again between callbacks because an owner may disconnect from inside one.
 */
#include "engine/net/SIOClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/net/SIODelegate.h"
#include "engine/net/SIOLog.h"
#include "engine/net/SIOProtocol.h"
#include "engine/net/SocketIO.h"
#include "engine/net/WebSocketLink.h"

namespace eng {

// Shared by the client (main thread) and its link's events (network thread). The network side
// answers pings itself, so a busy main thread never makes the server drop the connection.
struct SIOClient::NetSide {
    SIOClient* owner = nullptr;  // main thread only, valid while `alive`
    bool alive = true;           // main thread only
    std::string nsp;

    // The task holds the NetSide by shared_ptr, so `alive` can still be read after the client is
    // destroyed. It is checked when the task runs, not when it is posted, to catch a client that
    // died in between.
    static void post(const std::shared_ptr<NetSide>& self, std::function<void(SIOClient*)> fn) {
        MainQueue::instance().post([self, fn = std::move(fn)] {
            if (self->alive) fn(self->owner);
        });
    }
};

namespace {
// Never destroyed: the exit hook walks it after ordinary statics may be gone.
std::vector<SIOClient*>& liveClients() {
    // Covers construction to destruction, so it still lists a client that has left SocketIO's
    // registry but is retained elsewhere; its link has to be stopped at exit too.
    static auto* live = new std::vector<SIOClient*>();
    return *live;
}
}  // namespace

SIOClient::SIOClient(const std::string& uri, SIODelegate* delegate) : uri_(uri), delegate_(delegate) {
    net_ = std::make_shared<NetSide>();
    net_->owner = this;
    liveClients().push_back(this);
}

SIOClient::~SIOClient() {
    // Cleared before the link goes, because the network thread can keep posting tasks until
    // reset() has joined it.
    net_->alive = false;
    link_.reset();  // stops the network thread: nothing of this client runs after it
    auto& live = liveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void SIOClient::stopAllLinks() {
    for (SIOClient* c : liveClients()) {
        c->net_->alive = false;
        c->link_.reset();
    }
}

void SIOClient::start() {
    const SIOProtocol::Address addr = SIOProtocol::address(uri_);
    std::string error = addr.error;
    if (addr.ok) {
        nsp_ = addr.nsp;
        // Written before the link's thread exists and not changed afterwards, so the network
        // thread reads it without a lock.
        net_->nsp = addr.nsp;
        std::weak_ptr<NetSide> weak = net_;
        WebSocketLink::Events ev;
        ev.onMessage = [weak](WebSocketLink& link, const std::string& frame) {
            auto self = weak.lock();
            if (!self) return;
            const SIOProtocol::Packet p = SIOProtocol::parse(frame);
            const bool ours = p.nsp == self->nsp;
            switch (p.kind) {
                case SIOProtocol::Kind::OPEN:
                    // The server pings every interval; silence for interval + timeout means it is gone.
                    link.setIdleTimeout(p.pingInterval + p.pingTimeout, "ping timeout");
                    // The Engine.IO handshake does not open the namespace. That takes this request
                    // and the server's CONNECT reply, and until then emits are queued.
                    link.send(SIOProtocol::connect(self->nsp));
                    break;
                case SIOProtocol::Kind::PING: link.send(SIOProtocol::pong(p.data)); break;
                case SIOProtocol::Kind::CLOSE: link.close(); break;
                case SIOProtocol::Kind::CONNECT:
                    if (ours) NetSide::post(self, [](SIOClient* c) { c->handleOpen(); });
                    break;
                case SIOProtocol::Kind::DISCONNECT:
                    if (ours) {
                        // The link's own onClosed posts handleClosed() again later; the second
                        // call finds the state CLOSED and returns.
                        NetSide::post(self, [](SIOClient* c) { c->handleClosed(); });
                        link.close();
                    }
                    break;
                case SIOProtocol::Kind::EVENT:
                    if (ours) NetSide::post(self, [name = p.name, data = p.data](SIOClient* c) { c->handleEvent(name, data); });
                    break;
                case SIOProtocol::Kind::CONNECT_ERROR:
                    if (ours) {
                        NetSide::post(self, [text = p.data](SIOClient* c) { c->handleError(text); });
                        link.close();
                    }
                    break;
                default: break;
            }
        };
        ev.onFail = [weak](const std::string& reason) {
            if (auto self = weak.lock()) {
                // The order matters: handleClosed() sets CLOSED, and after that handleError()
                // would report nothing.
                NetSide::post(self, [reason](SIOClient* c) { c->handleError(reason); });
                NetSide::post(self, [](SIOClient* c) { c->handleClosed(); });
            }
        };
        ev.onClosed = [weak](const std::string&) {
            if (auto self = weak.lock()) NetSide::post(self, [](SIOClient* c) { c->handleClosed(); });
        };
        link_ = WebSocketLink::open(addr.socketUrl, std::move(ev), &error);
        if (link_) return;
    }
    // Posted even though this is already the main thread, so that connect() can return the client
    // before its callbacks run.
    NetSide::post(net_, [error](SIOClient* c) { c->handleError(error); });
    NetSide::post(net_, [](SIOClient* c) { c->handleClosed(); });
}

void SIOClient::on(const std::string& event, EventHandler handler) { handlers_[event] = std::move(handler); }

void SIOClient::emit(const std::string& event, const std::string& text) { emitFrame(event, text, text); }

void SIOClient::emitHidden(const std::string& event, const std::string& text) { emitFrame(event, text, kHiddenData); }

// Logs the emit when it is made, even if the frame is only queued and later dropped. `logged`
// differs from `text` only for hidden data, so the real text must not be added to the log here.
void SIOClient::emitFrame(const std::string& event, const std::string& text, const std::string& logged) {
    if (state_ == State::CLOSED) return;
    SIOLog::instance().add({"emit", uri_, tag_, event, logged});
    std::string frame = SIOProtocol::event(nsp_, event, text);
    if (state_ == State::OPEN && link_) link_->send(frame);
    else queued_.push_back(std::move(frame));
}

void SIOClient::send(const std::string& text) { emit("message", text); }

void SIOClient::disconnect() {
    if (state_ == State::CLOSED) return;
    const bool wasOpen = state_ == State::OPEN;
    // Set before anything else: tasks already waiting in the main queue then find CLOSED and run
    // no callback.
    state_ = State::CLOSED;
    queued_.clear();
    if (link_) {
        // Has to precede close(), since websocketpp refuses to send on a connection that is
        // closing.
        if (wasOpen) link_->send(SIOProtocol::disconnect(nsp_));
        link_->close();
    }
    SocketIO::forget(this);
}

void SIOClient::clearDelegate() { delegate_ = nullptr; }

void SIOClient::handleOpen() {
    if (state_ != State::CONNECTING) return;
    state_ = State::OPEN;
    // Flushed before the callbacks, so emits made in a "connect" handler follow the ones queued
    // earlier. This also happens without a delegate, as muted() is tested only afterwards.
    for (const auto& frame : queued_) link_->send(frame);
    queued_.clear();
    if (muted()) return;
    retain();  // a handler may disconnect and drop the last outside reference
    auto it = handlers_.find("connect");
    if (it != handlers_.end()) {
        // Called through a copy, because the handler may replace itself with on(), which would
        // destroy the function while it runs.
        EventHandler h = it->second;
        h(this, "");
    }
    if (!muted()) delegate_->onConnect(this);
    release();
}

void SIOClient::injectEvent(const std::string& event, const std::string& data) { handleEvent(event, data, "injected"); }

void SIOClient::handleEvent(const std::string& name, const std::string& data, const char* direction) {
    // Events that were posted while the connection was ending are dropped here, before they reach
    // the log.
    if (muted() || state_ != State::OPEN) return;
    SIOLog::instance().add({direction, uri_, tag_, name, data});
    retain();
    auto it = handlers_.find(name);
    if (it != handlers_.end()) {
        EventHandler h = it->second;
        h(this, data);
    }
    if (name == "message" && !muted()) delegate_->onMessage(this, data);
    release();
}

void SIOClient::handleError(const std::string& text) {
    if (state_ == State::CLOSED || errorReported_) return;
    // Only the first error is reported. The state stays as it is, so that handleClosed() can still
    // deliver onClose.
    errorReported_ = true;
    queued_.clear();
    log("SocketIO %s: %s", uri_.c_str(), text.c_str());
    retain();
    if (!muted()) delegate_->onError(this, text);
    // Closing the link leads to its onClosed and so to handleClosed(). Without a link, start() has
    // already posted that call itself.
    if (state_ != State::CLOSED && link_) link_->close();
    release();
}

void SIOClient::handleClosed() {
    if (state_ == State::CLOSED) return;
    const bool wasOpen = state_ == State::OPEN;
    queued_.clear();
    retain();
    // A connection that never opened skips the "disconnect" handler but still gets onClose below.
    if (wasOpen && !muted()) {
        auto it = handlers_.find("disconnect");
        if (it != handlers_.end()) {
            EventHandler h = it->second;
            h(this, "");
        }
    }
    if (!muted()) delegate_->onClose(this);
    // The state is set after the callbacks, so a disconnect() made inside them takes its full
    // course and finish() then has nothing left to do.
    finish();
    release();
}

void SIOClient::finish() {
    if (state_ == State::CLOSED) {
        return;  // the owner disconnected from inside a callback; that already let the client go
    }
    state_ = State::CLOSED;
    SocketIO::forget(this);
}

}  // namespace eng
