/*
 * Checks how the profile is read and saved, partly through TProfile alone and partly through whole
 * runs of the program. The cases cover values that need escaping, lines the program does not own,
 * failing writes and paths that are not UTF-8. The runs read the file at the start and write it at
 * the close, so the tests prepare it before and compare its bytes afterwards.
 */
#include "toolkit/base/profile.h"

#include <QSettings>

#include "support/window_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Profile = WindowTest;

TEST_F(Profile, ReadsWhatQSettingsWroteAndWhatItWroteItself) {
  for (const char* value : {"", "plain", "a, b;c=d", " blanks ", "\"quoted\" back\\slash", "für €",
                            "@home", "two\r\nlines\tand \1abc"}) {
    {
      // QSettings writes when it is destroyed, so the block must end before the profile is opened.
      // It stores the second slash of the key as a backslash, hence "Form\\Control" below.
      QSettings earlier(QString::fromStdString(profile), QSettings::IniFormat);
      earlier.setValue("Section/Form/Control", value);
    }
    const auto opened = TProfile::Open(profile);
    EXPECT_EQ(opened->Read("Section", "Form\\Control"), value);
    opened->Write("Section", "Copy", value);
    opened->Save();
    EXPECT_EQ(TProfile::Open(profile)->Read("Section", "Copy"), value);
  }
}

TEST_F(Profile, KeepsEveryLineThatTheProgramDoesNotWrite) {
  const std::string start = "\xEF\xBB\xBF[Program]\r\n; a remark\r\n";
  const std::string rest = "\r\n[Mine]\r\nLanguage=\"Klingon\r\nno key at all";
  WriteFile(profile, start + " Language = de ; or it\r\n" + rest);
  // The empty switch leaves the choice to the saved "de ; or it", which is written back as DE
  // without its remark. "Late=1" arrives during the run and must survive too, so the save has to
  // start from the file as it is then.
  RunAndClose({"-LNG="}, [&](QWidget&) { WriteFile(profile, ReadFile(profile) + "\nLate=1"); });
  EXPECT_THAT(ReadFile(profile), testing::StartsWith(start + "Language=DE\n"));
  EXPECT_THAT(ReadFile(profile), HasSubstr(rest + "\nLate=1\n"));
}

TEST_F(Profile, IsSavedWholeOrNotAtAllWhetherOrNotItsFolderIsWritable) {
  const TUnprivileged user;
  for (const int folder_mode : {0755, 0555}) {
    const fs::path home = folder / std::to_string(folder_mode);
    fs::create_directory(home);
    executable = home / "tool";
    profile = home / "TOOL.INI";
    // This makes 2027 bytes, more than the text that replaces it, so a save in place must also cut
    // off the old tail. In the folder with mode 0555 no second file can be created to swap in.
    const std::string old_text = "[Program]\nLanguage=" + std::string(2000, 'x') + "\nMine=1\n";
    WriteFile(profile, old_text);
    fs::permissions(home, static_cast<fs::perms>(folder_mode));

    testing::internal::CaptureStderr();
    {
      const TFileSizeLimit limit(500);  // the captured message is a file too
      EXPECT_EQ(RunAndClose(), 0);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(profile.string() + ": File too large\n"));
    EXPECT_TRUE(ReadFile(profile) == old_text);

    RunAndClose();
    EXPECT_THAT(ReadFile(profile),
                AllOf(HasSubstr("\nMine=1\n"), HasSubstr("[tForm="), Not(HasSubstr("xxxxxxx"))));
    EXPECT_LT(fs::file_size(profile), old_text.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(home), {}), 1);
  }
}

TEST_F(Profile, LiesBesideTheExecutableAndKeepsPathsWhateverTheirBytes) {
  // The byte E4 alone is not valid UTF-8. A conversion on the way would create or look for a
  // differently named folder, which the list of names would reveal.
  const std::string home = folder / "tr\xE4ger";
  fs::create_directory(home);
  executable = home + "/tool";
  const std::string help = WriteFile(home + "/Doe, J\xFCrgen.txt", "help");
  WriteFile(home + "/TOOL.INI", "[Program]\nHelpFile=" + help);
  RunAndClose();

  EXPECT_THAT(folder.Names(), ElementsAre("tr\xE4ger"));
  for (const std::string& line :
       {"HelpFile=" + help, "Help=\"" + help + '"', "Name=" + home + "/TOOL.EXE"}) {
    EXPECT_THAT(ReadFile(home + "/TOOL.INI"), HasSubstr('\n' + line + '\n'));
  }
}

}  // namespace
