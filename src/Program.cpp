// The program's entry: the application, its title, the main window, the loop.
#include "fMain.h"

using namespace platform;

int main() {
    try {
        Application->Initialize();
        Application->SetTitle("Тест"_cp1251);
        Application->CreateForm(fmMain);
        Application->Run();
    } catch (const std::exception& e) {
        // Nothing to run: say why (in a box once the window system is up).
        Application->ShowException(e);
        return 1;
    }
    return 0;
}
