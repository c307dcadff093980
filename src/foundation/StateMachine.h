#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "src/foundation/IState.h"
#include "src/foundation/State.h"

// A state machine of IState states with predicate transitions per state class and from any state.
// A state that was never registered, or an unknown id, is ignored with an error log.
class StateMachine {
public:
    struct Transition {
        std::function<bool()> Condition;
        IState* To = nullptr;
        Transition(IState* to, std::function<bool()> condition) : Condition(std::move(condition)), To(to) {}
    };

    engine::Event<int> OnStateChange;

    void Tick();
    void AddState(const State& state);
    void AddState(IState* state, int id);
    void AddStates(const std::vector<State>& states);
    void AddStates(std::initializer_list<State> states);
    IState* GetCurrentState() const { return _currentState; }
    int GetCurrentStateID() const { return _currentStateID; }
    // The class of the active state; typeid(void) while there is none.
    std::type_index CurrentStateType() const;
    // -1 when the state is not registered.
    int FindStateID(const IState* state) const;
    // nullptr for an unknown id.
    IState* GetState(int stateID) const;
    void SetState(IState* state, bool restartState = false);
    void SetState(int stateID, bool restartState = false);
    void AddTransition(IState* from, IState* to, std::function<bool()> predicate);
    void AddAnyTransition(IState* state, std::function<bool()> predicate);
    // The first any-transition whose condition holds, else the first of the active state's; nullptr if none.
    const Transition* GetTransition() const;

private:
    const State* FindRecord(const IState* state) const;
    inline static const std::vector<Transition> EmptyTransitions;

    IState* _currentState = nullptr;
    int _currentStateID = 0;
    std::vector<State> _states;
    std::map<std::type_index, std::vector<Transition>> _transitions;
    const std::vector<Transition>* _currentTransitions = &EmptyTransitions;
    std::vector<Transition> _anyTransitions;
};
