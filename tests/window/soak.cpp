// Long randomised user sessions on the offscreen platform.
// usage: soak [ACTIONS] [FIRST_SEED]; prints the count and the time taken.

#include "named_application.h"
#include "user_session.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // strtoull returns 0 for text that is not a number. A total of 0 runs no session and prints 0
    // actions.
    const std::uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1000;
    tintbox::qt::NamedApplication application("soak", "offscreen");

    // The total is split into sessions of at most 10000 actions, each on the next seed. For
    // example, 25000 from seed 1000 runs 10000, 10000 and 5000 actions on seeds 1000, 1001 and
    // 1002.
    constexpr std::uint64_t kPerSession = 10000;
    QElapsedTimer timer;
    timer.start();
    std::uint64_t done = 0;
    while (done < total) {
        const std::uint64_t actions = std::min(kPerSession, total - done);
        const tintbox::qt::SessionResult result = tintbox::qt::RunUserSession(seed++, actions);
        // On a failure, result.actions is the failing action's number, so done counts up to and
        // including it.
        done += result.actions;
        if (!result.failure.empty()) {
            std::printf("FAILED after %llu actions: %s\n", static_cast<unsigned long long>(done),
                        result.failure.c_str());
            return 1;
        }
    }
    std::printf("%llu actions in %.1f s, every check held\n", static_cast<unsigned long long>(done),
                double(timer.elapsed()) / 1000.0);
    return 0;
}
