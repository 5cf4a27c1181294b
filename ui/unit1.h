#pragma once

#include <vector>

#include "toolkit/file_dialog/file_dialog.h"
#include "toolkit/forms/button.h"
#include "toolkit/forms/edit.h"
#include "toolkit/forms/form.h"
#include "toolkit/grid/string_grid.h"

// The main window. The grid's cells are the working copy of the adapter table.
class TForm1 : public TForm {
 public:
  static constexpr std::string_view class_name = "TForm1";
  [[nodiscard]] static std::vector<TPublishedMethod> PublishedMethods();

  using TForm::TForm;

  TButton& Button1 = FindComponent<TButton>("Button1");
  TOpenDialog& OpenDialog1 = FindComponent<TOpenDialog>("OpenDialog1");
  TStringGrid& StringGrid1 = FindComponent<TStringGrid>("StringGrid1");
  TEdit& Edit1 = FindComponent<TEdit>("Edit1");
  TButton& Button2 = FindComponent<TButton>("Button2");
  TEdit& Edit2 = FindComponent<TEdit>("Edit2");
  TButton& Button3 = FindComponent<TButton>("Button3");
  TSaveDialog& SaveDialog1 = FindComponent<TSaveDialog>("SaveDialog1");
  TSaveDialog& SaveDialog2 = FindComponent<TSaveDialog>("SaveDialog2");
  TButton& Button4 = FindComponent<TButton>("Button4");
  TEdit& Edit3 = FindComponent<TEdit>("Edit3");

  void Form1OnCreate(TComponent& sender);
  void Button1OnClick(TComponent& sender);  // Open
  void Button2OnClick(TComponent& sender);  // Save
  void Button3OnClick(TComponent& sender);  // Exit
  void Button4OnClick(TComponent& sender);  // Save2TXT
};

extern TForm1* Form1;

// Registers the classes that the form resource names.
void InitializeUnit1();
