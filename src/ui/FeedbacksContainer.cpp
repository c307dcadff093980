#include "src/ui/FeedbacksContainer.h"

#include "engine/core/Format.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SettingsContainer.h"
#include "src/ui/RichTextExtensions.h"

namespace Brio::Feedbacks {

void FeedbacksContainer::ReportMissing(const std::type_info& type) {
    Brio::DebugsController::Send(
        engine::Format("{0} to find Feedback with type {1}",
                       Brio::UI::RichText::RichTextExtensions::SetColor("Failed", engine::Color(1, 0, 0, 1)),
                       Brio::Settings::SettingsContainer::FullTypeName(type.name())),
        Brio::DebugsController::DebugType::Normal);
}

}  // namespace Brio::Feedbacks
