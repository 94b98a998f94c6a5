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
        // Nothing to run: say why, on stderr and, once the window system
        // is up, in a box.
        Application->ShowException(e);
        // The toolkit goes now, as after Run: at exit, statics that the box
        // created would already be gone beneath it.
        Application->Finalize();
        return 1;
    }
    return 0;
}
