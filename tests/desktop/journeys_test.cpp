/*
 * Plays whole sessions on a desktop of their own: `xdotool` sends keys and clicks to the program,
 * and the tests check frames, titles, exit codes and the files left behind. `Start` launches the
 * program and stores the window's id, which clicking and measuring depend on. Input is sent
 * without an answer, so steps wait for a title or a frame where the next one depends on it. A test
 * ends the program before it reads the files that it has written.
 */
#include <gmock/gmock.h>

#include "desktop/desktop.h"
#include "support/sample_image.h"

namespace {

using testing::HasSubstr;

struct TPoint {
  int x;
  int y;
};

// From the lower left corner of the client area, at the size of a first start.
constexpr TPoint open_button{70, 767};
constexpr TPoint save_button{70, 111};
constexpr TPoint export_button{70, 63};
constexpr TPoint exit_button{488, 15};
constexpr TPoint vid_of_row_2{110, 676};

class Journey : public testing::Test {
 protected:
  explicit Journey(const std::string& screen_size = "1600x1050",
                   TManager manager = TManager::Openbox)
      : desktop(screen_size, manager) {
    WriteFile("driver.sys", image);
  }

  void Start(const std::string& argument = "") {
    program.emplace(std::vector<std::string>{desktop.program, argument});
    WaitFor("EOrlenta");
    window = Shell("xdotool getactivewindow");
  }

  static void WaitFor(const std::string& title) {
    WaitUntil(title, [&] { return Shell("xdotool getactivewindow getwindowname") == title; });
  }

  // The frame as "left,top widthxheight".
  [[nodiscard]] std::string Frame() const {
    // The frame is the window's parent. The second `awk` takes the last word of four lines, in the
    // order left, top, width, height.
    return Shell("xwininfo -id $(xwininfo -children -id " + window +
                 " | awk '/Parent/ {print $4}') | awk '/Absolute|Width|Height/ {n[i++] = $NF}"
                 " END {print n[0] \",\" n[1] \" \" n[2] \"x\" n[3]}'");
  }

  void WaitForFrame(const std::string& frame) const {
    WaitUntil("the frame " + frame, [&] { return Frame() == frame; });
  }

  // "Width" or "Height" of the client area.
  [[nodiscard]] int Client(const std::string& measure) const {
    return std::stoi(Shell("xwininfo -id " + window + " | awk '/" + measure + "/ {print $2}'"));
  }

  void Click(TPoint point) const {
    // The main window is active only when no dialog is, so a click waits until the previous dialog
    // has gone.
    WaitFor("EOrlenta");
    // `xdotool` counts from the top: in a client area 800 high, y = 15 becomes 785.
    Shell("xdotool mousemove --window " + window + ' ' + std::to_string(point.x) + ' ' +
          std::to_string(Client("Height") - point.y) + " click 1");
  }

  static void Press(const std::string& keys) { Shell("xdotool key " + keys); }
  static void Type(const std::string& text) { Shell("xdotool type '" + text + "'"); }

  void Choose(TPoint button, const std::string& title, const std::string& name) const {
    Click(button);
    WaitFor(title);
    Type(name);
    Press("Return");
  }

  void StartAndOpen() {
    Start();
    WaitForFrame("571,83 955x830");
    Choose(open_button, "Open a file", "driver.sys");
  }

  void SaveAnIllegalWord() {
    StartAndOpen();
    Click(vid_of_row_2);
    Type("G");
    Choose(save_button, "Save file as", "driver.sys");
    WaitFor("Critical Error");
  }

  void Close() {
    Press("alt+F4");
    EXPECT_EQ(program->ExitCode(), 0);
  }

