#pragma once
#include <typeinfo>
#include <vector>

#include "src/ui/Feedback.h"

namespace Brio::Feedbacks {

// The feedbacks a game offers, found by type.
struct FeedbacksContainer {
    std::vector<engine::Ref<Feedback>> AllFeedbacks;

    // The first feedback that is a T; nothing (and a debug-build line) when none is.
    template <class T>
    T* GetFeedbackFromType() const {
        for (const auto& f : AllFeedbacks)
            if (auto* t = dynamic_cast<T*>(f.Get())) return t;
        ReportMissing(typeid(T));
        return nullptr;
    }

private:
    static void ReportMissing(const std::type_info& type);
};

}  // namespace Brio::Feedbacks
