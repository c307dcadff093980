/*
 * Lets a StateMachine drive interchangeable states; each call receives the machine, so a state
 * need not store it.
 */
#pragma once

class StateMachine;

// A state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Tick(StateMachine& stateMachine) = 0;
    virtual void EnterState(StateMachine& stateMachine) = 0;
    virtual void ExitState(StateMachine& stateMachine) = 0;
    virtual void OnInteract(StateMachine& stateMachine) = 0;
};
