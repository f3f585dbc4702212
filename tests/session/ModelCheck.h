#pragma once

#include <string>
#include <vector>

class MainWindow;
struct DocumentModel;
struct ProjectRecord;

// Where the program's document differs from the model: one line per field, empty when none.
namespace ModelCheck {

// Every field of the record, compared as the file stores it (texts without their padding).
std::vector<std::string> recordDifferences(const DocumentModel &expected, const ProjectRecord &record);
// The fields the main window shows in its controls.
std::vector<std::string> windowDifferences(const DocumentModel &expected, const MainWindow &window);

// A failure unless a box shows what the model says it holds.
void expectShown(const std::string &box, const std::string &shown, const std::string &expected);

} // namespace ModelCheck
