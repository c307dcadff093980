#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "src/ui/ProgressBarViewUpdater.h"

// Shows progress as the fill amount of its images.
class ImageFillProgressViewUpdater : public ProgressBarViewUpdater {
public:
    std::vector<engine::Ref<engine::Image>> fillImages;
    void UpdateView(float normalizedViewValue) override;
};