  TDesktop desktop;
  std::string image = SampleImage();
  std::optional<TProcess> program;
  std::string window;
};

TEST_F(Journey, OpenEditSaveAndExport) {
  StartAndOpen();
  Click(vid_of_row_2);
  Press("Return");
  Type("$4142");
  // From column 1 of row 2 to column 3 of row 3, where the text is added to "Adapter 3".
  Press("Right Right Down");
  Type(" plus");
  Choose(save_button, "Save file as", "my copy");
  Choose(export_button, "Save file as", "table.txt");
  Click(exit_button);
  EXPECT_EQ(program->ExitCode(), 0);

  EXPECT_TRUE(SameBytes(ReadFile("driver.sys"), image));
  // 0x4142 with the low byte first: 0x42 is "B", 0x41 is "A".
  image.replace(RecordAt(2), 2, "BA");
  PutName(image, RecordAt(3) + 26, 32, "Adapter 3 plus");
  EXPECT_TRUE(SameBytes(ReadFile("my copy"), image));

  std::string table = SampleExport();
  table.replace(table.find("$1002"), 5, "$4142");
  table.replace(table.find("Adapter 3"), 9, "Adapter 3 plus");
  EXPECT_EQ(ReadFile("table.txt"), table);
}

TEST_F(Journey, AnIllegalWordThenNoThenACorrection) {
  SaveAnIllegalWord();
  Press("alt+n");
  Click(vid_of_row_2);
  // The cell reads "$1002G": two characters go, "F" makes it "$100F", and of the word only the low
  // byte changes, from 0x02 to 0x0F.
  Press("BackSpace BackSpace");
  Type("F");
  Choose(save_button, "Save file as", "driver.sys");
  Click(exit_button);
  EXPECT_EQ(program->ExitCode(), 0);
  EXPECT_TRUE(SameBytes(ReadFile("driver.sys"), image.replace(RecordAt(2), 1, "\x0F")));
}

TEST_F(Journey, AnIllegalWordThenYes) {
  SaveAnIllegalWord();
  Press("alt+y");
  WaitFor("Exception occured");
  Press("Return");
  EXPECT_EQ(program->ExitCode(), 1);
  EXPECT_TRUE(SameBytes(ReadFile("driver.sys"), image));
  EXPECT_EQ(ReadFile("EORLENTA.INI"), "");
}

// Closing stores the frame's place, leaving by the Exit button does not: the profile stays the
// same although the window has moved to another place.
TEST_F(Journey, TheWindowComesBackWhereItWasClosedButNotWhereItWasLeftByExit) {
  // Waits for the window manager, which may move the window only after `xdotool` has returned, and
  // gives the frame as it then stands.
  const auto move = [&](const std::string& place) {
    const std::string before = Frame();
    Shell("xdotool windowmove " + window + ' ' + place);
    WaitUntil("the move", [&] { return Frame() != before; });
    return Frame();
  };
  Start("-platform=none");  // one of Qt's switches, which must have no effect
  WaitForFrame("571,83 955x830");
  const std::string moved = move("100 60");
  Close();
  const std::string profile = ReadFile("EORLENTA.INI");

  Start();
  WaitForFrame(moved);
  Close();
  EXPECT_EQ(ReadFile("EORLENTA.INI"), profile);

  Start();
  WaitForFrame(moved);
  move("300 90");
  Click(exit_button);
  EXPECT_EQ(program->ExitCode(), 0);
  EXPECT_EQ(ReadFile("EORLENTA.INI"), profile);
}

TEST_F(Journey, ASwitchAndTheHelpFileBesideTheProgramTakeEffect) {
  WriteFile("Read_Orlenta.HLP", "Nur Mut");
  Start("-LNG=DE");
  Press("F1");
  WaitFor("Hilfe");
}

TEST_F(Journey, AMaximisedWindowComesBackSoAndStillKnowsItsPlace) {
  WriteFile("EORLENTA.INI", "[FormInfo]\nCI_Form1=\"[tForm=100;200;700;500;X];\"\n");
  Start();
  WaitForFrame("0,0 1600x1050");
  Shell("xdotool mousemove 800 8 click --repeat 2 --delay 50 1");  // on the title bar
  // The stored 200 counts from the bottom of the screen to the frame's lower edge: 1050 - 200 -
  // 500 = 350 from the top.
  WaitForFrame("100,350 700x500");
}

class JourneyOnALaptop : public Journey {
 protected:
  JourneyOnALaptop() : Journey("1366x768") {}
};

TEST_F(JourneyOnALaptop, TheWindowFitsTheScreen) {
  Start();
  // As wide as on the larger screen, flush with the right edge at 411 + 955 = 1366, and cut from
  // 830 to the screen's height of 768.
  WaitForFrame("411,0 955x768");
  Close();
}

class JourneyWithALateFrame : public Journey {
 protected:
  JourneyWithALateFrame() : Journey("1600x1050", TManager::None) {}
};

TEST_F(JourneyWithALateFrame, TheFrameStillGetsItsPlaceAndSize) {
  // `Start` would not do: `getactivewindow` depends on a window manager, and none runs yet.
  program.emplace(std::vector<std::string>{desktop.program});
  WaitUntil("the window without a frame", [&] {
    window = Shell("xdotool search --onlyvisible --name '^EOrlenta$'");
    return !window.empty() && Client("Height") == 830;
  });
  desktop.StartManager(TManager::Openbox);
  WaitForFrame("571,83 955x830");
}

class JourneyInATile : public Journey {
 protected:
  JourneyInATile() : Journey("1600x1050", TManager::I3) {}
};

TEST_F(JourneyInATile, TheControlsFillTheTile) {
  Start();
  ASSERT_GT(Client("Width"), 1500);
  // `Click` subtracts this y from the height again, which leaves 30 from the top.
  Choose({open_button.x, Client("Height") - 30}, "Open a file", "driver.sys");
  Click({Client("Width") - 60, export_button.y - 5});  // the far end of the last entry field
  Press("shift+Tab Return");
  WaitFor("Save file as");
  Press("Escape");
  Click(exit_button);
  EXPECT_EQ(program->ExitCode(), 0);
}

TEST(NoDisplay, IsToldOnStandardErrorWithExitCode1) {
  // The order of the redirections matters: standard error goes into the captured output first, and
  // only then is standard output dropped.
  EXPECT_THAT(Shell("{ env -u DISPLAY QT_QPA_PLATFORM=xcb '" PROGRAM_FILE
                    "' 2>&1 >/dev/null; echo \"exit code $?\"; }"),
              testing::AllOf(HasSubstr("cannot open a display"), testing::EndsWith("exit code 1")));
}

}  // namespace
