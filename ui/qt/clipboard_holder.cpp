/*
 * Packs a text into a holder's arguments, recognises them again, and runs an event loop that keeps
 * the text on the clipboard until ownership is lost.
 */
#include "ui/qt/clipboard_holder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>
#include <vector>

namespace monvirta::qt {
namespace {

constexpr char kCopyOption[] = "--copy";

// The X platform wherever there is an X server (see the header).
std::vector<char*> ArgumentsWithPlatform(int argc, char** argv) {
  // Static, because the returned vector holds pointers to these arrays, not copies.
  static char platform_option[] = "-platform";
  static char xcb[] = "xcb";
  static char wayland[] = "wayland";
  static char offscreen[] = "offscreen";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(platform_option);
  arguments.push_back(qEnvironmentVariableIsEmpty("DISPLAY")
                          ? (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? offscreen : wayland)
                          : xcb);
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

QStringList ClipboardHolderArguments(const QString& text) {
  return {QString::fromLatin1(kCopyOption), text};
}

QString ClipboardHolderText(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], kCopyOption) != 0) return {};
  return QString::fromUtf8(argv[2]);
}

int HoldClipboard(int argc, char** argv, const QString& text) {
  std::vector<char*> arguments = ArgumentsWithPlatform(argc, argv);
  // The closing null is not counted: 3 arguments become 6 entries and a count of 5.
  // QGuiApplication keeps a reference to the count, so both variables are declared before it.
  int argument_count = static_cast<int>(arguments.size()) - 1;
  QGuiApplication application(argument_count, arguments.data());
  QGuiApplication::setQuitOnLastWindowClosed(false);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text, QClipboard::Clipboard);
  // Without ownership there is nothing to hold, and the loop below might never be told to quit.
  if (!clipboard->ownsClipboard()) return 0;
  QObject::connect(clipboard, &QClipboard::dataChanged, &application, [clipboard] {
    if (!clipboard->ownsClipboard()) QCoreApplication::quit();
  });
  return application.exec();
}

}  // namespace monvirta::qt
