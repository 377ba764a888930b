// Keyframed motion of a model's parts, with events at set times. A recipe names parts; a clip is bound to one model.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/models/pose.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Fields;

// One number over time.
struct Track {
    enum class Between { Smooth, Linear, Step };

    // Times the keys that have none, and closes a loop.
    void Fit(float length, bool loop);
    float At(float seconds) const;

    std::vector<Vec2> keys; // Seconds and value.
    Between between = Between::Smooth;
    bool isEven = false; // The keys are to be spread over the clip.
    bool isSpin = false;
    bool wraps = false;

private:
    float Slope(std::size_t key) const;
};
void VisitField(Fields& fields, Track& track);

// A name and a number, written [number, "name"]: a clip's event, a step of a blend.
struct Marker {
    float at = 0;
    std::string name;
};
void VisitField(Fields& fields, Marker& marker);

struct ClipRecipe {
    void Describe(Fields& fields);
    void Merge(const ClipRecipe& later);

    std::string base;
    std::optional<float> length;
    std::optional<bool> loop;
    OrderedMap<std::string, Track> tracks;
    std::optional<std::vector<Marker>> events;
};

class Clip {
public:
    Clip() = default;
    // `findPart` gives -1 for an unknown name. Throws if the recipe is at fault.
    Clip(const ClipRecipe& recipe, const std::function<int(std::string_view)>& findPart);

    float Length() const { return _length; }
    bool Loops() const { return _loop; }

    // Progress counts plays. Only the channels that have tracks are written.
    void Sample(double progress, std::span<PartPose> pose) const;
    // Appends the events from `from` up to but not including `to`.
    void CollectEvents(double from, double to, std::vector<std::string>& names) const;

private:
    struct Channel {
        int part;
        int number; // Position, degrees and scale, three each.
        float sign;
        Track track;
    };

    void Bind(int part, std::string_view channel, bool mirrored, const Track& track);

    float _length = 1;
    bool _loop = false;
    std::vector<Channel> _channels;
    std::vector<Marker> _events;
};

using Clips = OrderedMap<std::string, Clip>;

} // namespace Engine
