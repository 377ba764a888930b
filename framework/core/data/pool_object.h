// Marks the root of a template that is spawned through the pool, such as a bill or a piece of garbage.
#pragma once

#include "engine/content/template.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class PoolObject : public Component {
public:
    // The engine keeps one pool for each template, so the template stands for its pool.
    void SetPoolWith(Template<> pool, std::string poolId) {
        _objectPool = pool;
        _poolId = std::move(poolId);
    }
    const Template<>& ObjectPool() const { return _objectPool; }
    const std::string& PoolId() const { return _poolId; }

    void Activate() { GetObject().SetActive(true); }
    void DeActivate() { GetObject().SetActive(false); }

private:
    Template<> _objectPool;
    std::string _poolId;
};

} // namespace VornikStudio
