#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/clock.h"

/// One arming of a timer. It ends exactly once, and then lets go of its callback.
class PendingWait {
public:
    /// Given the error that cut the wait short, or null when it ran its full time.
    using Ending = std::function<void(std::exception_ptr)>;

    static std::shared_ptr<PendingWait> begin(int millis, Ending ending);
    void cancel();

private:
    void end(std::exception_ptr error);

    Ending ending_;
    engine::clock::TimerId timer_{};
};

/// Logs the local time and why a delayed call did not run its full time.
void logFailedDelay(const std::exception_ptr& error);

/// A one-shot timer whose callback runs exactly once per arming: in a later frame with `IsSuccess` set, or without it
/// inside the call that cancels or re-arms the timer. An error in the callback is logged and goes no further.
///
/// A wait goes on when its timer is dropped, so a callback captures a Ref or `engine::hold(this)`, never a bare `this`.
template <class Request = std::string, class Response = std::string>
class DelayedProcess {
public:
    struct Result {
        Request request{};  ///< The caller's tag.
        Response response{};
        std::exception_ptr ex;
        bool IsSuccess = false;

        /// `IsSuccess`, after logging the failure when it is not set.
        bool succeededOrLog() const {
            if (!IsSuccess) logFailedDelay(ex);
            return IsSuccess;
        }
    };
    using ExcuteMethod = std::function<void(const Result&)>;

    /// 0 ends before this returns, -1 waits until it is cancelled, and anything below fails at once.
    void SetTimeout(int millis, ExcuteMethod callback, Result result = {}) {
        Cancel();
        auto wait = PendingWait::begin(millis, [callback, result](std::exception_ptr error) mutable {
            result.ex = error;
            result.IsSuccess = !error;
            if (callback) callback(result);
        });
        // A wait that has ended already may have armed the timer again from its callback.
        if (millis > 0 || millis == -1) tokenSource = std::move(wait);
    }

    void Cancel() {
        if (const auto wait = std::move(tokenSource)) wait->cancel();
    }

private:
    std::shared_ptr<PendingWait> tokenSource;
};
