#pragma once
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace engine {

// The input state of one runtime, taken from its source at the frame's input step.
class InputService : public EngineService {
public:
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* Source() const { return source.get(); }

    void OnFrameInput() override;

    const InputSnapshot& Now() const { return now; }
    const InputSnapshot& Before() const { return before; }
    const std::vector<Touch>& Touches() const { return touches; }

private:
    std::unique_ptr<InputSource> source;
    InputSnapshot now, before;
    std::vector<Touch> touches;
};

}  // namespace engine
