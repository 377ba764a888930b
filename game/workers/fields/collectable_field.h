// A field whose cutting throws out goods: the grid that measures it, and the spawner that turns it into goods.
// Also what fields and their cutters share.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class FieldProgressHandler;
class FieldSpawnHandler;

class CollectableField : public Component {
public:
    // Quests attach themselves to fields that open later through this.
    Event<CollectableField&> onEnabled;

    void Describe(Fields& fields) override;

    virtual FieldProgressHandler& GetFieldProgressHandler() = 0;
    virtual FieldSpawnHandler& GetFieldSpawnHandler() = 0;

    // False while the field regrows, or while its building is being put up.
    bool IsCutable() const { return _isCutable; }
    void SetCutable(bool cutable) { _isCutable = cutable; }

protected:
    void OnStart() override;

private:
    bool _isCutable = true;
};

// A cutter that a character carries and that cuts whatever field the character walks through. Its carrier finds it
// among its children and binds it when it is set up.
template <class T>
class IFieldCutter {
public:
    virtual ~IFieldCutter() = default;
    virtual void SetReferences(T& character) = 0;
    virtual bool IsCutting() const = 0;
    virtual void Initialize() = 0;
    // Leaves the field it is in, if any.
    virtual void OnSuccessfulExit() = 0;
};

// Whatever a field's grass bends away from while it is inside.
class IFieldReactor {
public:
    virtual ~IFieldReactor() = default;
    virtual Object& ReactorTransform() = 0;
};

} // namespace Game
