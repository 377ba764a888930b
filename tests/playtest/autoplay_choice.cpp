// Picks the autoplayer's next job: the most worth for the walk, among the jobs that the navigation mesh reaches.
#include "engine/navigation/navigation.h"
#include "tests/playtest/autoplay_jobs.h"
#include "tests/playtest/steering.h"

namespace Playtest::Jobs {
namespace {

// Roughly the player's pace, so that a walk is counted in seconds.
constexpr float kMetresPerSecond = 4;
// Each job's worth is scaled by up to this share either way, so that seeds play differently.
constexpr float kJitter = 0.1f;

// The length of the walk to `to`, or nothing when it ends farther than `reach` from it.
std::optional<float> WalkLength(Engine::Vec3 from, Engine::Vec3 to, float reach) {
    const std::vector<Engine::Vec3> corners = Engine::Navigation::PathCorners(from, to, PlayerAgentSize());
    if (corners.empty()) // No mesh under the player: a straight line, as the steering walks it.
        return Route::FlatDistance(from, to);
    if (Route::FlatDistance(corners.back(), to) > reach)
        return std::nullopt;
    float length = 0;
    Engine::Vec3 last = from;
    for (const Engine::Vec3& corner : corners) {
        length += Route::FlatDistance(last, corner);
        last = corner;
    }
    return length;
}

} // namespace

std::optional<Job> Choose(std::vector<Job> jobs, Engine::Vec3 from, const AvoidList& avoid, double now,
                          std::mt19937_64& random) {
    std::uniform_real_distribution<float> jitter(1 - kJitter, 1 + kJitter);
    std::optional<Job> best;
    float bestScore = 0;
    for (Job& job : jobs) {
        if (!job.place)
            continue;
        const auto isAvoided = [&](int spot) {
            const auto avoided = avoid.find({job.place->Id(), spot});
            return avoided != avoid.end() && avoided->second > now;
        };
        if (isAvoided(-1) || (job.spot >= 0 && isAvoided(job.spot)))
            continue;
        const std::optional<float> length = WalkLength(from, job.point, job.reach);
        if (!length)
            continue;
        const float score = job.worth * jitter(random) / (1 + *length / kMetresPerSecond);
        if (score > bestScore) {
            bestScore = score;
            best = std::move(job);
        }
    }
    return best;
}

} // namespace Playtest::Jobs
