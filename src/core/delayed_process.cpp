/*
 * Runs a wait from arming to its single ending, whether by the timer, at once, or by cancelling.
 * The timer's callback shares ownership of the wait, which keeps it alive when its owner lets go.
 */
#include "core/delayed_process.h"

#include <stdexcept>
#include <utility>

#include <fmt/chrono.h>

#include "core/utils.h"
#include "core/utils_log.h"

std::shared_ptr<PendingWait> PendingWait::begin(int millis, Ending ending) {
    auto wait = std::make_shared<PendingWait>();
    wait->ending_ = std::move(ending);
    if (millis > 0) {
        wait->timer_ = engine::clock::after(millis, [wait] { wait->end(nullptr); });
    } else if (millis == 0) {
        // Runs the callback before `begin` returns. For -1 no branch applies, so the wait has no
        // timer and only `cancel` ends it.
        wait->end(nullptr);
    } else if (millis < -1) {
        wait->end(std::make_exception_ptr(std::invalid_argument(fmt::format("A delay cannot be {} ms.", millis))));
    }
    return wait;
}

void PendingWait::cancel() {
    if (!ending_) return;
    engine::clock::cancel(timer_);
    end(std::make_exception_ptr(std::runtime_error("The wait was cancelled.")));
}

void PendingWait::end(std::exception_ptr error) {
    // Emptied before the call, so a `cancel` from inside the callback finds nothing left to end.
    const Ending ending = std::exchange(ending_, nullptr);
    engine::guarded([&] { ending(error); });
}

void logFailedDelay(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        const std::tm now = Utils::GetDateTime(engine::clock::unixMillis() / 1000);
        UtilsLog::log(fmt::format("{0:%Y-%m-%d %H:%M:%S}:延时失败,{1}", now, failure.what()));
    }
}
