#pragma once

#include <string>

// A new empty folder of the user's alone under parent, removed again with everything in it when
// this goes.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string &parent = "/tmp");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};
