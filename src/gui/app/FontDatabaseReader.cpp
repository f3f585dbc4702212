#include "gui/app/FontDatabaseReader.h"

#include <QFontDatabase>
#include <QStringList>

// The font database is safe to use from any thread; asking it for the families fills it.
FontDatabaseReader::FontDatabaseReader() : m_thread([] { QFontDatabase::families(); }) {}

FontDatabaseReader::~FontDatabaseReader()
{
    m_thread.join();
}
