#include "application.h"

#include "kept_practice.h"
#include "opening_size.h"
#include "svg_images.h"
#include "telvora_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace telvora::ui {

namespace {

/// The window's frame: as the platform tells it once the window exists,
/// else a title bar, which most desktops put above a window.
QMargins frameOf(QWidget& window)
{
    window.winId();
    const QMargins told = window.windowHandle()->frameMargins();
    if (!told.isNull())
        return told;
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

/// Does `work` once `window` is whole: at once if it is already.
template<typename Work> void onceWhole(TelvoraWindow& window, Work work)
{
    if (window.isWhole())
        work();
    else
        QObject::connect(&window, &TelvoraWindow::madeWhole, qApp, work, Qt::SingleShotConnection);
}

QLocale dutch()
{
    return {QLocale::Dutch, QLocale::Netherlands};
}

} // namespace

void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Telvora Scoresystemen B.V."));
    QCoreApplication::setOrganizationDomain(QStringLiteral("telvora.example"));
    QCoreApplication::setApplicationName(QStringLiteral(TELVORA_PRODUCT_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELVORA_VERSION));
    // No display name: Qt would append it to the window's caption.
    // The desktop entry's id, which Wayland desktops take as the window's app
    // id to show the entry's name and icon for it. On X11 the entry names the
    // window's class instead (StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(TELVORA_APP_ID));
    QLocale::setDefault(dutch());
}

void giveIconOnceWhole(TelvoraWindow& window)
{
    onceWhole(window, [] { QApplication::setWindowIcon(applicationIcon()); });
}

void speakDutchOnceWhole(TelvoraWindow& window)
{
    onceWhole(window, [] {
        // Once for the program, however many windows it opens.
        static const bool loaded = loadDutchQtTexts();
        static_cast<void>(loaded);
    });
}

bool loadDutchQtTexts(const QString& folder)
{
    QLocale::setDefault(dutch());
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(dutch(), QStringLiteral("qtbase"), QStringLiteral("_"), from)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QIcon applicationIcon()
{
    // Rendered from the drawing at every common size; a title bar at a high
    // device pixel ratio picks the larger ones, so the heart stays sharp.
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(svgImage(QStringLiteral(":/heart.svg"), QSize(side, side), 1.0)));
    return icon;
}

void openAsProgram(TelvoraWindow& window, const QStringList& arguments)
{
    speakDutchOnceWhole(window);
    giveIconOnceWhole(window);
    // The kept values from one reading of the settings.
    const QSettings settings;
    window.open(practiceSeries(arguments), keptPracticeShelf(settings), keptPractising(settings));
    showAsLastClosed(window, keptWindowSize(settings));
}

std::optional<std::string> practiceSeries(const QStringList& arguments)
{
    const QString option = QStringLiteral("--oefenen");
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments.at(at);
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1).toStdString();
        if (argument != option)
            continue;
        const bool named = at + 1 < arguments.size() && !arguments.at(at + 1).startsWith(QLatin1Char('-'));
        return named ? arguments.at(at + 1).toStdString() : std::string();
    }
    return std::nullopt;
}

void showCentred(QWidget& window, const std::optional<KeptWindowSize>& kept)
{
    const QRect available = window.screen()->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = openingSize(available.size(), room, kept ? std::optional(kept->size) : std::nullopt);
    // Placed first, so that a maximised window goes back to this.
    const QRect framed
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), available);
    window.setGeometry(framed.marginsRemoved(frame));
    if (kept && kept->maximised)
        window.showMaximized();
    else
        window.show();
}

} // namespace telvora::ui
