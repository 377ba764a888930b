/*
 * Keeps one object's changes to a shared model and turns them into part matrices or a baked mesh.
 * Slot colours and visible parts feed the look key, which has to be refreshed whenever either
 * changes; poses and offsets stay out of it, as they affect only the matrices. WritePartMatrices
 * takes a pose from the pose source, if there is one, adds the offsets and carries the result from
 * parent to child.
 */
#include "engine/models/model_renderer.h"

#include "engine/content/fields.h"
#include "engine/models/model.h"
#include "engine/models/part_links.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

Mat4 AboutPivot(const PartPose& pose, Vec3 pivot) {
    if (pose == PartPose())
        return Mat4(1);
    // Read from right to left: the pivot moves to the origin, the part is scaled and turned there,
    // and then it goes back with the pose's shift added. A pose that only turns or scales thus
    // leaves the pivot where it was.
    return glm::translate(pivot + pose.position) * glm::mat4_cast(FromEuler(pose.degrees)) * glm::scale(pose.scale) *
           glm::translate(-pivot);
}

} // namespace

void ModelRenderer::Describe(Fields& fields) {
    fields("model", _model)("slots", _slots)("tint", tint)("hidden", _hidden)("shown", _shown);
    fields("scrollSpeed", scrollSpeed)("static", _static);
    // Names can only be checked against a model, so without one they are accepted as they are.
    if (fields.IsReading() && _model)
        CheckNames(fields);
}

void ModelRenderer::CheckNames(Fields& fields) const {
    for (const auto& [slot, color] : _slots)
        if (_model->FindSlot(slot) < 0)
            fields.Fail(fmt::format("{} has no slot \"{}\"", _model->Path(), slot));
    for (const auto* parts : {&_hidden, &_shown})
        for (const std::string& part : *parts)
            if (!HasPart(part))
                fields.Fail(fmt::format("{} has no part \"{}\"", _model->Path(), part));
}

void ModelRenderer::OnEnable() {
    Shared<Roster<ModelRenderer>>().Add(*this);
    // A handle that is inactive gets no call of its own.
    for (PartHandle* handle : GetObject().GetAllInChildren<PartHandle>(Search::IncludeInactive))
        handle->Apply();
    // Comes after the handles, and covers the colours and parts that Describe read without going
    // through the setters.
    RefreshLookKey();
}

void ModelRenderer::OnDisable() {
    Shared<Roster<ModelRenderer>>().Remove(*this);
}

const Model* ModelRenderer::GetModel() const {
    return _model.Get();
}

const Model& ModelRenderer::RequireModel() const {
    return _model ? *_model : throw std::runtime_error(GetObject().Path() + " has no model");
}

void ModelRenderer::SetModel(const Model& model) {
    _model = model;
    _hidden.clear();
    _shown.clear();
    // Offsets are stored by part index, which means nothing in another model. Slot colours are
    // stored by name and stay, so they apply again wherever the new model has a slot of that name.
    _offsets.clear();
    RefreshLookKey();
}

Bounds ModelRenderer::LocalBounds() const {
    return _model ? _model->RestBounds() : Bounds();
}

Bounds ModelRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetObject().WorldMatrix());
}

void ModelRenderer::SetColor(std::string_view slot, Color color) {
    // Called for its exception: an unknown slot throws before anything is stored.
    RequireModel().RequireSlot(slot);
    _slots[std::string(slot)] = color;
    RefreshLookKey();
}

Color ModelRenderer::GetColor(std::string_view slot) const {
    return SlotColors()[RequireModel().RequireSlot(slot)];
}

std::vector<Color> ModelRenderer::SlotColors() const {
    std::vector<Color> colors;
    for (const Model::Slot& slot : RequireModel().Slots()) {
        // Entries for slots that the model lacks are never looked up, so they have no effect.
        const Color* own = _slots.Find(slot.name);
        colors.push_back(own ? *own : slot.color);
    }
    return colors;
}

