// Shows a model at its object's pose, and holds all that differs between two copies of one model: colours, hidden and
// moved parts, and how far its stripes have slid. Naming a part or slot that the model lacks throws.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/models/model.h"
#include "engine/models/pose.h"
#include "engine/scene/component.h"

#include <span>
#include <string>

namespace Engine {

struct Mesh;

class ModelRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    Color tint;            // Multiplies every colour; below full opacity the model is see-through.
    float scroll = 0;      // Metres that its stripes have slid.
    float scrollSpeed = 0; // Metres a second, on top of that.

    const Model* GetModel() const;
    void SetModel(const Model& model); // Forgets what was done to the old model's parts.
    Bounds LocalBounds() const;        // At rest.
    Bounds WorldBounds() const;

    // Colour slots
    void SetColor(std::string_view slot, Color color);
    Color GetColor(std::string_view slot) const;

    // Parts. Hiding one hides those below it; an offset comes on top of any animation.
    bool HasPart(std::string_view part) const;
    void SetPartVisible(std::string_view part, bool visible);
    bool IsPartVisible(std::string_view part) const;
    void SetPartOffset(std::string_view part, const PartPose& offset);
    Mat4 PartFrame(std::string_view part) const; // At the part's pivot as it is posed now, in the model's space.

    // For the animator and the renderer
    void SetPoseSource(Ref<const PoseSource> source) { _poseSource = std::move(source); }
    bool IsPosed() const;
    void WritePartMatrices(std::span<Mat4> matrices) const;
    // At rest, in its own colours and without its hidden parts.
    Mesh Bake(Model::Detail detail = Model::Detail::Full) const;
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic) { _static = isStatic; } // Merged with its neighbours when drawn.
    std::size_t LookKey() const { return _lookKey; } // Equal for copies with the same model, slots and visible parts.

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckNames(Fields& fields) const;
    const Model& RequireModel() const;
    void RefreshLookKey();
    std::vector<Color> SlotColors() const;

    Ref<const Model> _model;
    Ref<const PoseSource> _poseSource;
    OrderedMap<std::string, Color> _slots;
    std::vector<std::string> _hidden;
    std::vector<std::string> _shown;
    std::vector<PartPose> _offsets;
    std::size_t _lookKey = 0;
    bool _static = false;
};

} // namespace Engine
