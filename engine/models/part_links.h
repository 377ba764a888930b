// Two ways to tie an object to a part of the nearest model above it.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Engine {

class ModelRenderer;

class PartLink : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    ModelRenderer& Owner();

    std::string _part;

private:
    Ref<ModelRenderer> _owner;
};

// Its object, a direct child of the model's, rides on the part: a hat, a tool in a hand.
class PartFollower : public PartLink {
private:
    void OnLateUpdate() override;
};

// Its object stands for the part: hiding, moving, turning or scaling the object does so to the part.
class PartHandle : public PartLink {
public:
    void Apply();

private:
    void OnEnable() override { Apply(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    std::uint32_t _appliedPose = 0;
};

} // namespace Engine
