#include "startup/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

ScratchFolder::ScratchFolder()
{
    char name[] = "/tmp/tallowby-start-XXXXXX";
    if (!mkdtemp(name))
        throw std::runtime_error("could not make a folder for a start");
    m_path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(m_path);
}
