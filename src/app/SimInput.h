#pragma once
// How `burgercity sim` reads its script and shows what it read in an error line: lines of a
// bounded length (a stream without newlines, /dev/zero, must not grow the run without end),
// and the script's bytes shown so that a terminal never interprets them and two different
// lines never look the same.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace app {

// The longest line a script may have; a command is a few words.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

enum class ScriptLine { Read, End, TooLong };
// The next line without its newline (the last one may lack it). TooLong when more than
// kMaxScriptLineBytes come before the newline: the line is not read further. A read error
// ends the script and sets the stream's badbit, as std::getline does.
ScriptLine ReadScriptLine(std::istream& in, std::string& line);

// The text as an error line shows it: control characters as \t, \n, \r, \0 or \xNN, a
// backslash as \\, bytes that are not UTF-8 as \xNN, C1 controls and the byte-order mark
// U+FEFF as \uNNNN, and a text longer than `limit` bytes cut in its middle ("...[N bytes]...")
// so that its start and end both show.
std::string Printable(std::string_view text, std::size_t limit = 240);

// True when the text holds the byte-order mark U+FEFF (an editor puts it at a file's start).
bool HasByteOrderMark(std::string_view text);

}  // namespace app
