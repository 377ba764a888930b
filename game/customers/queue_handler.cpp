/*
 * The occupied flags of the slots are the queue's only state; counts, fullness and gaps are worked
 * out from them on each call. Claiming and freeing a slot both go through an index that the
 * customer's side keeps.
 */
#include "game/customers/queue_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace Game {

void QueueData::Describe(Fields& fields) {
    fields("position", position)("forward", forward);
}

void QueueHandler::Describe(Fields& fields) {
    fields("queueDatas", queueDatas);
    fields.Status("occupied", OccupiedQueueCount());
}

int QueueHandler::OccupiedQueueCount() const {
    return static_cast<int>(std::ranges::count_if(queueDatas, [](const QueueData& slot) { return slot.isOccupied; }));
}

QueueData QueueHandler::GetFrontPosition(int& queueIndex, bool isSetToOccupied) {
    for (std::size_t index = 0; index < queueDatas.size(); ++index) {
        QueueData& slot = queueDatas[index];
        if (slot.isOccupied)
            continue;
        queueIndex = static_cast<int>(index);
        if (isSetToOccupied)
            slot.isOccupied = true;
        // A copy goes out with the offset added to the handler's position; the stored slot keeps
        // its offset.
        return {GetObject().Position() + slot.position, slot.forward, slot.isOccupied};
    }
    queueIndex = 0;
    return {};
}

void QueueHandler::SetQueuePositionOccupancy(int queueIndex, bool isOccupied) {
    // Lets MoveUp pass kNoSlot without harm.
    if (queueIndex >= 0 && queueIndex < QueueLenght())
        queueDatas[static_cast<std::size_t>(queueIndex)].isOccupied = isOccupied;
}

QueueData QueueHandler::MoveUp(int& queueIndex) {
    // Freed first, so a customer in slot 2 behind two taken ones gets slot 2 back, and a full
    // queue afterwards means that it held no slot.
    SetQueuePositionOccupancy(queueIndex, false);
    if (IsQueueFull()) {
        queueIndex = kNoSlot;
        return {};
    }
    return GetFrontPosition(queueIndex, true);
}

bool QueueHandler::CheckQueueGaps() const {
    // Written as index + 1 because size() - 1 would wrap around on an empty queue.
    for (std::size_t index = 0; index + 1 < queueDatas.size(); ++index)
        if (!queueDatas[index].isOccupied && queueDatas[index + 1].isOccupied)
            return true;
    return false;
}

Vec3 QueueHandler::GetQueueEndPosition() const {
    return GetObject().Position() + (queueDatas.empty() ? Vec3(0) : queueDatas.back().position);
}

} // namespace Game
