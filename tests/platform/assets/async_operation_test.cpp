/*
 * Checks the progress a handle shows while its operation runs and after it ends. Reports are
 * clamped to 0 to 1; success sets 1, while failure keeps the last value, so a report of 3 followed
 * by a failure stays at 1.
 */
#include "platform/assets/async_operation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace platform {
namespace {

TEST(AsyncOperationTest, PercentCompleteFollowsReportsUntilTheOperationEnds) {
  struct Case {
    const char* name;
    float report;
    float whileRunning;
    bool succeed;
    float afterEnd;
  };
  // NaN compares false with both bounds, so a plain clamp would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"a fraction, then success", 0.4F, 0.4F, true, 1.0F},
      {"a fraction, then failure keeps it", 0.4F, 0.4F, false, 0.4F},
      {"above 1 is clamped", 3.0F, 1.0F, false, 1.0F},
      {"below 0 is clamped", -2.0F, 0.0F, true, 1.0F},
      {"no number counts as none", nan, 0.0F, false, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto op = std::make_shared<AsyncOperation>();
    AsyncOperationHandle<int> handle(op);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 0.0F);
    op->ReportProgress(c.report);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), c.whileRunning);
    if (c.succeed) {
      op->CompleteWithValue(std::make_shared<int>(1), true, "");
    } else {
      op->Fail("failed");
    }
    op->ReportProgress(0.25F);  // too late: ignored
    EXPECT_FLOAT_EQ(handle.PercentComplete(), c.afterEnd);
  }
  // A handle without an operation reads 0 too.
  EXPECT_FLOAT_EQ(AsyncOperationHandle<int>().PercentComplete(), 0.0F);
}

}  // namespace
}  // namespace platform
