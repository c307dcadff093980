#include "src/foundation/StateMachine.h"

#include <string>

#include "engine/core/Log.h"

void StateMachine::Tick() {
    if (const Transition* t = GetTransition()) {
        IState* to = t->To;  // SetState may add transitions
        SetState(to, false);
    }
    if (_currentState) _currentState->Tick(*this);
}

void StateMachine::AddState(const State& state) { _states.push_back(state); }
void StateMachine::AddState(IState* state, int id) { _states.emplace_back(state, id); }
void StateMachine::AddStates(const std::vector<State>& states) { _states.insert(_states.end(), states.begin(), states.end()); }
void StateMachine::AddStates(std::initializer_list<State> states) { _states.insert(_states.end(), states); }

std::type_index StateMachine::CurrentStateType() const {
    return _currentState ? std::type_index(typeid(*_currentState)) : std::type_index(typeid(void));
}

const State* StateMachine::FindRecord(const IState* state) const {
    for (const State& s : _states)
        if (s._state == state) return &s;
    return nullptr;
}

int StateMachine::FindStateID(const IState* state) const {
    const State* s = FindRecord(state);
    return s ? s->_id : -1;
}

IState* StateMachine::GetState(int stateID) const {
    for (const State& s : _states)
        if (s._id == stateID) return s._state;
    return nullptr;
}

void StateMachine::SetState(IState* state, bool restartState) {
    if (state == _currentState && !restartState) return;
    const State* record = state ? FindRecord(state) : nullptr;
    if (!record) {
        engine::Log::Error("StateMachine: the requested state is not registered; state unchanged");
        return;
    }
    const int id = record->_id;  // the exit step may register more states
    if (_currentState) _currentState->ExitState(*this);
    _currentState = state;
    _currentStateID = id;
    auto it = _transitions.find(std::type_index(typeid(*state)));
    _currentTransitions = it != _transitions.end() ? &it->second : &EmptyTransitions;
    OnStateChange.Raise(_currentStateID);
    state->EnterState(*this);
}

void StateMachine::SetState(int stateID, bool restartState) {
    IState* state = GetState(stateID);
    if (!state) {
        engine::Log::Error("StateMachine: no state with id " + std::to_string(stateID) + "; state unchanged");
        return;
    }
    SetState(state, restartState);
}

void StateMachine::AddTransition(IState* from, IState* to, std::function<bool()> predicate) {
    if (!from) return;
    _transitions[std::type_index(typeid(*from))].emplace_back(to, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState* state, std::function<bool()> predicate) {
    _anyTransitions.emplace_back(state, std::move(predicate));
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    for (const Transition& t : _anyTransitions)
        if (t.Condition && t.Condition()) return &t;
    for (const Transition& t : *_currentTransitions)
        if (t.Condition && t.Condition()) return &t;
    return nullptr;
}
