// Run by make install: prints the value of the desktop entry's Exec key, without its file codes,
// for the program installed at the path given.
#include "core/desktop/DesktopExec.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    std::puts(DesktopExec::keyFileValue(DesktopExec::program(argv[1])).c_str());
    return 0;
}
