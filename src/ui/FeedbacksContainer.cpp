/*
 * Logs a failed lookup by type. Being outside the GetFeedbackFromType template, it keeps the
 * logging includes out of the header.
 */
#include "src/ui/FeedbacksContainer.h"

#include "src/foundation/DebugsController.h"
#include "src/foundation/SettingsContainer.h"

namespace Brio::Feedbacks {

void FeedbacksContainer::ReportMissing(const std::type_info& type) {
    Brio::DebugsController::FailedToFind("Feedback", Brio::Settings::SettingsContainer::FullTypeName(type.name()));
}

}  // namespace Brio::Feedbacks
