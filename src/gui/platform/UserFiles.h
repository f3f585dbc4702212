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
// Makes the program's own folder a file goes in (makeOwnFolder), so the file can be written;
// false, logged and with the reason in `failure`, when it cannot be made or used.
[[nodiscard]] bool makeFolderFor(const QString &file, QString &failure);
[[nodiscard]] bool makeFolderFor(const QString &file);
// Makes `folder`, one of the program's own (Tallowby/, its recovery/), if it is missing, the
// folders above it as usual. It is used only when lstat shows a directory of this user there, so
// a link in its place never leads the program's files, or a change of mode, elsewhere. One made
// here with `userOnly` gets mode 0700; the mode of one that was there already is never changed.
[[nodiscard]] bool makeOwnFolder(const QString &folder, bool userOnly, QString &failure);

} // namespace UserFiles
