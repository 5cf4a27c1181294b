/*
 * Runs the program inside the test process, from its command line to its exit code, and checks the
 * language, profile, log and boxes that result. Steps are queued before the action that opens a
 * window, because that action blocks in the window's own loop until a step closes it. Runs that
 * end the process go into a death test, where a child process ends in place of the test. A normal
 * close writes the profile, while an abrupt end leaves it at the zero length it got at the start.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iostream>

#include "runtime/conversions.h"
#include "runtime/language.h"
#include "support/window_test.h"
#include "toolkit/boxes/reports.h"

namespace {

using enum TLanguage;
using testing::ContainsRegex;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::MatchesRegex;

using ApplicationTest = WindowTest;

// A source decides as soon as it holds text, even text that names no language: GERMAN and Klingon
// both give English, although the next source says RU or de. An empty switch or entry passes the
// choice on, so "-LNG=" with Russian saved gives Russian. If the profile cannot be opened, the
// environment is not asked, hence English under de_DE.
TEST_F(ApplicationTest, TakesTheLanguageFromSwitchThenProfileThenEnvironment) {
  const struct {
    const char* argument;
    const char* saved;  // null for a profile that cannot be opened
    const char* environment;
    TLanguage language;
  } cases[] = {{"-lng=de", "RU", "it_IT", German},     {"-LNG=Italiano", "", "", Italian},
               {"-LNG=GERMAN", "RU", "it", English},   {"-LNG=", "Russian", "it", Russian},
               {"-LNGX=de", "", "nl_NL.UTF-8", Dutch}, {"de", "Klingon", "de", English},
               {"", nullptr, "de_DE", English},        {"-LNG=ru", nullptr, "de_DE", Russian}};
  for (const auto& [argument, saved, environment, language] : cases) {
    fs::remove(profile);
    if (saved != nullptr) {
      WriteFile(profile, std::string("[Program]\nLanguage=") + saved);
    } else {
      // A folder in the file's place makes opening it fail. The remove above clears it for the
      // next case, since it deletes an empty folder too.
      fs::create_directory(profile);
    }
    qputenv("LANG", environment);
    EXPECT_EQ(RunAndClose({argument}), 0);
    EXPECT_EQ(ActiveLanguage(), language) << argument << ' ' << environment;
  }
}

TEST_F(ApplicationTest, CreatesTheProfileAtTheStartAndWritesItAtANormalClose) {
  RunAndClose({"-LNG=it"}, [&](QWidget&) { EXPECT_EQ(fs::file_size(profile), 0U); });
  const std::string text = ReadFile(profile);
  for (const std::string& line : std::vector<std::string>{
           "[Program]", "Name=" + (folder / "TOOL.EXE").string(), "Language=IT",
           "Help=", "Font=\"WarpSans,9\"", "Printer=", "[FormInfo]",
           "CI_Form1=\"[tControl=WarpSans;9;-2147483622;-2147483621];[tForm=571;137;955;830;N];\"",
           "CI_Form1\\StringGrid1=\"[tControl=WarpSans;9;-2147483622;0];\""}) {
    EXPECT_THAT(text, HasSubstr(line + '\n'));
  }
  EXPECT_EQ(QString::fromStdString(text).count("[tControl="), 9);

  // The saved IT outranks the German environment, so the second run must reproduce the text byte
  // for byte.
  qputenv("LANG", "de_DE");
  RunAndClose();
  EXPECT_EQ(ReadFile(profile), text);
}

TEST_F(ApplicationTest, LogsToTheDefaultFileOrToTheNameAsTyped) {
  RunAndClose();
  EXPECT_FALSE(fs::exists(folder / "TOOL.LOG"));
  RunAndClose({"-log"});
  EXPECT_THAT(ReadFile(folder / "TOOL.LOG"), HasSubstr("Form created: Form1"));

  // The name holds blanks and a second equals sign, all of which belong to it. The line "kept"
  // must survive, as the log appends to an existing file.
  const fs::path typed = WriteFile(folder / "a Name=of more than twenty characters", "kept\n");
  RunAndClose({"-LOG=" + typed.string()});
  EXPECT_THAT(ReadFile(typed), MatchesRegex("kept\n.*Application destroyed\n"));
}

TEST_F(ApplicationTest, ShowsTheHelpFileOnF1AndFromADialog) {
  const auto read_help = [](QWidget& window) {
    const auto& view = Child<QPlainTextEdit>(window);
    EXPECT_EQ(view.toPlainText(), "<b>Ask</b> für help");
    EXPECT_TRUE(view.isReadOnly());
    window.close();
  };
  WriteFile(folder / "Manual.HLP", "<b>Ask</b> für help");
  RunAndClose({}, [&](QWidget& window) {
    Press(Qt::Key_F1);
    read_help(Child<QDialog>(window));
    When("Open a file", [&](QWidget& dialog) {
      Click(*dialog.findChildren<QPushButton*>().last());
      read_help(Child<QDialog>(dialog));
      dialog.close();
    });
    Click(Form1->Button1.Widget());
  });
  EXPECT_THAT(ReadFile(profile), HasSubstr("Help=" + (folder / "Manual.HLP").string()));
}

TEST_F(ApplicationTest, ReportsAHelpFileThatCannotBeReadAndGoesOn) {
  WriteFile(profile, "[Program]\nHelpFile=" + folder.Path().string());
  Answer("Error");
  EXPECT_EQ(RunAndClose(), 0);
  EXPECT_EQ(boxes.at(0).text,
            "Application failed to initialize help. (" + folder.Path().string() + ")");
  EXPECT_EQ(boxes.at(0).icon, QMessageBox::Critical);
}

// The ways in which an error ends a run.
class Failures : public WindowTest {
 protected:
  static void RaiseIn(TButton& button, const std::string& text) {
    // The text is copied into the handler, which stays on the button after this call. Text that is
    // no integer raises inside the click.
    button.OnClick = [text](TComponent&) { static_cast<void>(ParseInteger(text)); };
    Click(button.Widget());
  }

  // For a run that ends the process: its box is told on standard error.
  void TellAndConfirm(const QString& title) {
    // A box noted in the child process would be lost to the test, whereas a death test can match
    // what the child wrote to standard error.
    When(title, [](QWidget& window) {
      const auto& box = dynamic_cast<QMessageBox&>(window);
      std::cerr << "icon " << box.icon() << " <" << box.text().toStdString() << ">";
      Press(Qt::Key_Return);
    });
  }
};

TEST_F(Failures, TheCriticalErrorBoxIsCutAfter255Characters) {
  Start();
  // The quotes and the message take 31 characters, so 222 x's and " a" make 255. With 188 the text
  // is complete at 254 shown characters, yet one more x costs the question mark, so shown
  // characters alone do not predict a cut beyond the line break.
  const std::pair<std::size_t, const char*> cases[] = {
      {188, " at \\$[0-9A-F]{8} !\nTerminate program \\?"},
      {189, " at \\$[0-9A-F]{8} !\nTerminate program "},
      {208, " at \\$[0-9A-F]{8} !"},
      {222, " a"}};
  for (const auto& [length, end] : cases) {
    Answer("Critical Error", Qt::Key_Return);  // is No, or the run would end here
    RaiseIn(Form1->Button2, std::string(length, 'x'));
    EXPECT_THAT(LastBox().text,
                MatchesRegex(std::string("'x+' is not a legal integer value") + end));
    EXPECT_EQ(LastBox().icon, QMessageBox::Critical);
  }
}

TEST_F(Failures, TheCriticalErrorBoxSpeaksTheLanguageAndNoHasAMnemonic) {
  const struct {
    const char* argument;
    const char* title;
    const char* text;
    Qt::Key no;
  } cases[] = {
      {"-LNG=DE", "Schwerer Fehler", "gültiger.*\nProgramm beenden \\?$", Qt::Key_N},
      {"-LNG=NL", "Kritische fout", "geldige.*\nProgramma beeindigen\\?$", Qt::Key_N},
      {"-LNG=IT", "Errore critico", "non è un.*\nTermino il programma\\?$", Qt::Key_N},
      {"-LNG=RU", "Критическая ошибка", "не является.*\nЗавершить программу \\?$", Qt::Key_Escape}};
  for (const auto& [argument, title, text, no] : cases) {
    Start({argument});
    // Alt+N must close the box where No has that mnemonic; the Russian one is left with Escape. A
    // key without effect would leave the box open and fail the test.
    Answer(title, no, no == Qt::Key_N ? Qt::AltModifier : Qt::NoModifier);
    RaiseIn(Form1->Button2, "x");
    EXPECT_THAT(LastBox().text, ContainsRegex(text));
  }
}

TEST_F(Failures, ASecondErrorGetsItsOwnBoxAndClosingEndsBothNormally) {
  int open_boxes = 0;
  const int exit_code = RunAndClose({}, [&](QWidget& window) {
    // Both steps wait for the same title and are taken in order. The second runs while the first
    // is still inside its click, so two boxes are open then.
    When("Critical Error", [](QWidget&) { RaiseIn(Form1->Button4, "second"); });
    When("Critical Error", [&](QWidget&) {
      for (const QWidget* other : QApplication::topLevelWidgets()) {
        open_boxes += other->isVisible() && other != &window ? 1 : 0;
      }
      window.close();
    });
    RaiseIn(Form1->Button2, "first");
  });
  EXPECT_EQ(open_boxes, 2);
  EXPECT_EQ(exit_code, 0);
  EXPECT_THAT(ReadFile(profile), HasSubstr("[tForm="));
}

TEST_F(Failures, YesEndsTheRunAtOnceEvenUnderASecondBox) {
  Start();
  const auto run = [&] {
    When("Critical Error", [&](QWidget& first) {
      When("Critical Error", [&](QWidget&) { Click(Child<QPushButton>(first)); });
      TellAndConfirm("Exception occured");
      RaiseIn(Form1->Button4, "second");
    });
    // With 169 x's the text up to "terminated" has 254 characters and the full stop after it is
    // cut; a short message keeps it. Icon 4 is QMessageBox::Question.
    RaiseIn(Form1->Button2, std::string(169, 'x'));
  };
  EXPECT_EXIT(run(), ExitedWithCode(1),
              "icon 4 <Exception occured: 'x+' is not a legal integer value at \\$[0-9A-F]{8}\n"
              "Program is terminated>");
  EXPECT_EQ(fs::file_size(profile), 0U);
}

TEST_F(Failures, AnExceptionWithoutAnAddressIsToldWithoutOne) {
  const auto run = [&] {
    TellAndConfirm("Exception occured");
    ShowUnhandledException(std::runtime_error("plain"));
  };
  EXPECT_EXIT(run(), ExitedWithCode(1), "<Exception occured: plain\nProgram is terminated\\.>");
}

TEST_F(Failures, ExitWorksBehindTheBoxAndWritesNoProfile) {
  Start();
  const auto run = [&] {
    When("Critical Error", [](QWidget&) { Click(Form1->Button3.Widget()); });
    RaiseIn(Form1->Button2, "x");
  };
  EXPECT_EXIT(run(), ExitedWithCode(0), "");
  EXPECT_EQ(fs::file_size(profile), 0U);
}

// A main form that fails at a chosen stage: in its creation handler, by raising when its window is
// made, or by getting no window. The choice is static because CreateForm builds the object, which
// leaves no way to hand it over.
class TBrokenForm : public TForm {
 public:
  enum class TFlaw { RaisesOnCreate, RaisesOnShow, GetsNoWindow };
  static inline TFlaw flaw;
  static inline TBrokenForm* instance;

  static constexpr std::string_view class_name = "TBrokenForm";
  static std::vector<TPublishedMethod> PublishedMethods() {
    return {{"Created", &TBrokenForm::Created}};
  }

  static int RunWith(TFlaw chosen) {
    // Class and handler are spelled in another case than the names registered for them, so lookups
    // must ignore case. The flaw is set before CreateForm, which already runs Created.
    static constexpr TFormResource resource{{.Class = "tbrokenform"}, 72, 20, 0, 0, "CREATED", {}};
    flaw = chosen;
    RegisterFormResource(resource);
    RegisterClasses<TBrokenForm>();
    Application().CreateForm(instance);
    return Application().Run();
  }

  using TForm::TForm;

  void Created(TComponent& /*sender*/) {
    // CreateForm fills its variable before the handler runs, and the test expects null there once
    // the handler has raised.
    EXPECT_EQ(instance, this);
    if (flaw == TFlaw::RaisesOnCreate) {
      throw Exception("on create");
    }
  }

  bool CreateWindow() override {
    return flaw == TFlaw::RaisesOnShow ? throw Exception("on show") : false;
  }
};

TEST_F(Failures, AMainFormThatCannotBeCreatedOrShownGivesExitCode1) {
  CreateApplication();
  Answer("Critical Error");
  EXPECT_EQ(TBrokenForm::RunWith(TBrokenForm::TFlaw::RaisesOnCreate), 1);
  EXPECT_EQ(TBrokenForm::instance, nullptr);

  CreateApplication();
  Answer("Critical Error");
  EXPECT_EQ(TBrokenForm::RunWith(TBrokenForm::TFlaw::RaisesOnShow), 1);

  CreateApplication();
  const auto run = [&] {
    TellAndConfirm("Error");
    TBrokenForm::RunWith(TBrokenForm::TFlaw::GetsNoWindow);
  };
  EXPECT_EXIT(run(), ExitedWithCode(1),
              "icon 3 <MainWindow not initialized\\. Program aborted\\.>");
}

}  // namespace
