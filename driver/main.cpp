// Process entry: choose the application signature, create the application
// object and run the interpreter, which ends the process with the program's
// exit code.
#include "driver/driver.h"
#include "gui/QorInterface.h"

int main(int argc, char **argv) {
    const char *signature = readSignature(argc, argv);
    auto *app = new QorInterface(argc, argv, signature);
    app->Run();  // does not come back: the run ends through end_it
    return app->GetErrorCode();
}
