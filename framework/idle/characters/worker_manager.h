// Puts hired characters into the land: those already bought when it starts, and one more at every purchase.
#pragma once

#include "framework/core/singleton.h"

namespace VornikStudio {

class CharacterItem;

class CharacterSpawner : public Singleton<CharacterSpawner> {
public:
    Object* CreateCharacter(const CharacterItem& characterItem, const Object& spawnPoint); // Null without a template.
};

class WorkerManager : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void PrepareCharacters();
    // Content binds the economy's character-buy broadcast to this.
    virtual void OnCharacterBuy(CharacterItem& bought);

protected:
    void OnStart() override { PrepareCharacters(); }

    Ref<Object> _spawnPoint;
    std::vector<Ref<CharacterItem>> _targetCharacterItems;
};

} // namespace VornikStudio
