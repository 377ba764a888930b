// Small components that content may put round a pile. No code needs any of them.
#pragma once

#include "framework/idle/storages/storage.h"

namespace VornikStudio {

// Stocks a pile with a fixed number of items, and remembers how many are left.
class ResourceLauncher : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnItemTaken();

    std::string _dataKey;
    int _itemCount = 0;
    Template<ResourceItem> _itemTemplate;
    Ref<OutputStorage> _storage;
};

// Trails another object at an offset, as one storey of a hand-built stack.
class StackNode : public Component {
public:
    Ref<Object> connected;
    bool isJumping = false; // Keeps up exactly.

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;

    float _followSpeed = 30; // Share of the gap a second.
    Vec3 _offset{0, 0.18f, 0};
};

// Builds the slots of the pile on its object as a tower of copies of the pile's first kind, to judge a layout by eye.
class SlotCreator : public Component {
public:
    void Describe(Fields& fields) override;

    void CreateTower();
    void RemoveTower();
    void RemoveModels(); // Leaves the slots as bare anchors.

private:
    Vec3 CellSize(const Template<>& source) const;

    Vec3 _towerSizeByAmount{1};
    bool _useCustomSize = false;
    Vec3 _itemSize{0};
    Ref<Object> _slotParent;
};

} // namespace VornikStudio
