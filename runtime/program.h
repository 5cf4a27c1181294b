#pragma once

#include <cstdlib>

// Runs the termination steps, which `std::at_quick_exit` installs, last installed first, and ends
// the process. Nothing is destroyed, so it may be called from the depth of an event handler.
[[noreturn]] inline void StopProgram(int exit_code) { std::quick_exit(exit_code); }
