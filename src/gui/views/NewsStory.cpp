/*
 * Carries the byline copy and news values from ProgramState into the composed story and back, so
 * each story goes on from the one before.
 */
#include "gui/views/NewsStory.h"

#include "core/document/ShownDocument.h"
#include "core/sign/SignClock.h"
#include "core/story/StoryInputs.h"
#include "gui/document/ProgramState.h"

void NewsStory::prepareBylineCopy(ProgramState &state)
{
    state.bylineCopy = StoryText::shortOwnerName(state.document.record().yourname);
}

StoryPage NewsStory::write(const ShownDocument &shown, ProgramState &state, const StoryText::RandomDraw &draw)
{
    StoryInputs in = StoryInputs::of(shown, state.document.record());
    in.bylineCopy = state.bylineCopy;
    in.messageText = state.messageText;
    in.newsValues = state.newsValues;
    // An empty draw tests as false, and the clock-seeded one takes its place.
    StoryPage page = StoryText::compose(in, draw ? draw : clockSeededDraw());
    state.bylineCopy = page.owner;
    state.newsValues = page.newsValues;
    return page;
}
