/*
 * Counts requests and launches, and calls `done` before RequestReviewFlow returns, with a fixed
 * token or, when `fails` is set, with nothing.
 */
#include "platform/store_review.h"

#include "platform/log.h"

namespace Platform {

void LocalStoreReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    ++requests;
    if (fails)
        done(std::nullopt);
    else
        done(ReviewInfo{"local"});
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    ++launches;
    Log::Info("The store would ask for a rating here");
}

} // namespace Platform
