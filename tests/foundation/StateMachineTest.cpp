/*
 * Checks the order of callbacks in StateMachine and how it picks a transition. The states and the
 * change event write into one shared list, so a whole tick can be compared as a sequence. States
 * are registered under numeric ids and can be set by id or by pointer, whereas transitions are
 * looked up by the class of the active state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/foundation/StateMachine.h"

using namespace engine;

namespace {

// Shared by the states and the event handler, which captures nothing; SetUp clears it before each
// test.
std::vector<std::string> calls;

struct Named : IState {
    std::string id;
    explicit Named(std::string n) : id(std::move(n)) {}
    void Tick(StateMachine&) override { calls.push_back("tick " + id); }
    void EnterState(StateMachine&) override { calls.push_back("enter " + id); }
    void ExitState(StateMachine&) override { calls.push_back("exit " + id); }
    void OnInteract(StateMachine&) override {}
};
// Idle and Running differ in type alone, and that is enough, because transitions belong to a
// class.
struct Idle : Named {
    using Named::Named;
};
struct Running : Named {
    using Named::Named;
};

class StateMachines : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        machine.AddStates({State(&idle, 1), State(&run, 2)});
        machine.OnStateChange.Subscribe([](int id) { calls.push_back("changed " + std::to_string(id)); });
    }
    // The machine hands out pointers to these states. They are declared before it and so are
    // destroyed after it.
    Idle idle{"idle"};
    Running run{"run"};
    StateMachine machine;
};

}  // namespace

TEST_F(StateMachines, TransitionsByClassRunExitChangeEnterThenTick) {
    bool go = false;
    // The condition reads go by reference at each tick, so the first tick stays in idle and the
    // second one moves on.
    machine.AddTransition(&idle, &run, [&] { return go; });
    machine.SetState(1);
    machine.Tick();
    go = true;
    machine.Tick();
    // The second tick changes state and ticks the new one in the same call, so there is no second
    // "tick idle".
    EXPECT_EQ(calls, (std::vector<std::string>{"changed 1", "enter idle", "tick idle", "exit idle", "changed 2",
                                               "enter run", "tick run"}));
    EXPECT_EQ(machine.GetCurrentStateID(), 2);
    EXPECT_EQ(machine.CurrentStateType(), std::type_index(typeid(Running)));
}

TEST_F(StateMachines, TransitionsAreSharedByEveryStateOfAClass) {
    Idle otherIdle{"other"};
    machine.AddState(&otherIdle, 3);
    // The transition is added through idle, yet it also fires for otherIdle, since both are of
    // class Idle.
    machine.AddTransition(&idle, &run, [] { return true; });
    machine.SetState(&otherIdle);
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentState(), &run);
}

TEST_F(StateMachines, AnyTransitionWinsAndTheActiveStateIsNotReentered) {
    // Both conditions always hold. The any-transition is chosen first, and as its target is
    // already active nothing is exited or entered; the way to idle never gets its turn.
    machine.AddTransition(&run, &idle, [] { return true; });
    machine.AddAnyTransition(&run, [] { return true; });
    machine.SetState(&run);
    calls.clear();
    machine.Tick();
    machine.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"tick run", "tick run"}));
}

TEST_F(StateMachines, RestartExitsAndReentersTheActiveState) {
    machine.SetState(&idle);
    calls.clear();
    // With false, setting the active state again does nothing; with true it runs the full exit,
    // change and enter sequence.
    machine.SetState(&idle, false);
    EXPECT_TRUE(calls.empty());
    machine.SetState(&idle, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit idle", "changed 1", "enter idle"}));
}

TEST_F(StateMachines, UnknownStatesAreIgnoredWithAnError) {
    machine.SetState(&idle);
    calls.clear();
    // Has the same class as the registered run state and is refused all the same: a state is known
    // by its address, not its class.
    Running stranger{"stranger"};
    LogCapture log;
    machine.SetState(&stranger);
    machine.SetState(99);
    machine.SetState(nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine.GetCurrentState(), &idle);
    EXPECT_EQ(log.CountType(LogType::Error), 3);
    EXPECT_EQ(machine.FindStateID(&stranger), -1);
    EXPECT_EQ(machine.GetState(99), nullptr);
}
