// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QWidget;

namespace toolkit {

// The program's name: the board's caption, the title of the boxes that
// speak for the whole program, the name its settings are stored under.
inline constexpr const char* kProgramTitle = "Ponderix";

// The program's icon at the usual sizes, from PNG files rendered from its
// SVG (data/icons). The resource file names the sizes there are.
QIcon AppIcon();
const std::vector<int>& AppIconSizes();

// The roles a screen reader needs that Qt does not give: windows, and the
// notifications of Announcer; text boxes whose text is read whole, and whose
// selection is told only while they have the focus. Installed by the windows,
// controls and boxes that need them, before a screen reader first asks.
void InstallAccessibleRoles();

// Keeps a control's own change events of the given kinds from a screen
// reader, for a control whose change a notification already tells whole
// (a screen reader would otherwise say the same thing twice or three times).
enum class Muted { Value, Name };
void MuteAccessibleChanges(QObject* control, Muted kind);

// Whether a control's change goes on to a screen reader: neither one muted
// above nor a text box's selection before the screen reader has been told
// that the box has the focus. Each change passes through it once, in the
// order Qt tells them, so it notes where the focus was told.
bool ToldToScreenReader(const QAccessibleEvent* event);

enum class Placement { Centred, SystemDefault };

struct WindowStyle {
    bool minimizeButton = false;
    Placement placement = Placement::SystemDefault;
    bool dialog = false;  // a dialog: no task bar entry
};

// The buttons a window asks for reach the window manager as its Motif hints,
// and a fixed size as its size hints; some draw more all the same. openbox
// 3.6 leaves minimise on every normal window and dialog (only its toolbar and
// menu types, which a click does not focus, lose it), and keeps a disabled
// maximise in its place between minimise and close. Qt 6.4's own Wayland
// title bar draws all three whatever the flags; another title bar would need
// Qt's private Wayland headers, which Debian 12 does not ship.
//
// A window with its caption and the program's icon, discarded when it
// closes so that each opening starts as designed. Its size is the caller's
// to set (the board's comes from its layout, around its menu bar).
void SetupWindow(QWidget* window, const QString& caption, WindowStyle style);
// The same, with a fixed client area in twips.
void SetupFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                      int clientHeightTwips, WindowStyle style);

// The width a window needs for its title bar to show its title whole: under
// X, the title in the usual title bar font (sans, bold, 8 point) and the room
// of the window icon, three buttons and the edges around it; on Wayland, the
// room Qt's own title bar needs.
int TitleBarWidth(const QString& title);
// At least TitleBarWidth, found without the title bar font: a box surely
// wider than this needs no measuring of its title.
int TitleBarWidthAtMost(const QString& title);

// A window without a minimise button that the window manager minimises all
// the same (openbox offers it on every window, Qt's own Wayland title bar
// draws it on every window) comes straight back: a modal window or box
// hidden so would leave the windows under it taking no input and nothing on
// screen to close. SetupWindow does this for such windows, the box service
// for its boxes.
void RefuseMinimise(QWidget* window);

// Call once its size is final, before showing it.
void PlaceWindow(QWidget* window, Placement placement);

// Runs action from the event loop once window has been drawn for the first
// time, or as the window goes if it goes before.
void OnceDrawn(QWidget* window, std::function<void()> action);

// The busy pointer for as long as the scope lasts; the arrow comes back
// however the scope ends.
class BusyPointer {
  public:
    explicit BusyPointer(QWidget* window);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    QWidget* window_;
};

// What a second start of the program asks of the running one: the window
// the player works in (a modal box or side window when one is open, else
// the start window, the board or the teaching dialog) comes to the front,
// its minimised windows shown again. Returns that window, or nullptr.
QWidget* RaiseFrontWindow();

void SetBusy(QWidget* window, bool busy);
bool IsBusy(const QWidget* window);

}  // namespace toolkit
