#pragma once

// Connects to the window system, for the rest of the process. Where there is none, says so on
// standard error and ends the process with exit code 1.
void OpenDisplay();

// Sounds the bell, at this pitch and length where the window system lets us choose them.
void Beep(int hertz, int milliseconds);
