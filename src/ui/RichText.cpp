/*
 * Checks that a string has a parameter, logging an error if not. The logged index counts from 0,
 * as the lists do.
 */
#include "src/ui/RichText.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Brio::UI::RichText {

bool RichText::HasParameter(std::size_t index, std::size_t count, const char* field) {
    if (index < count) return true;
    engine::Log::Error(engine::Format("{0} has no entry for string {1}; the string is left as it is.", field, index));
    return false;
}

}  // namespace Brio::UI::RichText
