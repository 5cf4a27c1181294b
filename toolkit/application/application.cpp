#include "toolkit/application/application.h"

#include <QApplication>

#include "runtime/language.h"
#include "runtime/program.h"
#include "runtime/text.h"
#include "toolkit/base/log.h"
#include "toolkit/boxes/help.h"
#include "toolkit/boxes/reports.h"
#include "toolkit/forms/form_info.h"

namespace {

constexpr std::string_view program_section = "Program";
constexpr std::size_t language_code_length = 2;

std::unique_ptr<TApplication> application;

std::string BaseName(const std::filesystem::path& executable) {
  const std::string name = executable.filename();
  return UpperCase(name.substr(0, name.find('.')));
}

}  // namespace

TApplication& Application() { return *application; }

TApplication& TApplication::Create(const TCommandLine& command_line) {
  application.reset(new TApplication(command_line));
  return *application;
}

TApplication::TApplication(const TCommandLine& command_line)
    : ApplicationName(BaseName(command_line.executable)),
      directory_(command_line.executable.parent_path()),
      executable_name_(ApplicationName) {
  if (const auto log_file = command_line.Switch("-LOG")) {
    OpenLog(log_file->empty() ? OwnFile(".LOG") : std::filesystem::path(*log_file));
  }

  profile_ = TProfile::Open(OwnFile(".INI"));
  Log(profile_ ? "Profile opened" : "Profile cannot be opened", OwnFile(".INI").native());

  SetActiveLanguage(LanguageFromName(LanguageName(command_line)));
  Log("Language chosen", LanguageCode(ActiveLanguage()));

  SetDefaultFont(profile_ ? ParseFont(profile_->Read(program_section, "Font"), {}) : TFont());
}

void TApplication::Destroy() {
  ReleaseHelp();
  if (application->profile_) {
    application->WriteProfile();
  }
  application->main_form_.reset();
  application.reset();
  Log("Application destroyed");
}

int TApplication::Run() {
  if (!main_form_ || !Guard([this] { ShowMainForm(); })) {
    return EXIT_FAILURE;
  }
  if (!terminated_) {
    Log("Message loop entered");
    QApplication::exec();
  }
  return EXIT_SUCCESS;
}

void TApplication::Terminate() {
  terminated_ = true;
  QApplication::exit();
}

bool TApplication::Guard(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& exception) {
    HandleException(exception);
    return false;
  }
}

void TApplication::HandleException(const std::exception& exception) {
  Log("Exception caught");
  ShowException(exception);
}

void TApplication::ShowException(const std::exception& exception) { ShowCriticalError(exception); }

std::filesystem::path TApplication::OwnFile(std::string_view extension) const {
  return directory_ / (executable_name_ + std::string(extension));
}

// The switch comes first, then the profile, then the environment, which counts only with a profile.
std::string TApplication::LanguageName(const TCommandLine& command_line) const {
  if (const auto value = command_line.Switch("-LNG"); value && !value->empty()) {
    return value->substr(0, language_code_length);
  }
  if (!profile_) {
    return {};
  }
  const std::string saved = profile_->Read(program_section, "Language");
  return saved.empty() ? qgetenv("LANG").toStdString().substr(0, language_code_length) : saved;
}

TForm& TApplication::ConstructMainForm(std::string_view class_name) {
  std::unique_ptr<TComponent> form = CreateComponent(FindFormResource(class_name).Form, nullptr);
  main_form_.reset(static_cast<TForm*>(form.release()));
  return *main_form_;
}

void TApplication::InitializeMainForm(std::span<const TPublishedMethod> methods) {
  main_form_->Initialize(methods, Guard, [this] { Terminate(); });
  if (profile_) {
    main_form_->LoadInfo(*profile_);
  }
  Log("Form created", main_form_->Name());
}

void TApplication::ShowMainForm() {
  if (!main_form_->CreateWindow()) {
    ShowMainWindowFailure();
    StopProgram(EXIT_FAILURE);
  }
  if (profile_) {
    ChooseHelp();
  }
  main_form_->Show();
}

void TApplication::ChooseHelp() {
  std::filesystem::path path = profile_->Read(program_section, "HelpFile");
  if (path.empty()) {
    path = directory_ / (ApplicationName + ".HLP");
  }
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
    return;
  }
  help_file_ = path;
  if (AttachHelp(path)) {
    Log("Help attached", path.native());
  } else {
    ShowHelpFailure(path);
  }
}

void TApplication::WriteProfile() {
  profile_->Write(program_section, "Name", OwnFile(".EXE").native());
  profile_->Write(program_section, "Language", LanguageCode(ActiveLanguage()));
  profile_->Write(program_section, "Help", help_file_.native());
  profile_->Write(program_section, "Font", FormatFont(DefaultFont()));
  profile_->Write(program_section, "Printer", "");
  if (main_form_) {
    main_form_->SaveInfo(*profile_);
  }
  profile_->Save();
}
