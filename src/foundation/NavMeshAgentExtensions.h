/*
 * Attaches path callbacks to an agent and returns the same pointer with its own type, so calls can
 * be nested without losing the derived class. A null agent passes through untouched, and setting a
 * callback again replaces the earlier one.
 */
#pragma once
#include <functional>

#include "src/foundation/TrackableNavMeshAgent.h"

namespace NavMeshCallbackSystem {

// Fluent setters: agent->SetDestination(p, false) after
// NavMeshAgentExtensions::OnPathComplete(NavMeshAgentExtensions::OnPathStart(t, a), b).
class NavMeshAgentExtensions {
public:
    template <class T>
    static T* OnPathStart(T* t, NavMeshAgentCallback action) {
        if (t) t->onPathStart = std::move(action);
        return t;
    }
    template <class T>
    static T* OnPathChanged(T* t, NavMeshAgentCallback action) {
        if (t) t->onPathChanged = std::move(action);
        return t;
    }
    template <class T>
    static T* OnPathComplete(T* t, NavMeshAgentCallback action) {
        if (t) t->onPathComplete = std::move(action);
        return t;
    }
};

}  // namespace NavMeshCallbackSystem
