// Random event sequences, sensible and not, through the real window; after
// every step the window must show what the reference model says. A failing
// sequence is shrunk to a shortest one that still fails and printed with
// its seed.
//
//   RUDENESS_MODEL_SEED   first seed (default fixed, so CI is reproducible)
//   RUDENESS_MODEL_RUNS   number of sequences, one seed each
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include "FlowModel.h"
#include "Pass.h"
#include "ResourceStrings.h"
#include "ScoreProbe.h"
#include "platform/Cp1251.h"

using namespace platform;
using namespace testing_support;

namespace {

using TSequence = std::vector<TStep>;

// An unset or empty variable gives the fallback. Base 0 lets the value be written in hex as well,
// so 0x10 is 16; text that starts with no number gives 0.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

// Mostly steps that move the test on, so that sequences reach the result;
// now and then a close request or, where there is a desktop session, a
// session end.
TSequence Generate(std::uint64_t seed, bool sessionEnds) {
    // The engine's output is fixed by the standard, but the distributions below are not: one seed
    // gives one sequence per standard library. The order of the draws counts too, the length first
    // and then the steps.
    std::mt19937_64 random(seed);
    struct TWeight {
        TStep Step;
        int Weight;
    };
    static const TWeight weights[] = {
        {TStep::Choose1, 10},  {TStep::Choose2, 10},   {TStep::Choose3, 10},      {TStep::Click, 14},
        {TStep::Enter, 14},    {TStep::AltStart, 2},   {TStep::AltAnswer, 3},     {TStep::AltExit, 1},
        {TStep::CloseYes, 1},  {TStep::CloseNo, 2},    {TStep::EndSessionYes, 1}, {TStep::EndSessionNo, 1},
        {TStep::Idle, 3},
    };
    std::vector<int> w;
    for (const TWeight& x : weights) {
        const bool ending = x.Step == TStep::EndSessionYes || x.Step == TStep::EndSessionNo;
        // A step that cannot be sent gets weight 0 and keeps its place, because pick returns an
        // index into weights. The weights add up to 72, or to 70 without a session end, so the
        // same seed may give different steps on the two kinds of backend.
        w.push_back(ending && !sessionEnds ? 0 : x.Weight);
    }
    std::discrete_distribution<int> pick(w.begin(), w.end());
    // Reaching the result takes at least 13 steps: one to start, then a choice and a command for
    // each of six questions. Shorter sequences test only the way there.
    const auto length = std::uniform_int_distribution<int>(1, 60)(random);
    TSequence steps;
    for (int i = 0; i < length; ++i) steps.push_back(weights[pick(random)].Step);
    return steps;
}

std::string Describe(const TSequence& steps) {
    std::ostringstream s;
    for (std::size_t i = 0; i < steps.size(); ++i) s << (i ? ", " : "") << Name(steps[i]);
    return s.str();
}

// Qt shows CR LF as LF; the other backends as it stands.
bool SameText(const std::string& shown, std::string_view expected) {
    if (shown == expected) return true;
    std::string lf(expected);
    // Each pass drops the CR of the first CR LF left, so "a\r\nb" becomes "a\nb"; a CR with no LF
    // after it stays and must match.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    return shown == lf;
}

// A window per sequence, not per test.
class RandomFlow : public WindowFixture {
protected:
    // Makes the driver alone and does not call the fixture's own SetUp: Run creates and deletes
    // the form for each sequence.
    void SetUp() override { driver = CreateDriver(); }
    void TearDown() override { driver.reset(); }

    // Runs the sequence on a fresh window; the first difference from the
    // model, or nothing.
    std::optional<std::string> Run(const TSequence& steps) {
        Application->Initialize();
        // Every box is the model's to judge, after each step: one the model
        // does not expect is answered No and counted against it.
        driver->AnswerMessageBoxes(IDNO);
        Application->CreateForm(fmMain);
        fmMain->Show();
        driver->ProcessEvents();
        TFlowModel model;
        std::optional<std::string> failure;
        try {
            // Also proves that nothing is left of the sequence before: even after one that closed
            // the window, Terminated must be false again, the score 0 and no button checked.
            failure = Compare(model, {}, "at the start");
            for (std::size_t i = 0; i < steps.size() && !failure; ++i) {
                // The model moves first and never looks at the window, so its answer cannot be
                // coloured by what the window did.
                const TFlowModel::TEffect expected = model.Apply(steps[i]);
                const bool agreed = Send(steps[i]);
                failure = Compare(model, expected, "after step " + std::to_string(i + 1) + " (" + Name(steps[i]) + ")");
                if (!failure && agreed != expected.Agreed)
                    failure = "after step " + std::to_string(i + 1) + ": the session end was " +
                              (agreed ? "agreed" : "refused");
            }
        } catch (const std::exception& e) {
            // An exception counts as a difference like any other, so its sequence is shrunk too;
            // RankFor throwing on a total it does not list ends up here.
            failure = std::string("exception: ") + e.what();
        }
        delete fmMain;
        fmMain = nullptr;
        // Boxes may remain when an exception came between Send and Compare. Left here, they would
        // count against the next sequence, whose check at the start expects none.
        driver->TakeBoxesSeen();
        driver->ProcessEvents();
        return failure;
    }

