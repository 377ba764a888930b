// One entry of a recipe's list of shapes (see docs/models.md), and the making of its triangles.
#pragma once

#include "engine/content/one_or_many.h"
#include "engine/models/mesh.h"
#include "engine/models/repeat.h"

namespace Engine {

class Model;

// A colour as a recipe writes it: "leaf", "leaf*0.8" or "$coat".
struct Paint {
    Color color;
    std::string slot;
    float brightness = 1;

    Vec3 Rgb() const { return Vec3(color.ToVec4()) * brightness; }
};
void VisitField(Fields& fields, Paint& paint);

class ShapeRecipe {
public:
    // What a shape takes from the model or group that holds it.
    struct Context {
        const OrderedMap<std::string, Paint>& slots;
        Paint paint;
        float detail = 1;
        // Halves every count of segments, the explicit ones too, down to three, for a model's coarse build.
        bool isCoarse = false;
    };

    void Describe(Fields& fields);
    void ScaleDetail(float factor) { _detail *= factor; }

    // With all its repeats and mirror images. Throws if it names a slot that is not there.
    Mesh Build(const Context& outer) const;

private:
    void Check(Fields& fields) const;
    Mesh BuildOne(const Context& context) const;
    Mesh BuildPrimitive(float detail, bool isCoarse) const;
    Mesh BuildIncluded(const Context& context) const;
    void Finish(Mesh& mesh) const;

    // Exactly one of these is given.
    std::optional<Vec3> _box, _sphere, _dome;
    std::optional<Vec2> _cylinder, _cone, _capsule, _torus, _plane, _disc;
    std::vector<Vec2> _lathe, _extrude, _polygon;
    std::vector<Vec3> _tube;
    Ref<const Model> _model;
    std::vector<ShapeRecipe> _group;

    float _round = 0;
    Vec2 _taper{1};
    std::optional<float> _top;
    float _arc = 360;
    float _depth = 0.1f;
    Vec2 _radius{0.05f};
    bool _smooth = false;
    std::optional<Vec3> _from, _to;
    int _sides = 0;
    float _detail = 1;
    bool _flat = false;
    bool _open = false;
    bool _castsShadow = true; // Left out of the coarse build, which casts the model's shadow, when false.

    OneOrMany<Paint> _color;
    std::optional<Paint> _fade;
    OrderedMap<std::string, Paint> _slots;
    float _gloss = 0;
    float _glow = 0;
    float _stripes = 0;

    Vec3 _scale{1};
    Quat _rotation = kNoRotation;
    Vec3 _at{0};
    std::optional<Vec3> _on;
    std::optional<Repeat> _repeat;
    struct Mirror {
        bool x = false;
        bool z = false;
    } _mirror;
    friend void VisitField(Fields& fields, Mirror& mirror);
};

} // namespace Engine
