// The test process set up once, before any test, as the POSIX runner needs it (see
// prepareTestProcess). The build compiles this file only where POSIX is.

#include "tests/ChildProcessPosix.h"

#include <gtest/gtest.h>

namespace {

class ChildProcessEnvironment final : public testing::Environment {
public:
    void SetUp() override { prepareTestProcess(); }
};

// Registered before main runs, as GoogleTest allows with its own main.
// NOLINTNEXTLINE(cppcoreguidelines-owning-memory): GoogleTest owns it.
const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ChildProcessEnvironment);

} // namespace
