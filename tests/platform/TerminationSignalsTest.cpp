#include "platform/qt/TerminationSignals.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A signal reaches the callback through the event loop, not inside the signal handler; each
// of the two signals that end a session is caught, and the handlers before come back after.
TEST(TerminationSignals, SigtermAndSighupRunTheCallbackFromTheEventLoop) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        int calls = 0;
        platform::qt::TerminationSignals termination([&] { ++calls; });
        ::raise(SIGTERM);
        EXPECT_EQ(calls, 0); // not run from the handler
        ASSERT_TRUE(testsupport::waitFor([&] { return calls == 1; }));
        ::raise(SIGHUP);
        ASSERT_TRUE(testsupport::waitFor([&] { return calls == 2; }));
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