bool ModelRenderer::HasPart(std::string_view part) const {
    return _model && _model->FindPart(part) >= 0;
}

void ModelRenderer::SetPartVisible(std::string_view part, bool visible) {
    // Besides saving work, this keeps a name from being added to its list twice. An unknown part
    // throws here, before either list changes.
    if (IsPartVisible(part) == visible)
        return;
    // The name leaves one list as it enters the other.
    std::erase(visible ? _hidden : _shown, part);
    (visible ? _shown : _hidden).emplace_back(part);
    RefreshLookKey();
}

// Answers for the part alone. A part below a hidden one can still count as visible here; MeshWhere
// is what applies the parents. A name in both lists counts as hidden.
bool ModelRenderer::IsPartVisible(std::string_view part) const {
    const Model& model = RequireModel();
    const bool startsHidden = model.Parts()[model.RequirePart(part)].hidden;
    return !Contains(_hidden, part) && (!startsHidden || Contains(_shown, part));
}

void ModelRenderer::SetPartOffset(std::string_view part, const PartPose& offset) {
    // The list stays empty until the first offset is set, which lets WritePartMatrices skip
    // offsets entirely. New entries are poses that change nothing.
    _offsets.resize(RequireModel().Parts().size());
    _offsets[_model->RequirePart(part)] = offset;
}

Mat4 ModelRenderer::PartFrame(std::string_view part) const {
    const int index = RequireModel().RequirePart(part);
    // OnLoaded refuses models with more than kMaxParts parts, so the array has room for each of
    // them.
    std::array<Mat4, kMaxParts> matrices;
    WritePartMatrices(matrices);
    // Part matrices move points of the resting mesh, so the pivot is added to get a frame that
    // sits at the joint.
    return matrices[index] * glm::translate(_model->Parts()[index].pivot);
}

bool ModelRenderer::IsPosed() const {
    // A pose source counts even while its pose changes nothing.
    return _poseSource || std::ranges::any_of(_offsets, [](const PartPose& offset) { return offset != PartPose(); });
}

// The span needs room for every part of the model. Each matrix takes a vertex from its resting
// place to its posed one, in the model's space.
void ModelRenderer::WritePartMatrices(std::span<Mat4> matrices) const {
    const std::vector<Model::Part>& parts = RequireModel().Parts();
    std::vector<PartPose> pose(parts.size());
    if (_poseSource)
        _poseSource->WritePose(pose);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Model::Part& part = parts[index];
        // Animated shifts are in the recipe's units: at a scale of 2, a shift of 0.1 becomes 0.2.
        // Offsets are used as given.
        pose[index].position *= _model->Scale();
        Mat4 local = AboutPivot(pose[index], part.pivot);
        if (!_offsets.empty())
            local *= AboutPivot(_offsets[index], part.pivot);
        // The parent's matrix is already complete, as parents have lower indices.
        matrices[index] = part.parent < 0 ? local : matrices[part.parent] * local;
    }
}

Mesh ModelRenderer::Bake(Model::Detail detail) const {
    Mesh mesh = RequireModel().MeshWhere([this](const Model::Part& part) { return IsPartVisible(part.name); }, detail);
    const std::vector<Color> colors = SlotColors();
    // Slots count from 1, so slot 1 takes colors[0]; vertices with slot 0 keep their fixed colour.
    for (Vertex& vertex : mesh.vertices)
        if (vertex.slot)
            vertex.FixColor(colors[vertex.slot - 1].ToVec4());
    return mesh;
}

void ModelRenderer::RefreshLookKey() {
    if (!_model)
        return;
    // The key hashes the path, one sign for each part and then the slot colours in order. The
    // signs ignore parents, so copies that differ only in a part below a hidden one get different
    // text though they look alike.
    std::string look = _model->Path();
    for (const Model::Part& part : _model->Parts())
        look += IsPartVisible(part.name) ? '+' : '-';
    for (const Color& color : SlotColors())
        look += color.ToHex();
    _lookKey = std::hash<std::string>()(look);
}

} // namespace Engine
