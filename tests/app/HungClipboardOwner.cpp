// Not a test: a program that owns the clipboard and never answers a
// request for its text, for desktop_end_to_end.sh. Says "bereit" once it
// owns the clipboard and runs until it is ended.

#include "tests/platform/X11ClipboardOwner.h"

#include <cstdio>

#include <unistd.h>

int main()
{
    const kolvara::test::ClipboardOwner hung(std::nullopt);
    if (!hung.connected()) {
        std::fputs("Keine Verbindung zum X-Server\n", stderr);
        return 1;
    }
    std::puts("bereit");
    std::fflush(stdout);
    for (;;)
        pause();
}
