#pragma once

#include <QString>

// Where the program keeps the two files of its own, in the folders the desktop keeps them for
// every program rather than in whatever folder it was started from.
namespace UserFiles {

// "color.dat", the text-box colour option, in the program's configuration folder
// (~/.config/Tallowby).
QString colourFile();
// "black.bmp", the blackboard, in the program's data folder (~/.local/share/Tallowby).
QString boardFile();
// Makes the folder a file goes in, so the file can be written; false when it cannot be made.
[[nodiscard]] bool makeFolderFor(const QString &file);

} // namespace UserFiles
