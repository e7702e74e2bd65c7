#pragma once

namespace Host {

// The whole program. A failure is one line on standard error and a result other than 0.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace Host
