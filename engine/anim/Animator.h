#pragma once
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;          // empty when there is no state
    float normalizedTime = 0;  // 1 per play of the clip; keeps counting past the end
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

// Plays an AnimatorController: parameters, the current state, transitions and animation events.
// It advances in the update phase, after the game's own components, so what they set in their
// Update is seen in the same frame. A trigger stays set until a transition uses it (or it is reset).
// Without a controller, parameters are made on first use and Play / CrossFade just name the
// current state, so code (and its tests) can drive a bare animator.
class Animator : public Component {
public:
    static constexpr int ExecutionOrder = 1000;

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Room for a few parameters from the start: a bare animator declares each on its first write,
    // which then stores the flag without growing a list mid-game.
    static constexpr std::size_t ParameterRoom = 4;
    Animator();

    static int StringToHash(const std::string& name);

    AnimatorController* controller() const { return ctrl; }
    // Parameters start at their defaults and the default state plays from its start.
    void SetController(AnimatorController* c);

    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    // Bools and triggers.
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    const std::vector<AnimatorControllerParameter>& parameters() const { return paramInfo; }
    int parameterCount() const { return static_cast<int>(paramInfo.size()); }

    // Jumps to a state with no blending. Without a time, a state that already plays carries on
    // and another starts at its beginning.
    void Play(const std::string& stateName, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Blends into a state over a fraction of the current state's length (0: at once).
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, float normalizedTimeOffset = 0);

    // The state playing (the source while a blend runs); empty when there is none.
    const std::string& currentStateName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return nxt.state >= 0; }

    void Update() override;
    // Moves the state machine on by `seconds` (before `speed`); Update calls it with the frame's time.
    void Advance(float seconds);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int Find(const std::string& name) const;
    int Find(int id) const;
    // The index of a parameter of a kind; -1 and a warning when there is none. A write to a bare
    // animator declares it.
    int ForWrite(const std::string& name, AnimatorControllerParameterType type);
    int ForRead(const std::string& name, AnimatorControllerParameterType type) const;
    int ById(int id, AnimatorControllerParameterType type) const;
    bool CheckType(int index, AnimatorControllerParameterType type) const;
    void WriteBool(const std::string& name, bool value, AnimatorControllerParameterType kind);

    struct Playing {
        int state = -1;
        float time = 0;      // normalized
        bool fresh = false;  // nothing has run yet, so an event at the start time still fires
    };
    void Enter(int state, float normalizedTime);
    void StartTransition(int state, float seconds, float normalizedTime);
    // Advances one playing state and runs its events; false when an event changed the animator.
    bool Step(Playing& p, float seconds, float& before);
    bool Fire(const std::string& functionName);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitReached(const AnimatorStateTransition& t, float before, float now, bool loop) const;
    bool TryTransitions(float before);
    // True when only the clock can change what plays until a parameter, state or controller changes:
    // no blend, no event in the state, and every transition waits on a parameter that fails now.
    bool NothingDue() const;
    void Changed() { idle = false; }
    AnimatorStateInfo Info(const Playing& p) const;
    float LengthOf(int state) const;

    AnimatorController* ctrl = nullptr;
    std::vector<AnimatorControllerParameter> paramInfo;
    std::vector<Value> values;
    Playing cur;
    Playing nxt;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    std::string bareState;
    unsigned generation = 0;  // bumped whenever the state changes, so an event's effect is noticed
    bool idle = false;        // NothingDue held after the last step and nothing changed since
};

}  // namespace engine
