#include "ui/form1_resource.h"

#include <array>

#include "image/adapter_table.h"

namespace {

constexpr std::array column_widths{56, 75, 70, 259, 139, 146};

// clang-format off
constexpr auto components = std::to_array<TComponentRecord>({
    {.Class = "TButton", .Name = "Button1", .Caption = "Open",
     .Left = 16, .Bottom = 752, .Width = 113, .Anchors = FollowTop,
     .TabOrder = 0, .OnClick = "Button1OnClick"},

    {.Class = "TOpenDialog", .Name = "OpenDialog1"},

    {.Class = "TStringGrid", .Name = "StringGrid1",
     .Left = 16, .Bottom = 143, .Width = 897, .Height = 593,
     .Anchors = StretchWidth | StretchHeight,
     .TabOrder = 1, .Color = clDlgWindow,
     .ColCount = 1 + adapter_fields.size(), .RowCount = 1 + record_count,
     .Options = GridLines | RowResize | ColumnResize | CellEditing | EditorAlwaysShown |
                FocusHighlight | ClickToFocus,
     .ColWidths = column_widths},

    {.Class = "TEdit", .Name = "Edit1",
     .Left = 144, .Bottom = 752, .Width = 769, .Height = 28, .Anchors = FollowTop | StretchWidth,
     .TabOrder = 2},

    {.Class = "TButton", .Name = "Button2", .Caption = "Save",
     .Left = 16, .Bottom = 96, .Width = 113,
     .TabOrder = 3, .OnClick = "Button2OnClick"},

    {.Class = "TEdit", .Name = "Edit2",
     .Left = 144, .Bottom = 96, .Width = 769, .Height = 28, .Anchors = StretchWidth,
     .TabOrder = 4},

    {.Class = "TButton", .Name = "Button3", .Caption = "Exit",
     .Left = 448,
     .TabOrder = 5, .OnClick = "Button3OnClick"},

    {.Class = "TSaveDialog", .Name = "SaveDialog1"},

    {.Class = "TSaveDialog", .Name = "SaveDialog2"},

    {.Class = "TButton", .Name = "Button4", .Caption = "Save2TXT",
     .Left = 16, .Bottom = 48, .Width = 113,
     .TabOrder = 6, .OnClick = "Button4OnClick"},

    {.Class = "TEdit", .Name = "Edit3",
     .Left = 144, .Bottom = 48, .Width = 769, .Height = 28, .Anchors = StretchWidth,
     .TabOrder = 7},
});

}  // namespace

constexpr TFormResource form1_resource{
    .Form = {.Class = "TForm1", .Name = "Form1", .Caption = "EOrlenta",
             .Left = 571, .Bottom = 137, .Width = 955, .Height = 830},
    .ClientWidth = 947, .ClientHeight = 798,
    .MinClientWidth = 544, .MinClientHeight = 300,  // all four buttons, and a few rows of the grid
    .OnCreate = "Form1OnCreate",
    .Components = components};
// clang-format on
