// The store's own rating dialog. The store decides whether it really shows, so callers learn only of errors.
// Unless the Host offers another, the game talks to the local one, which keeps count and shows nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

// What the store hands back to launch its dialog with.
struct ReviewInfo {
    std::string token;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;

    // `done` gets the review information, or nothing after an error. It may be called later, on the main thread.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class LocalStoreReview : public StoreReview {
public:
    bool fails = false;
    int requests = 0;
    int launches = 0;

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info) override;
};

} // namespace Platform
