/*
 * Turns the plants of a corn bed in two stages: wind, characters and slashes change a target
 * rotation for each plant, and the plant's own rotation then eases after that target. Initialize
 * ties the targets to the progress handler's plants by index and must run first; until then
 * PushEffectUpdate and PushForward do nothing. Characters join and leave a list that the update
 * goes through for every plant.
 */
#include "game/workers/fields/corn_push_effect.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "game/workers/fields/corn_field.h"

#include <glm/gtc/noise.hpp>

namespace Game {
namespace {

constexpr float kNoiseStep = 0.1f; // Along the noise, from one plant to the next.
constexpr float kShortestPush = 0.00001f;

} // namespace

void CornFieldPushEffect::Describe(Fields& fields) {
    fields("pushEffectSize", _pushEffectSize)("windSpeed", _windSpeed)("windStrength", _windStrength);
}

void CornFieldPushEffect::Initialize(Object& field, CornProgressHandler& progressHandler) {
    _field = field;
    _cutableCorns = &progressHandler.CutableCorns();
    // Copied without squaring, as the setting is already in square metres: 4 would reach 2 metres.
    _sqrdPushEffectSize = _pushEffectSize;
    const std::size_t count = _cutableCorns->size();
    _targetQuaternions.assign(count, kNoRotation);
    _randomnessFactor.resize(count);
    // Neighbours sit 0.1 apart on the noise, so their offsets differ little and the bed moves in
    // soft patches.
    for (std::size_t plant = 0; plant < count; ++plant)
        _randomnessFactor[plant] = glm::perlin(Vec2(static_cast<float>(plant) * kNoiseStep, 0));
}

void CornFieldPushEffect::RemoveCharacter(const Object& character) {
    // Drops one entry only: a character with two colliders inside stays listed until the second
    // has left too.
    const auto entry = std::ranges::find_if(_characterTransforms,
                                            [&character](const Ref<Object>& inside) { return inside == &character; });
    if (entry != _characterTransforms.end())
        _characterTransforms.erase(entry);
}

Quat CornFieldPushEffect::InField(Vec3 worldAxis, float degrees) const {
    // Brings the axis into the field's own frame, to suit the plants' local rotations. A zero axis
    // cannot be normalized, so Push turns such axes away first.
    const Vec3 axis = glm::inverse(_field->Rotation()) * worldAxis;
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

void CornFieldPushEffect::PushEffectUpdate() {
    if (!_cutableCorns || !_field)
        return;
    std::erase_if(_characterTransforms, [](const Ref<Object>& character) { return !character; });
    const float delta = Time::Delta();
    const auto sway = static_cast<float>(std::sin(_windSpeed * Time::Now()));
    for (std::size_t plant = 0; plant < _targetQuaternions.size(); ++plant) {
        const float degrees = _windStrength * sway + _randomnessFactor[plant];
        _targetQuaternions[plant] = Slerp(_targetQuaternions[plant], FromEuler({degrees, degrees, 0}), delta);
    }
    for (std::size_t plant = 0; plant < _targetQuaternions.size(); ++plant) {
        Object* object = (*_cutableCorns)[plant].cutableCorn.Get();
        if (!object)
            continue;
        for (const Ref<Object>& character : _characterTransforms)
            Push(plant, character->Position(), object->Position());
        object->SetLocalRotation(Slerp(object->LocalRotation(), _targetQuaternions[plant], kFollowRate * delta));
    }
}

// The nearer the edge of the reach, the more it leans: a plant right beside a character stands almost straight.
void CornFieldPushEffect::Push(std::size_t plant, Vec3 characterPosition, Vec3 plantPosition) {
    const Vec3 away = plantPosition - characterPosition;
    const float squared = glm::dot(away, away);
    if (plant >= _targetQuaternions.size() || squared >= _sqrdPushEffectSize)
        return;
    const Vec3 axis = glm::cross(kUp, glm::length(away) > kShortestPush ? glm::normalize(away) : Vec3(0));
    if (glm::dot(axis, axis) < kShortestPush)
        return; // Straight under the character, or beside it only in height: no side to lean to.
    // With a reach of 1, a plant 0.5 metres off gets 0.25 of 30, or 7.5 degrees; at 0.9 metres it
    // gets 24.3.
    const Quat bend = InField(axis, squared / _sqrdPushEffectSize * kBendDegrees);
    _targetQuaternions[plant] = Slerp(_targetQuaternions[plant], bend, Time::Delta());
}

void CornFieldPushEffect::PushForward(const Object& character) {
    if (!_cutableCorns || !_field)
        return;
    // Replaces the target outright where Push only eases it; the plant itself still follows at
    // kFollowRate.
    const Quat knock = InField(character.Right(), kSlashDegrees);
    const Vec3 ahead = character.Position() + character.Forward();
    for (std::size_t plant = 0; plant < _targetQuaternions.size(); ++plant) {
        const Object* object = (*_cutableCorns)[plant].cutableCorn.Get();
        if (object && SquaredDistance(object->Position(), ahead) < _sqrdPushEffectSize)
            _targetQuaternions[plant] = knock;
    }
}

} // namespace Game
