// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/Modality.h"
#include "toolkit/Twips.h"

// Resources of a static library must be registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(toolkit);
}

namespace toolkit {

namespace {

// Qt describes a plain top-level widget as a filler, which a screen reader
// does not announce as a window: the start window and the board are windows.
// Dialogs and message boxes already have roles of their own.
QAccessibleInterface* ProgramRoles(const QString& className, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// The title bar's font and what stands beside the title, measured against
// openbox's default theme; other common themes take less.
constexpr int kTitlePoints = 8;
constexpr int kDecoration = 120;

// Watches a window for its first paint.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }
    ~FirstPaint() override {
        if (action_)
            action_();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            // Once this paint, the window's controls included, is done.
            QTimer::singleShot(0, QCoreApplication::instance(), std::exchange(action_, {}));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramRoles);
        return true;
    }();
    (void)installed;
}

namespace {

// The program's icon from its PNG files, each read only when its size is
// first asked for, and read as a PNG. A QIcon given the files itself asks
// every image format plugin whether it can read each one as it is added,
// which loads them all, and Qt SVG and libjpeg with them, at every start.
// Larger sizes are left to the installed scalable icon: a window's icon
// travels with the window to the window manager, and at 256 pixels it would
// be three quarters of it.
class AppIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int chosen = SizeFor(size);
        QPixmap& read = read_[chosen];
        if (read.isNull()) {
            InitResources();
            read.load(QStringLiteral(":/ponderix/ponderix-%1.png").arg(chosen), "PNG");
        }
        QPixmap shown = read.size().boundedTo(size) == read.size()
                            ? read
                            : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || shown.isNull())
            return shown;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int chosen = SizeFor(size);
        return QSize(chosen, chosen).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : kAppIconSizes)
            sizes.append(QSize(s, s));
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

  private:
    // The smallest size that is large enough, else the largest.
    static int SizeFor(const QSize& size) {
        for (int s : kAppIconSizes)
            if (s >= std::max(size.width(), size.height()))
                return s;
        return kAppIconSizes[std::size(kAppIconSizes) - 1];
    }

    std::map<int, QPixmap> read_;
};

}  // namespace

QIcon AppIcon() {
    static const QIcon icon(new AppIconEngine);
    return icon;
}

void SetupWindow(QWidget* window, const QString& caption, WindowStyle style) {
    InstallAccessibleRoles();
    Qt::WindowFlags flags = (style.dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (style.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setWindowIcon(AppIcon());
    GuardWindow(window);
}

void SetupFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                      int clientHeightTwips, WindowStyle style) {
    SetupWindow(window, caption, style);
    window->setFixedSize(TwipsSize(clientWidthTwips, clientHeightTwips));
}

int TitleBarWidth(const QString& title) {
    QFont font(QStringLiteral("Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kTitlePoints);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kDecoration;
}

int TitleBarWidthAtMost(const QString& title) {
    // No character of a bold sans-serif face is wider than one and a half
    // times its size: the widest of Windows-1252, the per mille sign, takes
    // 1.43 in DejaVu Sans Bold.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixels =
        std::ceil(kTitlePoints * (screen ? screen->logicalDotsPerInchY() : 96) / 72);
    return static_cast<int>(std::ceil(1.5 * pixels * static_cast<double>(title.size()))) +
           kDecoration;
}

void PlaceWindow(QWidget* window, Placement placement) {
    if (placement != Placement::Centred)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void OnceDrawn(QWidget* window, std::function<void()> action) {
    new FirstPaint(window, std::move(action));
}

QWidget* RaiseFrontWindow() {
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        // An owner comes back too, so that its box is not left over nothing.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        if (!shown)
            shown = w;
    }
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front)
        front = shown;
    if (!front)
        return nullptr;
    front->raise();
    front->activateWindow();
    return front;
}

void SetBusy(QWidget* window, bool busy) {
    if (window)
        window->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

bool IsBusy(const QWidget* window) {
    return window && window->cursor().shape() == Qt::WaitCursor;
}

BusyPointer::BusyPointer(QWidget* window) : window_(window) {
    SetBusy(window_, true);
}

BusyPointer::~BusyPointer() {
    SetBusy(window_, false);
}

}  // namespace toolkit
