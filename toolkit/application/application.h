#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/application/command_line.h"
#include "toolkit/base/profile.h"
#include "toolkit/forms/form.h"

// The one application object: it owns the main form and the profile, chooses the language, the font
// and the help, runs the message loop, and reports the exceptions that escape a handler.
class TApplication {
 public:
  // Opens the log and the profile, and chooses the language and the font. Needs `OpenDisplay`.
  static TApplication& Create(const TCommandLine& command_line);

  // The normal end, and the only one that writes the profile.
  static void Destroy();

  // The base name of the default help file. At first that of the executable, in upper case.
  std::string ApplicationName;

  // Builds the main form from its resource. `variable` refers to it while its `OnCreate` runs and
  // from then on; a failure is reported, and leaves `variable` empty and no main form.
  template <class Form>
  void CreateForm(Form*& variable) {
    const bool created = Guard([&] {
      variable = &dynamic_cast<Form&>(ConstructMainForm(Form::class_name));
      InitializeMainForm(Form::PublishedMethods());
    });
    if (!created) {
      variable = nullptr;
      main_form_.reset();
    }
  }

  // Shows the main form and runs the message loop until that is closed. Returns the exit code: 1
  // if there is no main form or it could not be shown.
  [[nodiscard]] int Run();

 private:
  explicit TApplication(const TCommandLine& command_line);

  // Ends the message loop, and with it every box that is still open.
  void Terminate();

  // Runs a step and reports an exception that escapes it. False if there was one and the user chose
  // to go on.
  static bool Guard(const std::function<void()>& step);
  static void HandleException(const std::exception& exception);
  static void ShowException(const std::exception& exception);

  [[nodiscard]] std::filesystem::path OwnFile(std::string_view extension) const;
  [[nodiscard]] std::string LanguageName(const TCommandLine& command_line) const;
  TForm& ConstructMainForm(std::string_view class_name);
  void InitializeMainForm(std::span<const TPublishedMethod> methods);
  void ShowMainForm();
  void ChooseHelp();
  void WriteProfile();

  std::filesystem::path directory_;
  std::string executable_name_;
  std::unique_ptr<TProfile> profile_;  // may be absent
  std::filesystem::path help_file_;    // empty unless it exists
  std::unique_ptr<TForm> main_form_;
  bool terminated_ = false;
};

// Valid between `TApplication::Create` and `TApplication::Destroy`.
[[nodiscard]] TApplication& Application();
