#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tweening/TweenCore.h"

namespace engine {

// Runs the platform tweens at the frame's tween point, in creation order. A tween made during
// that point (from a callback) joins at the next frame's point, so callbacks may create and kill
// tweens freely.
class TweenService : public EngineService {
public:
    ~TweenService() override;

    static TweenService& Current() { return Runtime::Current().Service<TweenService>(); }

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills every running tween about `target` (its target, the target's object, or a link).
    int Kill(const Object* target, bool complete);
    std::size_t ActiveCount() const;

    void OnTweens() override;

private:
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> incoming;
    bool stepping = false;
};

}  // namespace engine
