/*
 * Reads one shape of a recipe and turns it into a mesh. Build makes a variant for each colour
 * through BuildOne, then sets out the copies and mirror images. BuildOne takes a primitive or an
 * included model, colours it, adds a group's members by calling Build on them, and then finishes,
 * turns and scales the whole. The context hands slots, paint, detail and coarseness down through
 * this recursion. Describe ends with Check, and the building code relies on what that rules out.
 */
#include "engine/models/shape_recipe.h"

#include "engine/content/content.h"
#include "engine/models/model.h"
#include "engine/models/outline.h"
#include "engine/models/primitives.h"

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

constexpr int kMostSides = 64;
constexpr float kTwoStepRadius = 0.12f; // From here up, a box's edge is worth a second segment.

int DefaultSides(float radius) {
    return radius < 0.1f ? 6 : radius < 0.22f ? 8 : radius < 0.4f ? 10 : radius < 1 ? 12 : 16;
}

float Largest(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}

// Slot numbers in a vertex start at 1, since 0 marks a plain colour. A slot's vertex has no colour
// yet, so it stores a grey that holds the brightness, divided by its range; BuildIncluded
// multiplies it back.
void Apply(const Paint& paint, const OrderedMap<std::string, Paint>& slots, float brightness, Vertex& vertex) {
    if (paint.slot.empty()) {
        vertex.Paint(paint.Rgb() * brightness);
        vertex.slot = 0;
        return;
    }
    const auto found = std::ranges::find(slots, paint.slot, [](const auto& slot) { return slot.first; });
    if (found == slots.end())
        throw std::runtime_error(fmt::format("there is no slot \"{}\"", paint.slot));
    vertex.Paint(Vec3(paint.brightness * brightness / Vertex::kSlotBrightnessRange));
    vertex.slot = static_cast<std::uint8_t>(found - slots.begin() + 1);
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255);
}

} // namespace

void VisitField(Fields& fields, Paint& paint) {
    std::string text;
    fields.Value(text);
    if (const std::size_t star = text.find('*'); star != std::string::npos) {
        char* end = nullptr;
        paint.brightness = std::strtof(text.c_str() + star + 1, &end);
        // A bare "leaf*" parses as 0 and fails here too, as does a NaN. The text is cut only
        // afterwards, because `end` points into it.
        if (*end != '\0' || !(paint.brightness > 0))
            fields.Fail("expected a number above zero after the *");
        text.resize(star);
    }
    if (text.starts_with('$'))
        paint.slot = text.substr(1);
    else if (const auto color = Shared<Content>().FindColor(text))
        paint.color = *color;
    else
        fields.Fail(fmt::format("there is no colour \"{}\"", text));
}

void VisitField(Fields& fields, ShapeRecipe::Mirror& mirror) {
    // A plain true or false concerns x alone.
    if (fields.Peek() != Fields::Shape::Text)
        return fields.Value(mirror.x);
    std::string axes;
    fields.Value(axes);
    mirror = {axes == "x" || axes == "xz", axes == "z" || axes == "xz"};
    if (!mirror.x && !mirror.z)
        fields.Fail("expected true, \"x\", \"z\" or \"xz\"");
}

void ShapeRecipe::Describe(Fields& fields) {
    fields("box", _box)("sphere", _sphere)("dome", _dome)("cylinder", _cylinder)("cone", _cone)("capsule", _capsule);
    fields("torus", _torus)("plane", _plane)("disc", _disc)("lathe", _lathe)("extrude", _extrude)("polygon", _polygon);
    fields("tube", _tube)("model", _model)("group", _group);
    fields("round", _round)("taper", _taper)("top", _top)("arc", _arc)("depth", _depth)("radius", _radius);
    fields("smooth", _smooth)("from", _from)("to", _to)("sides", _sides)("detail", _detail)("flat", _flat)("open",
                                                                                                           _open);
    fields("color", _color)("fade", _fade)("slots", _slots)("gloss", _gloss)("glow", _glow)("stripes", _stripes);
    fields("scale", _scale)("rot", _rotation)("at", _at)("on", _on)("repeat", _repeat)("mirror", _mirror);
    fields("shadow", _castsShadow);
    Check(fields);
}