    // Sends the step; returns whether a session end was agreed to.
    bool Send(TStep step) {
        TfmMain& w = *fmMain;
        // Steps go out whether or not the page offers them: Choose2 on the start page, say, is
        // sent although the model ignores it, and Compare then finds any effect it had.
        switch (step) {
            case TStep::Choose1: driver->Click(*w.rbAnswer1); break;
            case TStep::Choose2: driver->Click(*w.rbAnswer2); break;
            case TStep::Choose3: driver->Click(*w.rbAnswer3); break;
            case TStep::Click: driver->Click(*w.bnClick); break;
            case TStep::Enter: driver->Press(TKey::Enter); break;
            case TStep::AltStart: driver->PressAlt(LetterOf(SStartCaption)); break;
            case TStep::AltAnswer: driver->PressAlt(LetterOf(SAnswerCaption)); break;
            case TStep::AltExit: driver->PressAlt(LetterOf(SExitCaption)); break;
            case TStep::CloseYes:
            case TStep::CloseNo:
                // The answer has to be in place before the request, since the box opens and is
                // answered while the request runs.
                driver->AnswerMessageBoxes(step == TStep::CloseYes ? IDYES : IDNO);
                driver->RequestClose(w);
                break;
            case TStep::EndSessionYes:
            case TStep::EndSessionNo:
                // Only a running program is asked; once the window has
                // closed, the program has ended.
                if (!Application->Terminated()) {
                    driver->AnswerMessageBoxes(step == TStep::EndSessionYes ? IDYES : IDNO);
                    return driver->RequestEndSession();
                }
                break;
            case TStep::Idle: driver->ProcessEvents(); break;
        }
        // Matches the default of TEffect::Agreed, so that steps other than a session end, and a
        // session end after the program has ended, never differ in this.
        return true;
    }

    static char LetterOf(const TResStringRec& caption) {
        const AnsiString text = LoadResString(&caption);
        // In a caption such as "В&ыход" the ampersand is at 1 and the letter at 2. The text is in
        // code page 1251, one byte a letter, so a char holds it.
        return text.at(text.find('&') + 1);
    }

    std::optional<std::string> Compare(const TFlowModel& m, const TFlowModel::TEffect& effect, const std::string& when) {
        TfmMain& w = *fmMain;
        std::ostringstream diff;
        // Notes a difference and goes on, so one report lists everything that is wrong after the
        // step.
        const auto check = [&](bool ok, const std::string& what) {
            if (!ok) diff << "\n    " << what;
        };
        // Taking the boxes empties the driver's record, so each comparison judges only those its
        // own step opened.
        const std::vector<TBoxSeen> boxes = driver->TakeBoxesSeen();
        std::string texts;
        for (const TBoxSeen& box : boxes) texts += " \"" + cp1251::ToUtf8(box.Text) + "\"";
        check(boxes.size() == std::size_t(effect.Boxes),
              "boxes shown: " + std::to_string(boxes.size()) + texts + ", model " + std::to_string(effect.Boxes));
        check(driver->NativeVisible(w) == m.Open, std::string("window ") + (m.Open ? "hidden" : "still showing"));
        check(Application->Terminated() == !m.Open, "the application's end does not match the window");
        check(w.nbMain->PageIndex() == m.Page,
              "page " + std::to_string(w.nbMain->PageIndex()) + ", model " + std::to_string(m.Page));
        // Once the window has closed, its controls are not on screen whatever the page; the page
        // index, texts and choice must still be as the last step left them.
        if (m.Open) {
            check(driver->NativeVisible(*w.laText) == (m.Page == 0), "start page visibility");
            check(driver->NativeVisible(*w.laQuestion) == (m.Page == 1), "question page visibility");
            check(driver->NativeVisible(*w.laRankText) == (m.Page == 2), "result page visibility");
        }

        // Depends on Started, not on the page: on the result page the model still holds question 6
        // and the slot chosen there, and the hidden controls must too. Before the start all these
        // texts are empty.
        const TQuestion* q = m.Started ? &Questions[m.Question] : nullptr;
        check(SameText(driver->NativeText(*w.laQuestion), q ? q->Text : ""),
              "question text, model question " + std::to_string(m.Question + 1));
        TLabel* const answers[] = {w.laAnswer1, w.laAnswer2, w.laAnswer3};
        TRadioButton* const radios[] = {w.rbAnswer1, w.rbAnswer2, w.rbAnswer3};
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string n = std::to_string(slot);
            check(SameText(driver->NativeText(*answers[slot - 1]), q ? q->Answers[slot].Text : ""),
                  "answer text " + n);
            check(driver->NativeChecked(*radios[slot - 1]) == (m.Selected == slot),
                  "radio button " + n + (m.Selected == slot ? " not checked" : " checked"));
        }

