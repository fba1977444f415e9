#pragma once
// The machine's own services with a fixed seed, minus the sleeps (the
// start-up wait, the DEMO pause) while skip_sleeps is set. Frame pacing
// still runs on the real clock.

#include <atomic>

#include "platform/SystemPlatform.h"

class QuickPlatform : public SystemPlatform {
public:
    QuickPlatform() : SystemPlatform(20261215u) {}
    std::atomic<bool> skip_sleeps{true};
    void sleep_ms(int ms) override
    {
        if (!skip_sleeps) SystemPlatform::sleep_ms(ms);
    }
};
