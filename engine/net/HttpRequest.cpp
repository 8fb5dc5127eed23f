/*
 * Creates requests and keeps a callback's target retained for as long as the request holds it.
 */
#include "engine/net/HttpRequest.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

HttpRequest::~HttpRequest() {
    if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Ref* target, Callback cb) {
    // Retained before the old target is released, so passing the same object again cannot destroy
    // it in between.
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    callback_ = std::move(cb);
}

const char* httpTypeName(HttpRequest::Type t) {
    switch (t) {
        case HttpRequest::Type::GET: return "GET";
        case HttpRequest::Type::POST: return "POST";
        case HttpRequest::Type::PUT: return "PUT";
        case HttpRequest::Type::DELETE: return "DELETE";
    }
    return "GET";
}

}  // namespace eng
