/*
 * Tracks a request's share received and its single outcome, which succeed() or fail() records by
 * setting done_ last.
 */
#include "platform/http/HttpRequest.h"

float HttpRequest::progress() const {
    if (done_) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    const double share = static_cast<double>(received_) / static_cast<double>(expected_);
    // Capped, so receiving 120 of an expected 100 bytes still reports 1.
    return static_cast<float>(share < 1.0 ? share : 1.0);
}

std::span<const std::uint8_t> HttpRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

void HttpRequest::succeed() {
    error_.clear();
    errorKind_ = HttpErrorKind::None;
    done_ = true;
}

void HttpRequest::fail(HttpErrorKind kind, std::string error) {
    // An empty error() means success, so a failure needs some text.
    if (error.empty()) error = "request failed";
    error_ = std::move(error);
    errorKind_ = kind;
    done_ = true;
}
