#include "ui/unit1.h"

#include <functional>

#include "image/adapter_table.h"
#include "image/driver_image.h"
#include "image/text_export.h"
#include "runtime/conversions.h"
#include "runtime/program.h"
#include "toolkit/boxes/reports.h"

TForm1* Form1 = nullptr;

namespace {

constexpr TMessage wrong_length{
    u"This file is %s bytes long. \"Save\" writes exactly %s bytes.",
    u"Diese Datei ist %s Bytes lang. \"Save\" schreibt genau %s Bytes.",
    u"Dit bestand is %s bytes groot. \"Save\" schrijft precies %s bytes.",
    u"Questo file è lungo %s byte. \"Save\" scrive esattamente %s byte.",
    u"Длина этого файла в байтах: %s. \"Save\" записывает ровно %s байт."};

TDriverImage image;

TCellReader CellsOf(const TStringGrid& grid) {
  return std::bind_front(&TStringGrid::GetCell, &grid);
}

}  // namespace

void InitializeUnit1() {
  RegisterClasses<TForm1, TButton, TOpenDialog, TStringGrid, TEdit, TSaveDialog>();
}

std::vector<TPublishedMethod> TForm1::PublishedMethods() {
  return {{"Form1OnCreate", &TForm1::Form1OnCreate},
          {"Button1OnClick", &TForm1::Button1OnClick},
          {"Button2OnClick", &TForm1::Button2OnClick},
          {"Button3OnClick", &TForm1::Button3OnClick},
          {"Button4OnClick", &TForm1::Button4OnClick}};
}

void TForm1::Form1OnCreate(TComponent& /*sender*/) {
  for (int row = 1; row <= record_count; ++row) {
    StringGrid1.SetCell(0, row, FormatDecimal(row));
  }
  for (const TAdapterField& field : adapter_fields) {
    StringGrid1.SetCell(field.column, 0, field.header);
  }
}

// Open. Unless a file is read whole, the image and the edits stay as they are.
void TForm1::Button1OnClick(TComponent& /*sender*/) {
  if (!OpenDialog1.RunDialog()) {
    return;
  }
  try {
    const std::uint64_t length = LoadImage(OpenDialog1.FileName(), image);
    Edit1.SetText(OpenDialog1.FileName());
    {
      const THidden hidden(StringGrid1);
      TAdapterTable(image).Refill(std::bind_front(&TStringGrid::SetCell, &StringGrid1));
    }
    if (length != image_size) {
      ShowWarning(Widget(), wrong_length.Text({FormatGrouped(length), FormatGrouped(image_size)}));
    }
  } catch (const EInOutError& error) {
    ShowFileError(Widget(), error);
  }
}

// Save. An illegal word raises before any file is touched, and the application reports it.
void TForm1::Button2OnClick(TComponent& /*sender*/) {
  if (!SaveDialog1.RunDialog()) {
    return;
  }
  Edit2.SetText(SaveDialog1.FileName());
  {
    const THidden hidden(StringGrid1);
    TAdapterTable(image).Rebuild(CellsOf(StringGrid1));
  }
  try {
    StoreImage(SaveDialog1.FileName(), image);
  } catch (const EInOutError& error) {
    ShowFileError(Widget(), error);
  }
}

// Exit. Asks nothing and leaves the profile as it is.
void TForm1::Button3OnClick(TComponent& /*sender*/) { StopProgram(EXIT_SUCCESS); }

// Save2TXT. Works from the cells alone, so it also takes texts that Save would cut or refuse.
void TForm1::Button4OnClick(TComponent& /*sender*/) {
  if (!SaveDialog2.RunDialog()) {
    return;
  }
  Edit3.SetText(SaveDialog2.FileName());
  try {
    TFile file;
    {
      const THidden hidden(StringGrid1);
      file.BindFile(SaveDialog2.FileName());
      file.CreateForWrite();
      WriteTableText(file, CellsOf(StringGrid1));
    }
    file.ReleaseFile();
  } catch (const EInOutError& error) {
    ShowFileError(Widget(), error);
  }
}
