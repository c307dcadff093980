#pragma once
#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    int nameHash = 0;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test on a parameter: If / IfNot for bools and triggers, the others compare with `threshold`.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;     // normalized time of the source state
    float duration = 0;     // seconds of blending into the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0);
    AnimatorStateTransition& WhenTrigger(std::string parameter) { return When(AnimatorConditionMode::If, std::move(parameter)); }
    AnimatorStateTransition& ExitTime(float normalizedTime);
    AnimatorStateTransition& Duration(float seconds);
};

// A call of a method by name at a normalized time of its state's clip.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of its clip, above 0
    bool loop = false;
    std::deque<AnimatorStateTransition> transitions;  // a deque, so references to added ones stay valid
    std::vector<AnimationEvent> events;

    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorState& AddEvent(float normalizedTime, std::string functionName);
};

// A named state machine asset shared by every animator that plays it. The first state added is the
// default state unless another is chosen.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "AnimatorController") : controllerName(std::move(name)) {}

    const std::string& name() const { return controllerName; }

    AnimatorController& AddParameter(const std::string& parameterName, AnimatorControllerParameterType type);
    AnimatorController& AddFloat(const std::string& parameterName, float defaultValue = 0);
    AnimatorController& AddInt(const std::string& parameterName, int defaultValue = 0);
    AnimatorController& AddBool(const std::string& parameterName, bool defaultValue = false);
    AnimatorController& AddTrigger(const std::string& parameterName);
    const std::vector<AnimatorControllerParameter>& parameters() const { return params; }

    AnimatorState& AddState(const std::string& stateName, float length = 1, bool loop = false);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    void SetDefaultState(const std::string& stateName);

    // -1 when there is no such state.
    int FindState(const std::string& stateName) const;
    const AnimatorState& state(int index) const { return states.at(index); }
    AnimatorState& state(int index) { return states.at(index); }
    int stateCount() const { return static_cast<int>(states.size()); }
    int defaultState() const { return defaultIndex; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return anyState; }

private:
    std::string controllerName;
    std::vector<AnimatorControllerParameter> params;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyState;
    int defaultIndex = -1;
};

}  // namespace engine
