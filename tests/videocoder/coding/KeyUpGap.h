#pragma once
// A released key's key-up waits a moment for a press that would make the release an
// auto-repeat's; tests let the real event loop run until the adapter has raised it.

#include "support/WaitFor.h"
#include "videocoder/coding/windows/GridKeyAdapter.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace vctest {

inline void waitOutKeyUpGap(const vc::GridKeyAdapter& adapter) {
    EXPECT_TRUE(testsupport::waitFor([&] { return !adapter.holdsRelease(); })) << "the key-up never came";
}

// The adapter the coding window put on its grid's view.
inline void waitOutKeyUpGap(const QAbstractItemView& grid) {
    const auto* adapter = grid.findChild<const vc::GridKeyAdapter*>();
    ASSERT_NE(adapter, nullptr);
    waitOutKeyUpGap(*adapter);
}

} // namespace vctest
