/*
 * Swaps in a silent Xlib error handler for a guard's lifetime, keeping the replaced one in a
 * single static slot.
 */
#include "platform/window/DisplayErrors.h"

#include <X11/Xlib.h>

namespace platform {
namespace {

XErrorHandler previous = nullptr;

int Ignore(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

DisplayErrorGuard::DisplayErrorGuard()
{
    previous = XSetErrorHandler(&Ignore);
}

DisplayErrorGuard::~DisplayErrorGuard()
{
    XSetErrorHandler(previous);
}

} // namespace platform
