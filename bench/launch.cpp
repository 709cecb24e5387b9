#include "launch.h"

#include <chrono>
#include <iostream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Launch measureLaunch(const std::function<void(const engine::Action&)>& program) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [reading, writing] = ends;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            program([end = writing] { close(end); });
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }

    // Nothing is ever written: the read ends when the child closes its end.
    close(writing);
    for (char byte; read(reading, &byte, 1) > 0;) continue;
    const std::chrono::duration<double, std::milli> untilFirstFrame = std::chrono::steady_clock::now() - start;
    close(reading);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error("a measured launch failed");
    return {untilFirstFrame.count(), double(usage.ru_maxrss) / 1024};
}

}  // namespace bench