        const std::string_view rank = m.Rank ? Ranks[m.Rank].Name : "";
        check(driver->NativeText(*w.laFrontRank) == rank, "front rank heading, model rank " + std::to_string(m.Rank));
        check(driver->NativeText(*w.laBackRank) == rank, "back rank heading, model rank " + std::to_string(m.Rank));
        check(w.laRankText->Caption() == (m.Rank ? Description(m.Rank) : ""), "rank description");

        // Indexed by the model's page, so the order must stay start, question, result.
        const TResStringRec* captions[] = {&SStartCaption, &SAnswerCaption, &SExitCaption};
        check(driver->NativeText(*w.bnClick) == LoadResString(captions[m.Page]),
              "command caption " + driver->NativeText(*w.bnClick));
        check(driver->NativeEnabled(*w.bnClick) == m.CommandEnabled(),
              std::string("command ") + (m.CommandEnabled() ? "unavailable" : "available"));
        // Finds a wrong sum at the step that made it. The rank alone could hide it: totals of 0, 5
        // and 10 all give rank 1.
        check(ScoreOf(w) == m.Score,
              "score " + std::to_string(ScoreOf(w)) + ", model " + std::to_string(m.Score));

        if (diff.str().empty()) return std::nullopt;
        return when + ":" + diff.str();
    }

    // Removes ever smaller chunks while the sequence still fails.
    TSequence Shrink(TSequence steps, std::string& failure) {
        int replays = 0;
        // Say 8 steps fail only through the third and the sixth. Chunks of 4 remove nothing;
        // chunks of 2 drop the first two and the last two; single steps then drop the two between,
        // leaving just the pair. Each try builds a window, hence the limit of 400. A single step
        // still gets a chunk of 1, which tries the empty sequence.
        for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1 && replays < 400;) {
            bool shrunk = false;
            for (std::size_t at = 0; at + chunk <= steps.size() && replays < 400;) {
                TSequence shorter = steps;
                shorter.erase(shorter.begin() + long(at), shorter.begin() + long(at + chunk));
                ++replays;
                if (auto f = Run(shorter)) {
                    // Any failure will do, not just the first one seen. The message is replaced
                    // along with the steps, so the step number it names fits the sequence printed.
                    // The position stays, as the next chunk has moved into it.
                    steps = std::move(shorter);
                    failure = *f;
                    shrunk = true;
                } else {
                    at += chunk;
                }
            }
            if (!shrunk) {
                // A whole pass at size 1 without success means that no single step can be left
                // out.
                if (chunk == 1) break;
                chunk /= 2;
            }
        }
        return steps;
    }
};

TEST_F(RandomFlow, WindowFollowsTheModel) {
    const std::uint64_t first = EnvNumber("RUDENESS_MODEL_SEED", 20240501);
    const std::uint64_t runs = EnvNumber("RUDENESS_MODEL_RUNS", 60);
    std::size_t steps = 0, results = 0;
    for (std::uint64_t seed = first; seed < first + runs; ++seed) {
        const TSequence sequence = Generate(seed, driver->HasSessionEnd());
        steps += sequence.size();
        auto failure = Run(sequence);
        if (!failure) {
            // The window agreed with the model throughout, so replaying the model alone tells
            // whether the result was reached. Rank is set by the last answer and survives closing.
            TFlowModel m;
            for (TStep s : sequence) m.Apply(s);
            results += m.Rank != 0;
            continue;
        }
        const TSequence shortest = Shrink(sequence, *failure);
        // Ends the test at the first failing seed; later seeds are not run.
        FAIL() << "seed " << seed << " (RUDENESS_MODEL_SEED=" << seed << " RUDENESS_MODEL_RUNS=1 reproduces it)\n"
               << "  " << sequence.size() << " steps, shrunk to " << shortest.size() << ": " << Describe(shortest)
               << "\n  " << *failure;
    }
    std::printf("%llu sequences from seed %llu, %zu steps, %zu reached the result\n",
                static_cast<unsigned long long>(runs), static_cast<unsigned long long>(first), steps, results);
}

}  // namespace
