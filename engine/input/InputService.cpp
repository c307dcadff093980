/*
 * Polls the source once per frame, keeps the previous snapshot for edge detection, and turns raw
 * contacts into touches with phases. The previous touch list is the memory for that: it tells a
 * new finger from one that moved or lifted.
 */
#include "engine/input/InputService.h"

#include <algorithm>

namespace engine {

void InputService::SetSource(std::unique_ptr<InputSource> s) { source = std::move(s); }

void InputService::OnFrameInput() {
    before = now;
    // Starts empty, so with no source, held keys read as released and fingers as ended.
    InputSnapshot next;
    if (source) source->Poll(next);
    now = next;

    // Touch phases from the fingers down last frame and this frame.
    std::vector<Touch> result;
    for (const Touch& old : touches) {
        // A finished touch has had its one frame; dropping it here lets the same fingerId come
        // back as Began.
        if (old.phase == TouchPhase::Ended || old.phase == TouchPhase::Canceled) continue;
        auto it = std::find_if(now.touches.begin(), now.touches.end(),
                               [&](const InputSnapshot::Contact& c) { return c.fingerId == old.fingerId; });
        Touch t;
        t.fingerId = old.fingerId;
        if (it == now.touches.end()) {
            t.position = old.position;
            t.phase = TouchPhase::Ended;
        } else {
            t.position = it->position;
            t.deltaPosition = it->position - old.position;
            t.phase = it->canceled ? TouchPhase::Canceled
                                   : (it->position == old.position ? TouchPhase::Stationary : TouchPhase::Moved);
        }
        result.push_back(t);
    }
    for (const auto& c : now.touches) {
        // Searching result also skips a second contact with the same fingerId.
        bool known = std::any_of(result.begin(), result.end(), [&](const Touch& t) { return t.fingerId == c.fingerId; });
        if (known) continue;
        Touch t;
        t.fingerId = c.fingerId;
        t.position = c.position;
        t.phase = c.canceled ? TouchPhase::Canceled : TouchPhase::Began;
        result.push_back(t);
    }
    touches = std::move(result);
}

}  // namespace engine
