#pragma once
// Pumps the toolkit's events until a condition holds or the time runs out.

#include <functional>

// Returns whether the condition came true within `timeoutMs` milliseconds.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000);

// Runs pending events for a while, for changes that have no condition to wait on.
void PumpEvents(int milliseconds = 100);
