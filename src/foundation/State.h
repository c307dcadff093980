#pragma once

class IState;

// A registered state with its id. The state object belongs to the caller and must outlive the machine.
struct State {
    IState* _state = nullptr;
    int _id = 0;
    State() = default;
    State(IState* state, int id) : _state(state), _id(id) {}
};
