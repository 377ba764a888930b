/*
 * Reads keyframe tracks from content, binds them to a model's parts and samples them into a pose.
 * A recipe is read and may be merged with a later one; the Clip constructor then fits a copy of
 * each track to the clip's length and turns it into numbered channels. Sample and CollectEvents
 * work from that bound data alone, with progress counted in plays and turned into seconds through
 * the length.
 */
#include "engine/animation/clip.h"

#include "engine/content/fields.h"

#include <fmt/format.h>
#include <glm/gtx/spline.hpp>

namespace Engine {
namespace {

void ReadKeys(Fields& fields, Track& track) {
    const std::size_t count = fields.BeginList(0);
    for (std::size_t index = 0; index < count; ++index) {
        fields.EnterItem(index);
        const bool isBare = fields.Peek() == Fields::Shape::Number;
        VisitField(fields, track.keys.emplace_back());
        // The first key settles the form for the rest: [[0, 1], [0.5, 2]] passes, [[0, 1], 2]
        // fails. Times must rise strictly because At searches the keys by time and divides by the
        // gap between two of them.
        if (index > 0 && isBare != track.isEven)
            fields.Fail("keys are all values, or all [seconds, value]");
        else if (index > 0 && !isBare && track.keys[index].x <= track.keys[index - 1].x)
            fields.Fail("each key comes later than the one before");
        track.isEven = isBare;
        fields.Leave();
    }
}

} // namespace

// A plain list is a smooth track, a single value is one constant key, and a record names its
// interpolation or a spin.
void VisitField(Fields& fields, Track& track) {
    if (fields.Peek() == Fields::Shape::List) {
        ReadKeys(fields, track);
    } else if (fields.Peek() != Fields::Shape::Record) {
        VisitField(fields, track.keys.emplace_back().y);
    } else if (fields.BeginRecord()) {
        for (const auto& [name, between] :
             {std::pair{"linear", Track::Between::Linear}, {"step", Track::Between::Step}}) {
            if (fields.Enter(name, false)) {
                track.between = between;
                ReadKeys(fields, track);
                fields.Leave();
            }
        }
        std::optional<float> spin;
        fields("spin", spin);
        // A spin replaces any keys read before it. With 360 in a clip of 2 s, Fit moves the keys
        // to (0, 0) and (2, 360); isSpin stops it from adding a closing key that would turn the
        // part back.
        if (spin)
            track = {.keys = {{0, 0}, {1, *spin}}, .between = Track::Between::Linear, .isEven = true, .isSpin = true};
        fields.EndRecord();
    }
    if (track.keys.empty())
        fields.Fail("a track needs a value");
}

void VisitField(Fields& fields, Marker& marker) {
    if (fields.BeginList(2) != 2)
        return fields.Fail("expected [number, \"name\"]");
    fields.EnterItem(0);
    VisitField(fields, marker.at);
    fields.Leave();
    fields.EnterItem(1);
    fields.Value(marker.name);
    fields.Leave();
}

// A single key is a constant and needs no times; returning early also avoids a division by zero in
// the spreading below.
void Track::Fit(float length, bool loop) {
    if (keys.size() == 1)
        return;
    // The closing key must be added before the spreading, which depends on the count. Bare values
    // 0 and 5 in a 2 s loop become 0, 5, 0 at 0, 1 and 2 s. Bare values always get this key, timed
    // ones only if they stop short of the end.
    if (loop && !isSpin && (isEven || keys.back().x < length))
        keys.emplace_back(length, keys.front().y);
    if (isEven)
        for (std::size_t index = 0; index < keys.size(); ++index)
            keys[index].x = length * index / (keys.size() - 1);
    wraps = loop && keys.front().y == keys.back().y;
}

// The harmonic mean of the slopes on either side, which keeps the curve between its keys.
float Track::Slope(std::size_t key) const {
    const std::size_t last = keys.size() - 1;
    // Ends that do not wrap are flat, so the motion eases in and out.
    if (!wraps && (key == 0 || key == last))
        return 0;
    const auto rise = [&](std::size_t from) {
        return (keys[from + 1].y - keys[from].y) / (keys[from + 1].x - keys[from].x);
    };
    // In a wrapped track the first and last key both take the last segment as the one before and
    // the first segment as the one after, so the slope matches across the seam. Slopes of 1 and 3
    // give 1.5; opposite signs give 0, which flattens a peak and avoids dividing by zero.
    const float before = rise(key == 0 ? last - 1 : key - 1), after = rise(key == last ? 0 : key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Track::At(float seconds) const {
    // Finds the first key later than the given time, so a time exactly on a key already takes that
    // key's value. Times outside the keys hold the nearest end. The track must have a key, which
    // VisitField enforces.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Vec2::x);
    if (next == keys.begin())
        return next->y;
    const Vec2 from = next[-1];
    if (next == keys.end() || between == Between::Step)
        return from.y;
    const float span = next->x - from.x, share = (seconds - from.x) / span;
    if (between == Between::Linear)
        return glm::mix(from.y, next->y, share);
    const auto key = static_cast<std::size_t>(next - keys.begin());
    using Value = glm::vec<1, float>;
    // The slopes are per second while the share runs from 0 to 1 over the segment, hence the
    // multiplication by the span.
    return glm::hermite(Value(from.y), Value(Slope(key - 1) * span), Value(next->y), Value(Slope(key) * span), share).x;
}

void ClipRecipe::Describe(Fields& fields) {
    fields("base", base)("length", length)("loop", loop)("tracks", tracks)("events", events);
    if (length && *length <= 0)
        fields.Fail("\"length\" must be above zero");
}

// A setting that the later recipe leaves out keeps its value. Events are replaced as a whole list,
// tracks one name at a time.
void ClipRecipe::Merge(const ClipRecipe& later) {
    length = later.length ? later.length : length;
    loop = later.loop ? later.loop : loop;
    events = later.events ? later.events : events;
    for (const auto& [name, track] : later.tracks) {
        tracks.erase(name); // Of two tracks on one channel, the later has the say.
        tracks[name] = track;
    }
}

Clip::Clip(const ClipRecipe& recipe, const std::function<int(std::string_view)>& findPart)
    : _length(recipe.length.value_or(1)), _loop(recipe.loop.value_or(false)),
      _events(recipe.events.value_or(std::vector<Marker>())) {
    // Taken by value because Fit changes the track, while the recipe must stay as it was.
    for (auto [name, track] : recipe.tracks) {
        track.Fit(_length, _loop);
        // Splits at the last dot, so a part's own name may contain dots: "Arm.Hand.rx" is channel
        // "rx" of "Arm.Hand".
        const std::size_t dot = name.rfind('.');
        const std::string part = name.substr(0, dot), channel = name.substr(dot + 1);
        if (findPart(part) >= 0) {
            // An exact part name wins. Otherwise the name stands for a pair, and both the "R" and
            // the "L" part must exist; the left one is mirrored.
            Bind(findPart(part), channel, false, track);
        } else if (findPart(part + "R") >= 0 && findPart(part + "L") >= 0) {
            Bind(findPart(part + "R"), channel, false, track);
            Bind(findPart(part + "L"), channel, true, track);
        } else {
            throw std::runtime_error(fmt::format("there is no part \"{}\"", part));
        }
    }
    // Sorted so that CollectEvents appends the events of one play in order of time.
    std::ranges::sort(_events, {}, &Marker::at);
    for (const Marker& event : _events)
        if (event.at < 0 || event.at > _length)
            throw std::runtime_error(fmt::format("event \"{}\" lies outside the clip", event.name));
}

void Clip::Bind(int part, std::string_view channel, bool mirrored, const Track& track) {
    constexpr std::array<std::string_view, 9> kNames{"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz"};
    // Mirroring across the x axis flips the x position and the turns about y and z: an rz of 30 on
    // the right part is -30 on the left.
    const float sign = mirrored && (channel == "x" || channel == "ry" || channel == "rz") ? -1 : 1;
    const std::size_t before = _channels.size();
    // Channel "s" matches sx, sy and sz, and so adds three channels with the same track.
    for (int number = 0; number < std::ssize(kNames); ++number)
        if (kNames[number] == channel || (channel == "s" && kNames[number].starts_with('s')))
            _channels.push_back({part, number, sign, track});
    if (_channels.size() == before)
        throw std::runtime_error(fmt::format("there is no channel \"{}\"", channel));
}

void Clip::Sample(double progress, std::span<PartPose> pose) const {
    constexpr std::array kVectors{&PartPose::position, &PartPose::degrees, &PartPose::scale};
    // A loop keeps the fraction: progress 2.25 in a 2 s clip is 0.5 s. Other clips hold their
    // first or last instant.
    const auto seconds = static_cast<float>(_loop ? glm::fract(progress) : std::clamp(progress, 0.0, 1.0)) * _length;
    // The number divided by 3 picks the vector and the remainder its axis: 5, "rz", is the z of
    // degrees. Channels are written in the order they were bound, so a later one on the same
    // target overwrites an earlier one.
    for (const Channel& channel : _channels)
        (pose[channel.part].*kVectors[channel.number / 3])[channel.number % 3] =
            channel.sign * channel.track.At(seconds);
}

// The range is half open, so back-to-back calls neither repeat nor miss an event. In a loop, an
// event at the full length of play 0 falls at progress 1 and is found when `from` is 1, because
// the search starts one play back. In a clip that does not loop, it is passed only once `to`
// exceeds 1.
void Clip::CollectEvents(double from, double to, std::vector<std::string>& names) const {
    // From the play before, whose last instant is this one's first.
    for (double play = _loop ? std::max(std::floor(from) - 1, 0.0) : 0; play < (_loop ? to : 1); ++play)
        for (const Marker& event : _events)
            if (const double at = play + event.at / _length; at >= from && at < to)
                names.push_back(event.name);
}

} // namespace Engine
