#pragma once

#include "core/story/StoryPage.h"
#include "core/story/StoryText.h"

struct ProgramState;
struct ShownDocument;

// The news story as the run writes it, with or without its window: each story starts from the
// byline copy prepared for it and leaves in the state what the next story goes on from.
class NewsStory
{
public:
    // The headline names the owner by the byline copy, shortened before every story the user asks
    // for.
    static void prepareBylineCopy(ProgramState &state);

    // Composes the page from what the main window shows and the record; the random choices come
    // from the draw given, or from the clock.
    static StoryPage write(const ShownDocument &shown, ProgramState &state,
                           const StoryText::RandomDraw &draw);
};
