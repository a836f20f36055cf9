// Asks an X window to close, as a window manager does for its close button. Xvfb runs without one.
#include <X11/Xlib.h>

#include <cstdlib>

int main(int argc, char** argv) {
    Display* const display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return EXIT_FAILURE;

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::strtoul(argv[1], nullptr, 0);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    const bool wasSent = XSendEvent(display, request.xclient.window, False, NoEventMask, &request) != 0;
    XCloseDisplay(display);
    return wasSent ? EXIT_SUCCESS : EXIT_FAILURE;
}
