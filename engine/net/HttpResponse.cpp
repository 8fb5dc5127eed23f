/*
 * Keeps the request retained for as long as its reply exists, so the tag can be read from it.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

const std::string& HttpResponse::getTag() const {
    // Static because the method returns a reference.
    static const std::string empty;
    return request_ ? request_->getTag() : empty;
}

}  // namespace eng
