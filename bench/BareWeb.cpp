// The floor for the web page: the least a compiled program loaded by the
// page can do. It puts a "Старт" button in the page's window region, and
// on a click one answer to choose; no layer, form, resources or texts. Run
// in the page's own index.html, it shows what loading, compiling and
// starting any module costs there before the program does anything.
// Built a second time with BARE_WEB_SIZED, it also carries the whole
// program, never run: what a module of the program's size costs.
#include <emscripten/emscripten.h>

#ifdef BARE_WEB_SIZED
#include "fMain.h"
#endif

extern "C" EMSCRIPTEN_KEEPALIVE void bare_web_clicked() {
    EM_ASM({
        var answer = document.createElement('input');
        answer.type = 'radio';
        answer.name = 'answer';
        document.getElementById('desktop').appendChild(answer);
    });
}

int main() {
    EM_ASM({
        var start = document.createElement('button');
        start.type = 'button';
        start.textContent = '\u0421\u0442\u0430\u0440\u0442';
        start.addEventListener('click', function() { Module['_bare_web_clicked'](); });
        document.getElementById('desktop').appendChild(start);
    });
#ifdef BARE_WEB_SIZED
    // Never true, but the linker cannot know it.
    if (emscripten_get_now() < 0) {
        platform::Application->CreateForm(fmMain);
        platform::Application->Run();
    }
#endif
    // The page goes on after main, as the program's loop does.
    emscripten_exit_with_live_runtime();
}
