/* Starts a program and reports how long it took until the X server mapped its window, a
 * top-level window (or a window manager's frame around it) whose name is the given title.
 * The map is seen as it happens, through the root window's structure events, not by polling.
 * Prints "<milliseconds> <pid of the window's process>" (0 for a pid the window does not
 * give) and leaves the program running. Exit status 1 when the window did not appear in the
 * time limit, 2 on wrong use.
 * Usage: first_map <title> <seconds to wait> <program> [arguments...] */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static int HasTitle(Display* display, Window window, const char* title) {
  XTextProperty name;
  int matches = 0;
  if (XGetWMName(display, window, &name) && name.value) {
    matches = strcmp((const char*)name.value, title) == 0;
    XFree(name.value);
  }
  return matches;
}

/* The window itself or, when a window manager framed it, the child that carries the title. */
static Window TitledWindow(Display* display, Window window, const char* title) {
  if (HasTitle(display, window, title)) return window;
  Window root, parent, *children = NULL, found = None;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && found == None; ++i) {
      found = TitledWindow(display, children[i], title);
    }
    if (children) XFree(children);
  }
  return found;
}

static long WindowPid(Display* display, Window window) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* value = NULL;
  long pid = 0;
  if (pid_atom != None &&
      XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &value) == Success &&
      value && items == 1) {
    pid = (long)*(unsigned long*)value;
  }
  if (value) XFree(value);
  return pid;
}

static int IgnoreErrors(Display* display, XErrorEvent* error) {
  /* A window that went away while it was looked at. */
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s <title> <seconds to wait> <program> [arguments...]\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  const double limit_ms = atof(argv[2]) * 1e3;
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "first_map: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    /* The program's output is not wanted, and it must not hold this one's open. */
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    close(nothing);
    close(ConnectionNumber(display));
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  if (child < 0) return 2;
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      const double mapped = NowMs();
      const Window window = TitledWindow(display, event.xmap.window, title);
      if (window != None) {
        printf("%.1f %ld\n", mapped - start, WindowPid(display, window));
        return 0;
      }
    }
    const double left = limit_ms - (NowMs() - start);
    if (left <= 0) return 1;
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, (int)left + 1);
  }
}