void ShapeRecipe::Check(Fields& fields) const {
    const std::initializer_list<bool> given{
        !!_box,          !!_sphere,         !!_dome,           !!_cylinder,    !!_cone,
        !!_capsule,      !!_torus,          !!_plane,          !!_disc,        !!_model,
        !_lathe.empty(), !_extrude.empty(), !_polygon.empty(), !_tube.empty(), !_group.empty()};
    if (std::ranges::count(given, true) != 1)
        fields.Fail("expected exactly one shape, such as \"box\" or \"sphere\"");
    if (_lathe.size() == 1 || _tube.size() == 1)
        fields.Fail("a line needs at least 2 points");
    // Only one of the two lists can have points once the first check has passed, so the sum is the
    // size of that one.
    if (const std::size_t corners = _extrude.size() + _polygon.size(); corners == 1 || corners == 2)
        fields.Fail("an outline needs at least 3 points");
    // Equal ends would give BuildOne no direction to turn the shape to.
    if ((_from || _to) && !(_from && _to && *_from != *_to && (_cylinder || _cone || _capsule)))
        fields.Fail("\"from\" and \"to\" are the two different ends of a cylinder, cone or capsule");
    if (_open && !_cylinder)
        fields.Fail("only a cylinder can be \"open\"");
    // Zero means that the count is chosen from the size.
    if (_sides != 0 && (_sides < 3 || _sides > kMostSides))
        fields.Fail(fmt::format("\"sides\" is from 3 to {}", kMostSides));
    if (_fade && !_fade->slot.empty())
        fields.Fail("\"fade\" cannot be a slot");
}

Mesh ShapeRecipe::Build(const Context& outer) const {
    if (outer.isCoarse && !_castsShadow)
        return {};
    std::vector<Mesh> variants; // One for each colour.
    // Without colours of its own the shape takes the one from outside. Detail multiplies on the
    // way down: 0.5 on a group and 0.5 on its member make 0.25.
    for (const Paint& paint : _color.empty() ? std::span(&outer.paint, 1) : std::span<const Paint>(_color))
        variants.push_back(BuildOne({outer.slots, paint, outer.detail * _detail, outer.isCoarse}));

    Mesh mesh;
    // Without a repeat there is a single unmoved copy, which takes the first colour.
    for (const Repeat::Copy& copy : _repeat ? _repeat->Copies() : std::vector<Repeat::Copy>{{Mat4(1), 0}})
        mesh.Append(variants[copy.turn % variants.size()], glm::translate(_on.value_or(_at)) * copy.matrix);
    // Mirrors the placed copies about the parent's origin, not the shape's own centre. The second
    // mirror doubles the result of the first, so "xz" makes four.
    if (_mirror.x)
        mesh.Append(mesh, glm::scale(Vec3(-1, 1, 1)));
    if (_mirror.z)
        mesh.Append(mesh, glm::scale(Vec3(1, 1, -1)));
    return mesh;
}

Mesh ShapeRecipe::BuildOne(const Context& context) const {
    Mesh mesh = _model ? BuildIncluded(context) : BuildPrimitive(context.detail, context.isCoarse);
    // An included model has had its slots painted already and keeps its other colours. Group
    // members are added after this step, so they keep theirs as well.
    if (!_model)
        for (Vertex& vertex : mesh.vertices)
            Apply(context.paint, context.slots, 1, vertex);
    for (const ShapeRecipe& member : _group)
        mesh.Append(member.Build(context));
    // Comes before the transform, so that fade and stripes follow the shape's own axes however it
    // is turned or scaled.
    Finish(mesh);

    Mat4 matrix = glm::mat4_cast(_rotation) * glm::scale(_scale);
    // The primitive stands upright about its centre, so it is swung from up to the line between
    // the ends and moved to their midpoint. The shape's own scale and rotation act before that.
    if (_from)
        matrix = glm::translate((*_from + *_to) * 0.5f) * glm::mat4_cast(glm::rotation(kUp, Direction(*_to - *_from))) *
                 matrix;
    mesh.Transform(matrix);
    // Measured after turning and scaling, so that the lowest point really rests at zero: a minimum
    // of -0.3 lifts the shape by 0.3. Build then moves it to `_on`. An empty mesh has no lowest
    // point.
    if (_on && !mesh.indices.empty())
        mesh.Transform(glm::translate(Vec3(0, -mesh.Measure().min.y, 0)));
    return mesh;
}

