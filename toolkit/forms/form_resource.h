#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/base/appearance.h"

// The constant description from which a form is built. Places and sizes are in pixels, measured
// from the lower left corner of the form's client area; those of a form, of the screen.

// What a control does when the window is higher or wider than the resource says.
enum TAnchor : unsigned {
  FollowTop = 0x01,
  StretchWidth = 0x02,
  StretchHeight = 0x04,
};

enum TGridOption : unsigned {
  GridLines = 0x01,
  RowResize = 0x02,
  ColumnResize = 0x04,
  CellEditing = 0x08,        // Enter or a character opens the editor on the focused cell
  EditorAlwaysShown = 0x10,  // so does every move of the focused cell
  FocusHighlight = 0x20,     // a cell that loses or gains the focus is redrawn
  ClickToFocus = 0x80,
};

// One component. Each class reads the properties that it has.
struct TComponentRecord {
  std::string_view Class{};
  std::string_view Name{};
  std::string_view Caption{};
  int Left = 0;
  int Bottom = 0;
  int Width = 80;
  int Height = 30;
  unsigned Anchors = 0;
  int TabOrder = 0;
  std::optional<TColor> Color{};
  std::string_view OnClick{};  // the name of a published method of the form

  // Grids only. The counts include the fixed column and the fixed row.
  int ColCount = 5;
  int RowCount = 5;
  unsigned Options = GridLines | FocusHighlight | ClickToFocus;
  std::span<const int> ColWidths{};  // from column 0 on; the others get the default width
};

struct TFormResource {
  TComponentRecord Form;  // its place and sizes are those of the frame
  int ClientWidth;        // these two hold until the window manager has framed the window
  int ClientHeight;
  int MinClientWidth;
  int MinClientHeight;
  std::string_view OnCreate;
  std::span<const TComponentRecord> Components;
};
