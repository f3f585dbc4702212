#pragma once

#include <string>

// The news story's parts that the print-out takes.
struct PrintedArticle
{
    std::string masthead;
    std::string headline;
    std::string paragraph1;
    std::string paragraph2;
};
