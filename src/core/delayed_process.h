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
    ///
    /// The ending is written into the caller's own record, `ex` and `IsSuccess` alone, and the callback is handed that
    /// record. The wait shares in it, so it stays whole until the callback has run even if the caller lets go first.
    void SetTimeout(int millis, ExcuteMethod callback, std::shared_ptr<Result> result) {
        Cancel();
        if (!result) result = std::make_shared<Result>();
        auto wait = PendingWait::begin(millis, [callback = std::move(callback), result](std::exception_ptr error) {
            result->ex = error;
            result->IsSuccess = !error;
            if (callback) callback(*result);
        });
        // A wait that has ended already may have armed the timer again from its callback.
        if (millis > 0 || millis == -1) tokenSource = std::move(wait);
    }

    /// For a caller that reads the record in its callback alone: the record given here is the one written.
    void SetTimeout(int millis, ExcuteMethod callback, Result result = {}) {
        SetTimeout(millis, std::move(callback), std::make_shared<Result>(std::move(result)));
    }

    void Cancel() {
        if (const auto wait = std::move(tokenSource)) wait->cancel();
    }

private:
    std::shared_ptr<PendingWait> tokenSource;
};
