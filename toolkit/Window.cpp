// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Modality.h"
#include "toolkit/Twips.h"

// Resources of a static library must be registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(toolkit);
}

namespace toolkit {

namespace {

// A text box as Qt describes it, but for its text attributes. Qt gives a
// box's text no attribute run at all (it starts and ends at the offset
// asked), and Orca, which reads a text box's line run by run, then leaves
// out the last character: a box with "A house" in it was read "A hous", one
// with "1" in it as empty. Here the whole text is one run.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleTextBox(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override {
        QString str = t == QAccessible::Value ? Edit()->displayText() : QString();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = Edit()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString newText = text;
        if (const QValidator* validator = Edit()->validator()) {
            int pos = 0;
            if (validator->validate(newText, pos) != QValidator::Acceptable)
                return;
        }
        Edit()->setText(newText);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        *startOffset = offset < count ? 0 : offset;
        *endOffset = offset < count ? count : offset;
        return QString();
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return QString();
        return Edit()->displayText().mid(startOffset, endOffset - startOffset);
    }
    // -2 is AT-SPI's "at the caret".
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType,
                                                          startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset,
                                                      endOffset);
    }
    int characterCount() const override { return int(Edit()->displayText().size()); }
    // Where the character stands as the text lies unscrolled (Qt's own
    // measure is private): a screen reader asks it only to show or follow.
    QRect characterRect(int offset) const override {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty())
            return QRect();
        const QFontMetrics metrics(Edit()->font());
        const QRect inside = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        const int x = inside.left() + metrics.horizontalAdvance(text(0, offset));
        const QRect r(x, inside.top(), metrics.horizontalAdvance(ch), metrics.height());
        return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        Edit()->setText(Edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

  private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(object()); }
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Qt describes a plain top-level widget as a filler, which a screen reader
// does not announce as a window: the start window and the board are windows.
// Dialogs and message boxes already have roles of their own.
QAccessibleInterface* ProgramRoles(const QString& className, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // (A spin box's own line edit is read through the spin box.)
    if (auto* edit = qobject_cast<QLineEdit*>(object);
        edit && className == QLatin1String("QLineEdit") &&
        edit->objectName() != QLatin1String("qt_spinbox_lineedit"))
        return new AccessibleTextBox(edit);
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

// Undoes a minimise of its window: see RefuseMinimise.
class MinimiseRefusal : public QObject {
  public:
    static constexpr const char* kName = "ponderixMinimiseRefusal";
    explicit MinimiseRefusal(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

  protected:
    // The window's handle exists once it is shown; a new one each time.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && window_->windowHandle() &&
            window_->windowHandle() != watched_) {
            watched_ = window_->windowHandle();
            connect(watched_, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (state == Qt::WindowMinimized && !pending_) {
                    pending_ = true;
                    QTimer::singleShot(0, this, [this] { Restore(); });
                }
            });
        }
        return false;
    }

  private:
    void Restore() {
        pending_ = false;
        QWindow* handle = window_->windowHandle();
        if (!handle || !window_->isVisible())
            return;
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        // A Wayland compositor keeps a minimised surface hidden until it
        // chooses to show it, and no request brings it back: the window gets
        // a new one, which it maps at once. An X window manager maps it again.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            handle->destroy();
            handle->create();
            handle->setVisible(true);
        }
        window_->raise();
        window_->activateWindow();
    }

    QWidget* window_;
    QPointer<QWindow> watched_;
    bool pending_ = false;
};

}  // namespace

void RefuseMinimise(QWidget* window) {
    if (!window->findChild<QObject*>(QLatin1String(MinimiseRefusal::kName),
                                     Qt::FindDirectChildrenOnly))
        new MinimiseRefusal(window);
}

