#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <string>

class QWidget;
class RandomSource;

// The keys the session presses and the bytes the project file keeps for each: the model's own
// small table, independent of the program's conversion.
namespace Keyboard {

enum class Box { SingleLine, MultiLine };

// A character a user might type: mostly letters and blanks, some 8-bit ones, now and then one
// the file has no byte for. A multi-line box also gets line breaks ('\n') and tabs.
QChar randomCharacter(RandomSource &random, Box box);
QString randomText(RandomSource &random, Box box, int length);
// Item names: letters, digits and blanks in either case.
QString randomName(RandomSource &random, int length);

// The file's bytes for one typed character ("\r\n" for a line break), none when the box must
// refuse it.
std::optional<std::string> typedBytes(QChar character);
// A pasted or entered text as the file keeps it: each line break CR LF, each character without
// a byte '?'.
std::string fileForm(const QString &text);
// What a box shows for the file's bytes: the reverse of fileForm.
QString controlForm(const std::string &bytes);
// Item names are kept in lower case.
std::string lowerCase(const std::string &bytes);
// For the action log: printable ASCII as it is, everything else escaped.
std::string readable(const std::string &bytes);
std::string readable(const QString &text);

// Types one character as its key would; '\n' is the Return key.
void type(QWidget *widget, QChar character);
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace Keyboard
