#include "src/economy/CurrencyOverTimeDisplay.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/economy/CurrenciesOverTimeProvider.h"

namespace Brio::Economy {

void CurrencyOverTimeDisplay::Awake() {
    if (!displayText) displayText = GetComponent<engine::Text>();
}

void CurrencyOverTimeDisplay::Start() { Setup(); }

void CurrencyOverTimeDisplay::Setup() {
    auto& provider = CurrenciesOverTimeProvider::Instance;
    if (!provider) {
        engine::Log::Error("CurrencyOverTimeDisplay on " + name() + ": there is no CurrenciesOverTimeProvider.");
        return;
    }
    ListeningController = provider->GetControllerBySettings(TargetSettings);
}

void CurrencyOverTimeDisplay::Update() {
    if (!ListeningController || !displayText) return;
    std::string timer = ToTimerString(ListeningController->Reset_date - engine::Clock::UtcNow(), false);
    if (!HasTextFormat || !TargetSettings) {
        displayText->text = timer;
        return;
    }
    try {
        displayText->text = engine::Format(textWrapper, TargetSettings->Amount, timer);
    } catch (const std::invalid_argument& e) {
        // A wrapper that is not a valid format shows the bare time rather than failing every frame.
        if (!badWrapperReported)
            engine::Log::Error("CurrencyOverTimeDisplay on " + name() + ": textWrapper \"" + textWrapper +
                               "\" is not a valid format (" + e.what() + ").");
        badWrapperReported = true;
        displayText->text = timer;
    }
}

std::string CurrencyOverTimeDisplay::ToTimerString(TimeSpan span, bool ignoreSeconds) {
    using namespace std::chrono;
    const std::int64_t ns = duration_cast<nanoseconds>(span).count();
    constexpr std::int64_t second = 1'000'000'000, minute = 60 * second, hour = 60 * minute, day = 24 * hour;
    const double total = static_cast<double>(ns);
    // Integer division cuts toward zero, as the parts of a span do.
    if (total / day > 1) return engine::Format("{0}d {1:00}h", ns / day, (ns / hour) % 24);
    if (total / hour > 1 || ignoreSeconds) return engine::Format("{0}h {1:00}min", ns / hour, (ns / minute) % 60);
    // Below those rows the whole count is shown, so exactly 60 s reads 60s and exactly 60 min
    // 60min 00s, as exactly one day reads 24h 00min (the parts alone would read 0s and 0min 00s).
    if (total / minute > 1) return engine::Format("{0}min {1:00}s", ns / minute, (ns / second) % 60);
    return engine::Format("{0}s", ns / second);
}

}  // namespace Brio::Economy
