#include "platform/qt/SystemClock.h"

#include <gtest/gtest.h>

#include <QTime>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

// Whether a time of day lies from `before` to `after`, midnight between them too. All three
// are whole milliseconds of the one wall clock, so the bracket is exact, however busy the machine.
bool between(double before, double time, double after) {
    return before <= after ? before <= time && time <= after : time >= before || time <= after;
}

double localSecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// The time of day in each zone is the local time's: it lies between two readings of that, in
// whole-hour and half-hour offsets and with no TZ at all; each zone is read on a thread of its
// own, as the offset is kept per thread.
TEST(QtSystemClock, TheTimeOfDayIsTheLocalTimeInEveryZone) {
    const char* previous = std::getenv("TZ");
    const std::string kept = previous ? previous : "";
    for (const char* zone : {"", "UTC0", "EST5EDT", "IST-5:30", "NZST-12NZDT"}) {
        if (*zone == '\0') {
            unsetenv("TZ");
        } else {
            setenv("TZ", zone, 1);
        }
        tzset();
        std::thread reader([zone] {
            platform::qt::SystemClock clock;
            for (int read = 0; read < 3; ++read) {
                const double before = localSecondsSinceMidnight();
                const double ours = clock.secondsSinceMidnight();
                const double after = localSecondsSinceMidnight();
                EXPECT_TRUE(between(before, ours, after))
                    << "TZ=" << zone << ": " << ours << " read between " << before << " and " << after;
                EXPECT_GE(ours, 0.0);
                EXPECT_LT(ours, 86'400.0);
            }
        });
        reader.join();
    }
    if (previous) {
        setenv("TZ", kept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace
