/*
 * Copies the progress value unchanged into each image's fill amount.
 */
#include "src/ui/ImageFillProgressViewUpdater.h"

void ImageFillProgressViewUpdater::UpdateView(float normalizedViewValue) {
    for (auto& image : fillImages)
        if (image) image->SetFillAmount(normalizedViewValue);
}
