#include <QApplication>
#include <QPushButton>

#include "support/window_test.h"

namespace {

using testing::HasSubstr;

class MainForm : public WindowTest {
 protected:
  // Left, bottom, width and height, from the lower left corner of the client area.
  static QRect Place(const TControl& control) {
    const QRect area = control.Widget().geometry();
    return {QPoint(area.x(), Form1->Widget().height() - area.y() - area.height()), area.size()};
  }

  void SaveInfo(const std::string& lines) { WriteFile(profile, "[FormInfo]\n" + lines); }
};

TEST_F(MainForm, StandsAsDescribedAtAFirstStart) {
  Start();
  EXPECT_EQ(Form1->Widget().frameGeometry(), QRect(571, 1080 - 137 - 830, 955, 830));
  const int line = Form1->Widget().fontMetrics().height() + 6;
  const std::pair<const TControl&, QRect> in_tab_order[] = {
      {Form1->Button1, {16, 752, 113, 30}},  {Form1->StringGrid1, {16, 143, 897, 593}},
      {Form1->Edit1, {144, 752, 769, line}}, {Form1->Button2, {16, 96, 113, 30}},
      {Form1->Edit2, {144, 96, 769, line}},  {Form1->Button3, {448, 0, 80, 30}},
      {Form1->Button4, {16, 48, 113, 30}},   {Form1->Edit3, {144, 48, 769, line}}};
  for (const auto& [control, place] : in_tab_order) {
    EXPECT_EQ(Place(control), place) << control.Name();
    EXPECT_TRUE(control.Widget().hasFocus()) << control.Name();
    Press(Qt::Key_Tab);
  }
  EXPECT_TRUE(Form1->Button1.Widget().hasFocus());
  for (const auto& [button, caption] : {std::pair{&Form1->Button1, "Open"},
                                        {&Form1->Button2, "Save"},
                                        {&Form1->Button3, "Exit"},
                                        {&Form1->Button4, "Save2TXT"}}) {
    EXPECT_EQ(dynamic_cast<QPushButton&>(button->Widget()).text(), caption);
  }

  Click(Form1->Edit1.Widget());
  Type(QString(300, 'x'));
  EXPECT_EQ(TextOf(Form1->Edit1).size(), 255);
}

TEST_F(MainForm, GridAndFieldsTakeUpAChangeOfSizeAndTheButtonsStayInView) {
  Start();
  QWidget& window = Form1->Widget();
  window.resize(window.size() + QSize(100, -200));
  EXPECT_EQ(Place(Form1->StringGrid1), QRect(16, 143, 997, 393));
  EXPECT_EQ(Place(Form1->Button1), QRect(16, 552, 113, 30));
  EXPECT_EQ(Place(Form1->Edit3).width(), 869);

  window.resize(1, 1);
  for (const TButton* button :
       {&Form1->Button1, &Form1->Button2, &Form1->Button3, &Form1->Button4}) {
    EXPECT_EQ(button->Widget().visibleRegion(), button->Widget().rect()) << button->Name();
  }
}

TEST_F(MainForm, ComesBackWhollyOnAScreenWhateverTheProfileSays) {
  const std::pair<const char*, const char*> cases[] = {
      {"10;20;700;500;N", "10;20;700;500;N"},
      {"10;20;700;500;X", "10;20;700;500;X"},
      {"1500;-300;700;500;N", "1220;0;700;500;N"},
      {"2000;400;955;830;N", "2000;312;955;768;N"},  // the lower screen, beside the primary one
      {"-5000;9000;700;500;N", "0;580;700;500;N"},
      {"0;0;30000;100;N", "0;0;1920;304;N"},
      {"99999999999;x;-700;0;Q", "571;137;955;830;N"},
      {"10;20", "10;20;955;830;N"}};
  for (const auto& [saved, shown] : cases) {
    SaveInfo(std::string("CI_Form1=\"[tForm=") + saved + "];\"");
    RunAndClose();
    EXPECT_THAT(ReadFile(profile), HasSubstr(std::string("[tForm=") + shown + "];")) << saved;
  }
}

TEST_F(MainForm, TakesFontsAndColoursFromTheProfileUnlessTheyAreDamaged) {
  SaveInfo(
      "CI_Form1\\Edit2=\"[tControl=DejaVu Serif;20;16711680;255];\"\n"
      "CI_Form1\\Edit3=\"[tControl=;9999;-5;black];\"\n"
      "CI_Form1\\Button1=[tControl=\n"
      "[Program]\nFont=No Such Font,11\n");
  RunAndClose({}, [](QWidget&) {
    const QWidget& changed = Form1->Edit2.Widget();
    EXPECT_EQ(changed.fontInfo().family(), "DejaVu Serif");
    EXPECT_EQ(Place(Form1->Edit2), QRect(144, 96, 769, changed.fontMetrics().height() + 6));
    EXPECT_EQ(changed.palette().base().color(), Qt::red);
    EXPECT_EQ(changed.palette().text().color(), Qt::blue);
    EXPECT_EQ(Form1->Edit3.Widget().font().pointSize(), 11);
    EXPECT_EQ(Form1->Edit3.Widget().palette(), Form1->Edit1.Widget().palette());
  });
  EXPECT_THAT(ReadFile(profile), HasSubstr("Edit2=\"[tControl=DejaVu Serif;20;16711680;255];\""));
}

TEST_F(MainForm, FollowsADarkThemeButKeepsTheCellsReadable) {
  RunAndClose();
  const QPalette usual = QApplication::palette();
  QApplication::setPalette(QPalette(QColor(40, 40, 40)));
  RunAndClose({}, [](QWidget& window) {
    EXPECT_EQ(window.palette().window().color(), QColor(40, 40, 40));
    ClickAt(Form1->StringGrid1.Widget(), {100, 35});
    EXPECT_EQ(Form1->StringGrid1.Widget().palette().text().color(), Qt::black);
    EXPECT_EQ(QApplication::focusWidget()->palette().text().color(), Qt::black);
    EXPECT_EQ(QApplication::focusWidget()->palette().base().color(), Qt::white);
  });
  QApplication::setPalette(usual);
}

}  // namespace
