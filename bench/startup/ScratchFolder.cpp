/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "startup/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

ScratchFolder::ScratchFolder(const std::string &parent)
{
    std::string name = parent + "/tallowby-start-XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so name holds the real path only after
    // this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("could not make a folder for a start in " + parent);
    m_path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(m_path);
}
