// No text is cut off, whatever sans face the system has for the form's
// "MS Sans Serif": every label shows all the ink its text has. Run once with
// the desktop's fonts and once per fontconfig setup that offers a single
// family (RUDENESS_EXPECT_FAMILY names the face that must be chosen).
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "EveryText.h"
#include "ScreenPicture.h"

using namespace platform;
using namespace testing_support;

namespace {

// The label's text drawn by itself with nothing to stop it: on a canvas
// wider and taller than any box, wrapped at the width of the box's text
// (less the room of a focus mark).
QImage Unbounded(const QLabel& label, QColor ground) {
    const int margin = 200;
    QImage canvas(label.width() + 2 * margin, 2000, QImage::Format_RGB32);
    canvas.fill(ground);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::Active, QPalette::WindowText));
    const Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(QRect(margin, margin, label.contentsRect().width(), canvas.height() - 2 * margin),
                     int(horizontal | Qt::AlignTop) | (label.wordWrap() ? Qt::TextWordWrap : 0), label.text());
    return canvas;
}

// All the ink of the text is on screen (the pixels of its colour: a
// heading's shadow is not counted), and a centred text touches neither side
// of its box (a line too wide is cut at both).
void ExpectWhole(const TLabel& control) {
    SCOPED_TRACE(control.Name() + ": " + cp1251::ToUtf8(control.Caption()));
    auto* label = qobject_cast<QLabel*>(WidgetOf(control));
    ASSERT_TRUE(label);
    const QImage shown = Shoot(control);
    ASSERT_FALSE(shown.isNull());
    const QColor ground = label->palette().color(QPalette::Active, QPalette::Window);
    const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
    const int onScreen = CountNear(shown, text, 40);
    const int whole = CountNear(Unbounded(*label, ground), text, 40);
    std::printf("%-12s %-18s %2d px: %5d of %5d text pixels shown\n", control.Name().c_str(),
                qPrintable(QFontInfo(label->font()).family()), label->font().pixelSize(), onScreen, whole);
    EXPECT_GE(onScreen, whole * 995 / 1000) << "text pixels shown " << onScreen << " of " << whole;
    if (label->alignment() & Qt::AlignHCenter) {
        const int edge = CountNear(shown, text, 60, QRect(0, 0, 1, shown.height())) +
                         CountNear(shown, text, 60, QRect(shown.width() - 1, 0, 1, shown.height()));
        EXPECT_EQ(edge, 0) << "centred text touches the box's side";
    }
    if (const char* family = std::getenv("RUDENESS_EXPECT_FAMILY")) {
        // Qt names the foundry too where two have the family: "Nimbus Sans [UKWN]".
        EXPECT_EQ(QFontInfo(label->font()).family().section(QStringLiteral(" ["), 0, 0).toStdString(), family);
    }
}

using TextFit = WindowFixture;

TEST_F(TextFit, EveryTextShowsWhole) { ForEveryText(*this, ExpectWhole); }

TEST_F(TextFit, LongAnswerShowsWhole) { ForLongAnswer(*this, ExpectWhole); }

// Texts of one role side by side share one size: where one answer of a
// question must be drawn smaller, the other two are drawn at its size.
TEST_F(TextFit, AnswersOfAQuestionShareOneSize) {
    ExpectAnswersAtOneSize(*this, [](const TLabel& l) {
        Shoot(l);  // drawn, so its size is chosen
        return WidgetOf(l)->font().pixelSize();
    });
}

}  // namespace
