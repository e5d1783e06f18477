// Process entry: choose the application signature, create the application
// object (which starts the interpreter thread), wait for it to finish, and
// return the program's exit code as the process status.
#include "driver/driver.h"
#include "gui/bridge/QorInterface.h"

int main(int argc, char **argv) {
    const char *signature = readSignature(argc, argv);
    auto *app = new QorInterface(argc, argv, signature);
    app->Run();
    int code = app->GetErrorCode();
    delete app;
    return code;
}
