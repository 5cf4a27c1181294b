#include "runtime/program.h"
#include "toolkit/application/application.h"
#include "toolkit/base/display.h"
#include "toolkit/boxes/reports.h"
#include "ui/form1_resource.h"
#include "ui/unit1.h"

int main(int argc, char** argv) {
  try {
    RegisterFormResource(form1_resource);
    OpenDisplay();
    InitializeUnit1();

    TApplication& application =
        TApplication::Create(TCommandLine::OfThisProcess({argv, argv + argc}));
    application.ApplicationName = "Read_Orlenta";
    application.CreateForm(Form1);
    const int exit_code = application.Run();

    TApplication::Destroy();
    StopProgram(exit_code);
  } catch (const std::exception& exception) {
    ShowUnhandledException(exception);
  }
}
