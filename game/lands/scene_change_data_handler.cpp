#include "game/lands/scene_change_data_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/storages/storage.h"
#include "platform/log.h"

namespace Game {

namespace {

constexpr float kRefillSeconds = 0.1f;

} // namespace

void SceneChangeDataHandler::SaveStorageData(GameScenes land, const std::vector<Ref<Storage>>& storages) {
    std::vector<StorageContents> contents;
    for (const Ref<Storage>& storage : storages) {
        StorageContents& items = contents.emplace_back();
        if (storage)
            for (const Ref<ResourceItem>& item : storage->Items())
                items.push_back(item->currency);
    }
    _resourceContainers[land] = std::move(contents);
}

void SceneChangeDataHandler::LoadStorageDataToScene(GameScenes land, const std::vector<Ref<Storage>>& storages) const {
    const std::vector<StorageContents>* stored = StoredFor(land);
    if (!stored)
        return;
    for (std::size_t index = 0; index < stored->size() && index < storages.size(); ++index) {
        Storage* storage = storages[index].Get();
        if (!storage || !storage->GetObject().IsActive())
            continue;
        for (const Ref<Currency>& currency : (*stored)[index]) {
            Object* firstSlot = storage->slots.empty() ? &storage->GetObject() : storage->slots.front().Get();
            ResourceItem* item = currency && currency->templateObject
                                     ? Pool::Spawn(currency->templateObject, firstSlot).Get<ResourceItem>()
                                     : nullptr;
            if (!item) {
                Platform::Log::Error("{}: a carried item's currency has no item template", storage->GetObject().Path());
                continue;
            }
            storage->Start(storage->AddItem(*item, kRefillSeconds, ProduceMethod::JumpOut));
        }
    }
}

const std::vector<SceneChangeDataHandler::StorageContents>* SceneChangeDataHandler::StoredFor(GameScenes land) const {
    const auto found = _resourceContainers.find(land);
    return found == _resourceContainers.end() ? nullptr : &found->second;
}

} // namespace Game
