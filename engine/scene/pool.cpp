#include "engine/scene/pool.h"

#include "engine/routines/fiber.h"
#include "engine/scene/scenes.h"

#include <unordered_map>

namespace Engine::Pool {
namespace {

// Which template each copy came from, and the copies that rest, inactive, below one holder in the persistent scene.
class Store final : public Tracked {
public:
    struct Copy {
        const ObjectTemplate* source = nullptr;
        Ref<Object> object;
        int spawns = 0; // Tells a delayed despawn whether the copy has rested and come back since.
        bool isResting = false;
    };

    Object* TakeResting(const ObjectTemplate& source) {
        std::vector<Ref<Object>>& resting = _resting[&source];
        while (!resting.empty()) {
            const Ref<Object> taken = resting.back();
            resting.pop_back();
            if (taken) {
                Copy& copy = _copies.at(taken->Id());
                copy.isResting = false;
                ++copy.spawns;
                return taken.Get();
            }
        }
        return nullptr;
    }

    void Enlist(Object& object, const ObjectTemplate& source) {
        // Copies end with their scenes; their entries are swept out now and then.
        if (_copies.size() >= 2 * _sweptSize) {
            std::erase_if(_copies, [](const auto& entry) { return !entry.second.object; });
            _sweptSize = std::max<std::size_t>(_copies.size(), kFirstSweep);
        }
        _copies[object.Id()] = {&source, object, 1, false};
    }

    Copy* Find(const Object& object) {
        const auto found = _copies.find(object.Id());
        return found == _copies.end() || found->second.object != &object ? nullptr : &found->second;
    }

    void Rest(Copy& copy) {
        Object& object = *copy.object;
        copy.isResting = true;
        object.SetActive(false);
        object.SetParent(&Holder(), Keep::LocalPose);
        _resting[copy.source].push_back(object);
    }

private:
    static constexpr std::size_t kFirstSweep = 64;

    Object& Holder() {
        if (!_holder) {
            _holder = Shared<Scenes>().Persistent().AddDormant("Pool", nullptr);
            _holder->SetActive(false);
        }
        return *_holder;
    }

    std::unordered_map<int, Copy> _copies; // By object id.
    std::unordered_map<const ObjectTemplate*, std::vector<Ref<Object>>> _resting;
    Ref<Object> _holder;
    std::size_t _sweptSize = kFirstSweep;
};

// Below `parent`, or at the root of the active scene, keeping the local pose, which the caller sets next.
void Place(Object& object, Object* parent) {
    object.SetParent(parent, Keep::LocalPose);
    if (!parent)
        object.MoveToScene(Shared<Scenes>().Active());
}

// A resting copy if there is one, else a new one; `pose` runs before the copy is enabled.
Object& Take(const ObjectTemplate& source, Object* parent, const std::function<void(Object&)>& pose) {
    Store& store = Shared<Store>();
    if (Object* resting = store.TakeResting(source)) {
        Place(*resting, parent);
        pose(*resting);
        resting->SetActive(true);
        return *resting;
    }
    return source.Instantiate(parent, [&](Object& copy) {
        store.Enlist(copy, source);
        pose(copy);
        copy.SetActive(true);
    });
}

Routine DespawnLater(Ref<Object> object, int spawns, float seconds) {
    co_await Seconds(seconds);
    if (!object)
        co_return;
    const Store::Copy* copy = Shared<Store>().Find(*object);
    if (!copy || copy->spawns == spawns)
        Despawn(*object);
}

} // namespace

Object& Spawn(const ObjectTemplate& source, Vec3 position, Quat rotation, Object* parent) {
    const Vec3 scale = source.Prototype().LocalScale();
    return Take(source, parent, [&](Object& copy) {
        copy.SetLocalScale(scale);
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Object& Spawn(const ObjectTemplate& source, Object* parent) {
    const Object& prototype = source.Prototype();
    return Take(source, parent, [&](Object& copy) {
        copy.SetLocalPosition(prototype.LocalPosition());
        copy.SetLocalRotation(prototype.LocalRotation());
        copy.SetLocalScale(prototype.LocalScale());
    });
}

void Despawn(Object& object) {
    Store& store = Shared<Store>();
    if (Store::Copy* copy = store.Find(object)) {
        if (!copy->isResting)
            store.Rest(*copy);
        return;
    }
    object.SetActive(false);
    object.Destroy();
}

void Despawn(Object& object, float afterSeconds) {
    const Store::Copy* copy = Shared<Store>().Find(object);
    Fiber::Start(DespawnLater(object, copy ? copy->spawns : 0, afterSeconds), Shared<Store>());
}

} // namespace Engine::Pool
