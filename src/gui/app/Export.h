#pragma once

struct CommandLine;

// The runs that write a project's print-out or story without showing a window; they take no
// part in the hand-over to a running instance. Each returns the process's exit status:
// 0 done, 1 the output could not be written, 2 the project file was refused.
class Export
{
public:
    static int story(const CommandLine &line);
    // A PDF when the output's name ends in ".pdf", otherwise plain text: CR LF line breaks, pages
    // of at most 60 lines parted by a form feed.
    static int printTo(const CommandLine &line);
};
