#pragma once

#include "core/printing/PrintSource.h"
#include "core/story/StoryInputs.h"

#include <array>
#include <string>

struct ProjectRecord;

// What the main window would show of a record just opened, in the forms the story and the
// print-out take it, so the logic can be timed without a window.
namespace ShownDocument {

std::array<std::string, 6> sectionTexts(const ProjectRecord &record);
StoryInputs storyInputs(const ProjectRecord &record);
PrintSource printSource(const ProjectRecord &record);

} // namespace ShownDocument
