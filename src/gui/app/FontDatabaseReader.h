#pragma once

#include <thread>

// Reads the desktop's fonts into Qt's font database on a thread of its own while the program
// builds its windows. Qt reads them on the main thread when the first text is drawn, which was a
// third of the start's instructions (fontconfig's files and caches, then every font in them);
// the first text now finds them read, or waits for the rest. Made once the application object
// is, and ended before it is.
class FontDatabaseReader
{
public:
    FontDatabaseReader();
    ~FontDatabaseReader();

    FontDatabaseReader(const FontDatabaseReader &) = delete;
    FontDatabaseReader &operator=(const FontDatabaseReader &) = delete;

private:
    std::thread m_thread;
};
