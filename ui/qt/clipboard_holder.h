// The copy of a desktop search's answer: a process of its own that puts the text on the
// clipboard and keeps it there until another program takes the clipboard over (on X11 a
// copied text lives in the program that copied it). The search service starts one for each
// copy, so that the service itself needs no display: it answers without loading Qt's
// platform plugin and ends after its idle time whatever the clipboard holds.
//
// The clipboard is the X one wherever there is an X server, XWayland included: a Wayland
// client may set the clipboard only while it has the keyboard focus, which a process without
// a window never has, while the desktops hand X's clipboard on to their Wayland clients.
// Without any display copying does nothing and the holder ends at once.
#pragma once

#include <QString>
#include <QStringList>

namespace monvirta::qt {

// The program's arguments that make it a holder of `text`:
//   monvirta-search --copy "6,01 €"
QStringList ClipboardHolderArguments(const QString& text);

// The text to hold when `argv` are a holder's arguments, else empty.
QString ClipboardHolderText(int argc, char** argv);

// Puts `text` on the clipboard and runs until the clipboard is another program's; returns
// the exit status.
int HoldClipboard(int argc, char** argv, const QString& text);

}  // namespace monvirta::qt
