// The application's Qt side: QApplication, the message loop with its idle
// processing, message boxes, the icon, and the end of the desktop session.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QStyleHints>
#include <cstdio>
#include <cstdlib>

#include "QtControlPeer.h"
#include "QtDisplay.h"
#include "QtText.h"
#include "platform/Consts.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Icons.h"

namespace platform {

namespace qt {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int argcStore = 1;
char programName[] = "rudeness-test";
char* argvStore[] = {programName, nullptr};

class TQtApplication final : public TApplicationPeer {
public:
    explicit TQtApplication(TApplication& application) : FApplication(application) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if ((platform.isEmpty() || platform.startsWith("xcb")) && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            throw Exception(qEnvironmentVariableIsSet("DISPLAY")
                                ? "rudeness-test: cannot open a window: no display (DISPLAY is empty)"
                                : "rudeness-test: cannot open a window: no display (DISPLAY is not set)");
        WatchTheStart();
        // The program takes no command line: Qt sees only the program name.
        FQApp = std::make_unique<QApplication>(argcStore, argvStore);
        ReleaseTheStart();
        EndWhenTheDisplayGoes();

        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setDesktopFileName(QStringLiteral("rudeness-test"));
        InstallAccessibleFactory();
        WatchFocus();
        // The forms name the classic Windows font; take a metric-compatible
        // sans with Cyrillic glyphs where it is not installed.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                                    QStringLiteral("DejaVu Sans")});
        LoadIcon();

        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [this] { FApplication.Idle(); });
        QObject::connect(FQApp.get(), &QGuiApplication::commitDataRequest, [this](QSessionManager& manager) {
            if (!manager.allowsInteraction()) return;
            const bool agreed = FApplication.QueryEndSession();
            manager.release();
            if (!agreed) manager.cancel();
        });
    }

    ~TQtApplication() override { FQApp.reset(); }

    void Run() override {
        FRunning = true;
        QApplication::exec();
        FRunning = false;
    }
    // Only a running loop is ended: outside one, exit() would make every
    // later local loop (a message box's) return at once.
    void Quit() override {
        if (FRunning) QCoreApplication::exit(0);
    }
    void SetTitle(std::string_view) override {
        // The window manager shows the main window's own title on the
        // taskbar; the application title serves for message boxes.
    }

    int MessageBox(std::string_view text, std::string_view caption, int flags) override {
        // The window is the box's parent, for placement and modality, and
        // the one owner: should the window go while the box is open, the
        // guard sees it, and nothing is deleted twice.
        const bool yesNo = (flags & 0x0F) == MB_YESNO;
        // The buttons speak the program's language, not the desktop's: their
        // words are the program's own resource strings, so no translation
        // of Qt's is needed. Loaded first: a missing one shows no box.
        const QString firstText = ToQString(LoadResString(yesNo ? &SMsgDlgYes : &SMsgDlgOK));
        const QString noText = yesNo ? ToQString(LoadResString(&SMsgDlgNo)) : QString();
        QPointer<QMessageBox> box = new QMessageBox(Icon(flags), ToQString(caption), ToQString(text),
                                                    QMessageBox::NoButton, QApplication::activeWindow());
        if (yesNo) {
            box->addButton(QMessageBox::Yes)->setText(firstText);
            box->addButton(QMessageBox::No)->setText(noText);
            box->setDefaultButton(QMessageBox::Yes);
        } else {
            box->addButton(QMessageBox::Ok)->setText(firstText);
        }
        box->setWindowModality(Qt::ApplicationModal);
        WatchBoxLetters(*box);
        const int pressed = box->exec();
        delete box.data();
        if (!yesNo) return IDOK;
        return pressed == QMessageBox::Yes ? IDYES : IDNO;
    }

    int ScreenPixelsPerInch() override {
        // Qt scales by the screen's density itself: the layer works in
        // pixels of 96 dots per inch.
        return 96;
    }

    int DoubleClickTime() override { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

private:
    static QMessageBox::Icon Icon(int flags) {
        switch (flags & 0xF0) {
            case MB_ICONERROR: return QMessageBox::Critical;
            case MB_ICONQUESTION: return QMessageBox::Question;
            default: return QMessageBox::NoIcon;
        }
    }

    void LoadIcon() {
        TResourceBytes group;
        if (!FApplication.IconGroup(group)) return;
        QIcon icon;
        for (const TIconImage& image : LoadIconGroup(group)) {
            QImage q(image.Width, image.Height, QImage::Format_ARGB32);
            for (int y = 0; y < image.Height; ++y)
                for (int x = 0; x < image.Width; ++x)
                    q.setPixel(x, y, image.Pixels[std::size_t(y * image.Width + x)]);
            icon.addPixmap(QPixmap::fromImage(q));
        }
        QApplication::setWindowIcon(icon);
    }

    TApplication& FApplication;
    std::unique_ptr<QApplication> FQApp;
    bool FRunning = false;
};

}  // namespace
}  // namespace qt

std::unique_ptr<TApplicationPeer> backend::CreateApplicationPeer(TApplication& application) {
    return std::make_unique<qt::TQtApplication>(application);
}

}  // namespace platform
