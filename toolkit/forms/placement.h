#pragma once

// The values are the letters that stand for them in the profile.
enum class TWindowState : char { Normal = 'N', Minimized = 'M', Maximized = 'X' };

// Where a window stands: its frame in the normal state, from the screen's lower left corner.
struct TPlacement {
  int Left;
  int Bottom;
  int Width;
  int Height;
  TWindowState WindowState = TWindowState::Normal;
};
