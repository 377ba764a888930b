// How a corn bed moves: every plant sways in one wind, each a little off the others, bends away from the characters
// walking through it, and is knocked forward at once by a slash in front of it. Each plant eases toward a target
// rotation, and the target eases back toward the wind.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class CornProgressHandler;
struct CutableCorn;

class CornFieldPushEffect {
public:
    static constexpr float kBendDegrees = 30;  // At the edge of the reach.
    static constexpr float kSlashDegrees = 22; // Knocked forward by a slash.
    static constexpr float kFollowRate = 5;    // How much faster a plant follows its target than the target the wind.

    void Describe(Fields& fields);
    // Takes the plants of the field, which must exist by now; their rotations are local to the field's object.
    void Initialize(Object& field, CornProgressHandler& progressHandler);

    void PushEffectUpdate();
    void Push(std::size_t plant, Vec3 characterPosition, Vec3 plantPosition);
    void PushForward(const Object& character);

    // Characters in the bed, one entry for each of their colliders that came in.
    void AddCharacter(Object& character) { _characterTransforms.emplace_back(character); }
    void RemoveCharacter(const Object& character);

    const std::vector<Quat>& TargetQuaternions() const { return _targetQuaternions; }

private:
    // A rotation about a world axis, as a plant below the field turns.
    Quat InField(Vec3 worldAxis, float degrees) const;

    float _pushEffectSize = 1; // Squared metres: the reach is its root.
    float _windSpeed = 1.5f;
    float _windStrength = 4; // Degrees.

    Ref<Object> _field;
    std::vector<CutableCorn>* _cutableCorns = nullptr;
    std::vector<Quat> _targetQuaternions;
    std::vector<float> _randomnessFactor;
    std::vector<Ref<Object>> _characterTransforms;
    float _sqrdPushEffectSize = 1;
};

} // namespace Game
