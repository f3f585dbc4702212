#pragma once

#include "core/story/StoryInputs.h"
#include "core/story/StoryPage.h"

#include <functional>
#include <string>

// The news story's words: a fictitious front page written from the project's current values.
namespace StoryText {

// Uniform numbers in [0, 1); every random choice of the story draws from it, in a fixed order.
using RandomDraw = std::function<double()>;

// The picture caption's first line as the window is designed: blanks that wrap the word onto
// the line below the picture.
extern const std::string headquartersCaption;
// The sidebar's design text, kept by one of its draws.
extern const std::string designSidebar;

// Composes the page. The draws come in this order: the opening choice (again while it repeats
// the previous one), the follow-up choice (likewise), a further one for the one follow-up that
// has two wordings, and the sidebar headline.
StoryPage compose(const StoryInputs &inputs, const RandomDraw &draw);

// Masthead, headline and both paragraphs, two line breaks apart: what Copy puts on the clipboard
// before wrapping and what the print-out takes.
std::string article(const StoryPage &page);

// The byline copy the Story command prepares: the owner name right-trimmed, and a name longer than
// 15 characters cut to its first word when that word is 3 to 9 characters long, otherwise to 10.
std::string shortOwnerName(const std::string &yourname);

// Capitals at the start and after every blank or hyphen; other characters stay as they are.
std::string capitalInitials(const std::string &text);

// Trimmed of blanks, each line feed a blank, each carriage return dropped.
std::string flattenLines(const std::string &text);

} // namespace StoryText
