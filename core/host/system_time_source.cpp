// The host's steady clock at 10 MHz (what Windows reports on these machines) and its sleep.
#include <chrono>
#include <thread>

#include "core/time_source.h"

namespace {
class HostTimeSource final : public TimeSource {
public:
    bool frequency(int64_t* countsPerSecond) override {
        *countsPerSecond = 10'000'000;
        return true;
    }
    int64_t counter() override {
        using namespace std::chrono;
        return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(steady_clock::now().time_since_epoch())
            .count();
    }
    void sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};
}  // namespace

TimeSource* systemTimeSource() {
    static HostTimeSource source;
    return &source;
}
