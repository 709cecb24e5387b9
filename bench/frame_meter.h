#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "reference.h"

namespace bench {

/// Times frames in named stretches. Each is followed at once by a reference frame, so that whatever else the machine is
/// doing weighs on both sides alike.
class FrameMeter {
public:
    FrameMeter();

    /// Later frames count towards this stretch; with an empty name, towards none.
    void begin(std::string name);
    /// `frame` draws a frame, waits for the drawing to end, and returns its draw calls.
    void run(const std::function<int()>& frame);

    /// A table with a row for each stretch.
    std::string report() const;

private:
    /// Milliseconds on the wall clock, and of all threads' processor time.
    struct Cost {
        double wall, processor;
    };
    struct Stretch {
        std::string name;
        std::vector<Cost> own, reference;
        int drawCalls = 0;
    };

    static Cost costOf(const engine::Action& work);
    static double median(std::vector<Cost> costs, double Cost::*part);

    ReferenceFrame reference_;
    std::vector<Stretch> stretches_;
};

}  // namespace bench
