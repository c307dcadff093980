#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::When(AnimatorConditionMode mode, std::string parameter,
                                                       float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Duration(float seconds) {
    duration = seconds > 0 ? seconds : 0;
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName) {
    events.push_back({normalizedTime, std::move(functionName)});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(const std::string& parameterName,
                                                     AnimatorControllerParameterType type) {
    for (auto& p : params)
        if (p.name == parameterName) {
            Log::Error("Animator controller '" + controllerName + "' already has a parameter '" + parameterName + "'");
            return *this;
        }
    AnimatorControllerParameter p;
    p.name = parameterName;
    p.type = type;
    p.nameHash = Animator::StringToHash(parameterName);
    params.push_back(p);
    return *this;
}

AnimatorController& AnimatorController::AddFloat(const std::string& parameterName, float defaultValue) {
    AddParameter(parameterName, AnimatorControllerParameterType::Float);
    if (params.back().name == parameterName) params.back().defaultFloat = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddInt(const std::string& parameterName, int defaultValue) {
    AddParameter(parameterName, AnimatorControllerParameterType::Int);
    if (params.back().name == parameterName) params.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& parameterName, bool defaultValue) {
    AddParameter(parameterName, AnimatorControllerParameterType::Bool);
    if (params.back().name == parameterName) params.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& parameterName) {
    return AddParameter(parameterName, AnimatorControllerParameterType::Trigger);
}

AnimatorState& AnimatorController::AddState(const std::string& stateName, float length, bool loop) {
    if (int existing = FindState(stateName); existing >= 0) {
        Log::Error("Animator controller '" + controllerName + "' already has a state '" + stateName + "'");
        return states[existing];
    }
    if (!(length > 0)) {
        Log::Error("State '" + stateName + "' of '" + controllerName + "' needs a length above 0; it lasts 1 s");
        length = 1;
    }
    states.push_back({});
    AnimatorState& s = states.back();
    s.name = stateName;
    s.length = length;
    s.loop = loop;
    if (defaultIndex < 0) defaultIndex = static_cast<int>(states.size()) - 1;
    return s;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyState.emplace_back();
    anyState.back().destination = std::move(destination);
    return anyState.back();
}

void AnimatorController::SetDefaultState(const std::string& stateName) {
    int index = FindState(stateName);
    if (index < 0) {
        Log::Error("Animator controller '" + controllerName + "' has no state '" + stateName + "'");
        return;
    }
    defaultIndex = index;
}

int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