Mesh ShapeRecipe::BuildPrimitive(float detail, bool isCoarse) const {
    using namespace Primitives;
    // Rounds the half up: 12 becomes 6 and 5 becomes 3.
    const auto coarsened = [&](int count) { return isCoarse ? std::max(3, (count + 1) / 2) : count; };
    const auto sidesFor = [&](float radius) {
        return coarsened(
            std::clamp(static_cast<int>(std::round(DefaultSides(radius * Largest(_scale)) * detail)), 4, kMostSides));
    };
    const auto sides = [&](float radius) { return _sides ? coarsened(_sides) : sidesFor(radius); };
    const auto height = [&](Vec2 size) { return _from ? glm::distance(*_from, *_to) : size.y; };

    if (_box)
        return Box(*_box, _round,
                   isCoarse ? 1 : std::clamp(int(std::round((_round < kTwoStepRadius ? 1 : 2) * detail)), 1, 6),
                   _taper);
    if (_sphere)
        return Sphere(*_sphere, sides(Largest(*_sphere)));
    if (_dome)
        return Dome(*_dome, sides(Largest(*_dome)));
    if (_cylinder) {
        const float top = _top.value_or(_cylinder->x);
        return Cylinder(_cylinder->x, top, height(*_cylinder), _round, sides(std::max(_cylinder->x, top)), _open);
    }
    if (_cone)
        return Cylinder(_cone->x, _top.value_or(0), height(*_cone), _round, sides(_cone->x));
    // Given ends are the centres of the round caps, so a radius is added at each: ends 1 apart
    // with a radius of 0.1 make a capsule 1.2 long. A height given directly is already the full
    // length.
    if (_capsule)
        return Capsule(_capsule->x, height(*_capsule) + (_from ? 2 * _capsule->x : 0), sides(_capsule->x));
    // An explicit "sides" applies to the ring only; the thickness goes by its own size, with at
    // most 6.
    if (_torus)
        return Torus(_torus->x, _torus->y, _arc, sides(_torus->x), std::min(sidesFor(_torus->y), 6));
    if (_plane)
        return Plane(*_plane, _round);
    // Counts as twice its radius: at 0.25 a disc gets 12 sides by default instead of 10.
    if (_disc)
        return Disc(*_disc, sides(2 * std::max(_disc->x, _disc->y)));
    if (!_lathe.empty())
        return Lathe(_smooth ? Outline::Smoothed(_lathe, false) : _lathe,
                     sides(std::ranges::max(_lathe, {}, &Vec2::x).x));
    if (!_extrude.empty())
        return Extrusion(_smooth ? Outline::Smoothed(_extrude, true) : _extrude, _depth, _round);
    if (!_polygon.empty())
        return Polygon(_smooth ? Outline::Smoothed(_polygon, true) : _polygon);
    if (!_tube.empty())
        return Tube(_smooth ? Outline::Smoothed(_tube, false) : _tube, _radius, sides(std::max(_radius.x, _radius.y)));
    // A group has no primitive of its own and starts from an empty mesh.
    return {};
}

Mesh ShapeRecipe::BuildIncluded(const Context& context) const {
    std::vector<Paint> paints;
    for (const Model::Slot& slot : _model->Slots())
        paints.push_back({slot.color});
    // Replaces the slots' default colours, which stand in the model's slot order.
    for (const auto& [name, paint] : _slots)
        paints[_model->RequireSlot(name)] = paint;

    Mesh mesh = _model->MeshAtRest(context.isCoarse ? Model::Detail::Coarse : Model::Detail::Full);
    for (Vertex& vertex : mesh.vertices)
        if (vertex.slot)
            Apply(paints[vertex.slot - 1], context.slots, vertex.Rgb().r * Vertex::kSlotBrightnessRange, vertex);
    return mesh;
}

void ShapeRecipe::Finish(Mesh& mesh) const {
    if (_flat)
        mesh.Facet();
    const Bounds bounds = mesh.Measure();
    for (Vertex& vertex : mesh.vertices) {
        // Blends from the vertex's own colour at the bottom to the fade at the top. Slot vertices
        // are left out, as their colour holds only a brightness, and a flat shape has no height to
        // divide by.
        if (_fade && !vertex.slot && bounds.Size().y > 0)
            vertex.Paint(glm::mix(vertex.Rgb(), _fade->Rgb(), (vertex.position.y - bounds.min.y) / bounds.Size().y));
        // The larger value wins, so a group can't dull a member that is glossier than itself.
        vertex.gloss = std::max(vertex.gloss, ToByte(_gloss));
        vertex.glow = std::max(vertex.glow, ToByte(_glow));
        if (_stripes > 0)
            vertex.stripes = Vec2(vertex.position.z, 1) / _stripes;
    }
}

} // namespace Engine
