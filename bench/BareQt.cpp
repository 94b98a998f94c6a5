// The baseline: a bare Qt program that builds the test's window in code,
// the same widgets at the same places with the same fonts and texts, and
// nothing else: no form reader, no resources, no platform layer.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace {

// Builds one fixed-size window whose three page widgets lie on the same rectangle of a container;
// Label fills them with text, and the first page alone is shown. No code here turns the pages: the
// button closes the window, which ends the event loop. Each widget made with new gets a parent, so
// the window on main's stack deletes the whole tree when main returns.
QLabel* Label(QWidget* parent, QRect r, const QString& text, int px, bool bold, Qt::Alignment a, bool wrap) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    QFont f(QStringLiteral("MS Sans Serif"));
    // Pixels rather than points, so the text keeps its proportion to the fixed pixel rectangles at
    // a different dots-per-inch setting.
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(a);
    l->setWordWrap(wrap);
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Тест"));
    window.setFixedSize(472, 314);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);

    auto* notebook = new QWidget(&window);
    notebook->setGeometry(8, 8, 453, 265);
    QWidget* pages[3];
    for (QWidget*& page : pages) {
        page = new QWidget(notebook);
        page->setGeometry(0, 0, 453, 265);
        // An explicit hide survives the parent's show(); without it window.show() would reveal all
        // three pages on top of each other.
        page->hide();
    }
    const QString title = QStringLiteral("Как вы отвечаете на хамство?");
    const QString intro = QStringLiteral(
        "Жизнь нередко вынуждает нас пробивать себе дорогу локтями. С хамством мы сталкиваемся на каждом шагу: "
        "в магазине и в транспорте, в очереди к врачу, на работе и даже в собственном подъезде. Одни молча "
        "сносят обиды, а потом долго корят себя за слабость и нерешительность. Другие отвечают ударом на удар и "
        "сами не замечают, как становятся такими же грубиянами. Где же золотая середина? Как не дать себя в "
        "обиду и при этом никого не обидеть понапрасну? Как сохранить достоинство, не потеряв человеческого "
        "лица? Найти ответ на эти вопросы и лучше узнать себя вам поможет этот небольшой тест.");
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    Label(pages[0], {10, 10, 435, 30}, title, 24, true, centre, false);
    // The same title 2 px up and left of the previous one; the later sibling is stacked above,
    // giving a doubled text.
    Label(pages[0], {8, 8, 435, 30}, title, 24, true, centre, false);
    Label(pages[0], {8, 48, 437, 209}, intro, 13, false, centre, true);
    Label(pages[1], {8, 8, 437, 64}, {}, 13, true, Qt::AlignHCenter | Qt::AlignTop, true);
    // Rows are 56 px apart: tops at 88, 144 and 200, so the last label ends at 248, within the
    // page's 265.
    for (int i = 0; i < 3; ++i) {
        Label(pages[1], {36, 88 + 56 * i, 401, 48}, {}, 13, false, Qt::AlignLeft | Qt::AlignTop, true);
        (new QRadioButton(pages[1]))->setGeometry(16, 88 + 56 * i, 20, 20);
    }
    Label(pages[2], {10, 10, 435, 30}, {}, 24, true, centre, false);
    Label(pages[2], {8, 8, 435, 30}, {}, 24, true, centre, false);
    Label(pages[2], {8, 48, 437, 209}, {}, 13, false, centre, true);
    pages[0]->show();

    auto* button = new QPushButton(QStringLiteral("&Старт"), &window);
    button->setGeometry(389, 281, 75, 25);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);

    // With no screen the position is left to the platform; otherwise half of 472 x 314, that is
    // (236, 157), is taken from the centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(236, 157));
    window.show();
    return QApplication::exec();
}
