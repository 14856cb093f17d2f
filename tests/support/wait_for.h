#pragma once
// Pumps the toolkit's events until a condition holds or the time runs out.

#include <functional>

// Returns whether the condition came true within `timeoutMs` milliseconds.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000);

// Runs pending events for a while, for changes that have no condition to wait on.
void PumpEvents(int milliseconds = 100);

class wxWindow;

// Waits until the window stands still on the screen: its screen position and size unchanged for
// `quietMs`. A window manager places, decorates and resizes a new frame a while after it is
// shown; a click aimed before then may land beside the spot it was meant for.
bool WaitUntilPlaced(wxWindow* window, int quietMs = 300, int timeoutMs = 5000);
