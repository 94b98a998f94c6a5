// The cost of one step of the test in-process, on Qt's offscreen platform:
// answering a question (the next one is shown) and answering the last one
// (the result is shown). Argument 0 times the command alone, 1 also the
// event processing that follows it, repaint included.
#include <QGuiApplication>
#include <QStyleHints>
#include <benchmark/benchmark.h>

#include "fMain.h"

using namespace platform;

namespace {

void Settle() {
    QCoreApplication::processEvents();
    Application->Idle();
    QCoreApplication::processEvents();
}

void Open() {
    Application->Initialize();
    // The command ignores a click within the double-click time after a page
    // change; the steps here come faster than any user's.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    Application->CreateForm(fmMain);
    fmMain->Show();
    Settle();
    fmMain->bnClick->Click();  // the start page's command: the first question
    Settle();
}

void Close() {
    delete fmMain;
    fmMain = nullptr;
    QCoreApplication::processEvents();
}

// What a user's click on an answer and then on the button runs.
void Answer(bool withEvents) {
    fmMain->rbAnswer1->SetChecked(true);
    Application->Idle();
    fmMain->bnClick->Click();
    if (withEvents) Settle();
}

void BM_AnswerQuestion(benchmark::State& state) {
    const bool withEvents = state.range(0) != 0;
    Open();
    int answered = 0;
    for (auto _ : state) {
        if (answered == 5) {
            // The sixth answer would show the result: a fresh test.
            state.PauseTiming();
            Close();
            Open();
            answered = 0;
            state.ResumeTiming();
        }
        Answer(withEvents);
        ++answered;
    }
    Close();
}
// Fixed counts: every fifth answer, or every result, needs a fresh window
// (~10 ms, untimed), which would make the default time-based count slow.
BENCHMARK(BM_AnswerQuestion)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_ShowResult(benchmark::State& state) {
    const bool withEvents = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        Open();
        for (int i = 0; i < 5; ++i) Answer(true);
        state.ResumeTiming();
        Answer(withEvents);
        state.PauseTiming();
        const bool shown = fmMain->nbMain->PageIndex() == 2;
        Close();
        if (!shown) {
            state.SkipWithError("no result page");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowResult)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Finalize();
    return 0;
}
