// A row of places in front of a counter or a window, laid out by the designer; slot 0 is the front. Customers and
// cars ask for the first free slot and mark it taken; whoever moves the queue up frees and retakes slots.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <vector>

namespace Game {

struct QueueData {
    Vec3 position{0}; // From the handler's position; in the world once handed out.
    Vec3 forward{0};  // Where a waiting customer faces.
    bool isOccupied = false;

    void Describe(Fields& fields);
};

class QueueHandler : public Component {
public:
    static constexpr int kNoSlot = -1; // The index of a customer that waits for a free slot.

    std::vector<QueueData> queueDatas;

    void Describe(Fields& fields) override;

    int QueueLenght() const { return static_cast<int>(queueDatas.size()); }
    int OccupiedQueueCount() const;
    bool IsQueueFull() const { return OccupiedQueueCount() == QueueLenght(); }

    // The first free slot, in the world, and its index. On a full queue: index 0 and an empty record; callers that
    // can meet one ask `IsQueueFull` first.
    QueueData GetFrontPosition(int& queueIndex, bool isSetToOccupied);
    void SetQueuePositionOccupancy(int queueIndex, bool isOccupied);
    // Moving a waiting customer up: frees its slot, if it has one, and takes the first free slot for it; on a queue
    // that is still full, the customer is left with `kNoSlot` and an empty record.
    QueueData MoveUp(int& queueIndex);
    // A free slot ahead of a taken one.
    bool CheckQueueGaps() const;
    Vec3 GetQueueEndPosition() const;
};

} // namespace Game