namespace {

struct MutedControl {
    QPointer<QObject> control;
    Muted kind;
};

std::vector<MutedControl>& MutedControls() {
    static std::vector<MutedControl> muted;
    return muted;
}

QAccessible::UpdateHandler g_passOn = nullptr;

bool IsMuted(const QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    for (const MutedControl& m : MutedControls()) {
        if (!m.control || m.control != event->object())
            continue;
        if (m.kind == Muted::Value && type == QAccessible::ValueChanged)
            return true;
        if (m.kind == Muted::Name &&
            (type == QAccessible::NameChanged || type == QAccessible::TextUpdated ||
             type == QAccessible::TextInserted || type == QAccessible::TextRemoved))
            return true;
    }
    return false;
}

// The control the screen reader was last told has the focus.
QPointer<QObject> g_toldFocus;

// A text box's selection is told only once the screen reader has been told
// that the box has the focus. A selection made in a box before that (an
// input box's text, preselected as the box opens; a box to be typed over
// after a Try again; the whole text, which Qt selects as Tab enters a box,
// before it tells of the focus) would be read on its own first, then again
// with the box as it gets the focus, where the screen reader reads its text
// and "selected".
bool SelectedOutOfFocus(const QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    return edit && (!edit->hasFocus() || g_toldFocus != edit);
}

// Qt passes every change through one handler; Qt's own sends it on to the
// platform when no handler is installed, so ours steps aside to pass one on.
void FilterUpdate(QAccessibleEvent* event) {
    if (!ToldToScreenReader(event))
        return;
    QAccessible::installUpdateHandler(g_passOn);
    QAccessible::updateAccessibility(event);
    g_passOn = QAccessible::installUpdateHandler(FilterUpdate);
}

void InstallUpdateFilter() {
    static const bool installed = [] {
        g_passOn = QAccessible::installUpdateHandler(FilterUpdate);
        return true;
    }();
    (void)installed;
}

}  // namespace

bool ToldToScreenReader(const QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        g_toldFocus = event->object();
    return !IsMuted(event) && !SelectedOutOfFocus(event);
}

void MuteAccessibleChanges(QObject* control, Muted kind) {
    auto& muted = MutedControls();
    std::erase_if(muted, [](const MutedControl& m) { return !m.control; });
    muted.push_back({control, kind});
    InstallUpdateFilter();
}

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramRoles);
        return true;
    }();
    (void)installed;
    InstallUpdateFilter();
}

const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes = [] {
        InitResources();
        std::vector<int> found;
        static const QRegularExpression name(QStringLiteral("^ponderix-(\\d+)\\.png$"));
        for (const QString& file : QDir(QStringLiteral(":/ponderix")).entryList(QDir::Files))
            if (const QRegularExpressionMatch m = name.match(file); m.hasMatch())
                found.push_back(m.captured(1).toInt());
        std::sort(found.begin(), found.end());
        return found;
    }();
    return sizes;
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
        for (int s : AppIconSizes())
            sizes.append(QSize(s, s));
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

  private:
    // The smallest size that is large enough, else the largest.
    static int SizeFor(const QSize& size) {
        const std::vector<int>& sizes = AppIconSizes();
        for (int s : sizes)
            if (s >= std::max(size.width(), size.height()))
                return s;
        return sizes.back();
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
    if (!style.minimizeButton)
        RefuseMinimise(window);
}

void SetupFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                      int clientHeightTwips, WindowStyle style) {
    SetupWindow(window, caption, style);
    window->setFixedSize(TwipsSize(clientWidthTwips, clientHeightTwips));
}

namespace {

bool QtDrawsTitleBar() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

int TitleBarWidth(const QString& title) {
    if (QtDrawsTitleBar()) {
        // Qt's own title bar (Qt 6.4's decoration): the title centred by its
        // width in the program's font, drawn 14 pixels high, between the icon
        // and the three buttons, 35 and 77 pixels in from the 3-pixel border.
        QFont drawn = QGuiApplication::font();
        drawn.setPixelSize(14);
        const int shown = QFontMetrics(drawn).horizontalAdvance(title);
        const int centred = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
        return std::max(2 * shown - centred + 154, centred + 70) - 6;
    }
    QFont font(QStringLiteral("Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kTitlePoints);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kDecoration;
}

int TitleBarWidthAtMost(const QString& title) {
    // No character of a sans-serif face is wider than one and a half times
    // its size: the widest of Windows-1252, the per mille sign, takes 1.43
    // in DejaVu Sans Bold.
    const double widest = 1.5 * static_cast<double>(title.size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    if (QtDrawsTitleBar()) {
        const QFont font = QGuiApplication::font();
        const double pixels =
            font.pixelSize() > 0 ? font.pixelSize() : std::ceil(font.pointSizeF() * dpi / 72);
        return static_cast<int>(std::ceil(std::max(2 * widest * 14 + 148, widest * pixels + 64)));
    }
    const double pixels = std::ceil(kTitlePoints * dpi / 72);
    return static_cast<int>(std::ceil(widest * pixels)) + kDecoration;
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
