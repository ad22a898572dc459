// closewindow <title> [seconds]: waits for the top-level window with the
// title and asks it to close as its close box does (WM_DELETE_WINDOW). Exits
// 0 when the request was sent, 1 when no such window appeared in time.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {
// Searches depth first, from the given window down through its children, for a window whose
// WM_NAME equals the title. A window's own name is checked before its children. The first match in
// child order wins, and 0 means none was found.
Window findWindow(Display* display, Window root, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, root, &name) && name) {
        bool match = strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return root;
    }
    Window parent;
    Window rootReturn;
    Window* children = nullptr;
    unsigned int count = 0;
    // When the tree query fails, this branch is abandoned without looking at any children.
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = findWindow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s <title> [seconds]\n", argv[0]);
        return 2;
    }
    // Defaults to 20 seconds. A non-numeric argument gives 0, which still allows one search.
    int seconds = argc > 2 ? atoi(argv[2]) : 20;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "closewindow: no display\n");
        return 1;
    }
    Window window = 0;
    // Searches every 100 ms, seconds * 10 + 1 times in all: 20 seconds gives 201 searches. A
    // negative value gives no search at all, so the program exits 1.
    for (int waited = 0; waited <= seconds * 10 && !window; ++waited) {
        window = findWindow(display, DefaultRootWindow(display), argv[1]);
        if (!window)
            usleep(100000);
    }
    if (!window) {
        fprintf(stderr, "closewindow: no window \"%s\"\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW in its first long is the window
    // manager's close request. Format 32 makes data.l the field that is read.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Pushes the queued event out to the server. Exit 0 means only that the request was sent, not
    // that the window closed.
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
