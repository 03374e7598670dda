/*
 * Turns one line of terminal input into a typed command or an error text for the player.
 * ParseTerminalCommand trims the line, splits it into words and picks a branch by the first word;
 * the helpers check numbers and word the errors. Nothing is executed here and no state is kept
 * between lines. Input quoted in an error goes through Printable first, so control bytes are not
 * echoed raw.
 */
#include "frontend/terminal/terminal_command.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace frontend {
namespace {

std::string_view TrimCommandLine(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> CommandWords(std::string_view s) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < s.size()) {
    const auto start = s.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    // Without a blank after the word, find_first_of gives npos, the largest size, so min picks the
    // end of the text.
    const auto end = std::min(s.size(), s.find_first_of(" \t\r\n", start));
    words.emplace_back(s.substr(start, end - start));
    at = end;
  }
  return words;
}

// A number in [low, high] (above `low` when `lowOpen`), else none.
std::optional<double> NumberIn(const std::string& word, double low, double high, bool lowOpen = false) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be the number, so "3s" is refused. from_chars also reads "inf" and "nan",
  // which isfinite turns away before the range check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  if (value < low || (lowOpen && value <= low) || value > high) return std::nullopt;
  return value;
}

// The wording follows lowOpen as NumberIn does, so pass both the same value: "from 0 to 600"
// admits 0, "above 0 to 600" does not.
std::string SecondsRange(double low, double high, bool lowOpen) {
  return fmt::format("a number of seconds {} {:g} to {:g}", lowOpen ? "above" : "from", low, high);
}

ParsedCommand CommandError(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

const char* const kTerminalCommandHelp =
    "commands: a button's number, drag FROM TO [SECONDS], scrub FROM OVER [SECONDS], pour [SECONDS], text WORDS, "
    "back, wait SECONDS, later HOURS, pause, resume, quit";

// The limit counts input bytes, not output: an escaped byte grows to four characters. A text of
// 100 plain letters with a limit of 80 gives the first 80 and "... (100 bytes)".
std::string Printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  const std::size_t shown = std::min(text.size(), maxBytes);
  for (std::size_t i = 0; i < shown; ++i) {
    // Unsigned, so that bytes from 0x80 up compare as large values and not as negative ones.
    const auto byte = static_cast<unsigned char>(text[i]);
    // Printable ASCII and the bytes of UTF-8 letters pass; the rest is shown.
    if ((byte >= 0x20 && byte < 0x7F) || byte >= 0x80) {
      out += static_cast<char>(byte);
    } else {
      out += fmt::format("\\x{:02x}", byte);
    }
  }
  if (shown < text.size()) out += fmt::format("... ({} bytes)", text.size());
  return out;
}

// Three outcomes: a command, an error, or neither for blank and comment lines. Callers must check
// the command before using it. Verbs are matched exactly, including letter case.
ParsedCommand ParseTerminalCommand(std::string_view raw) {
  const std::string_view line = TrimCommandLine(raw);
  if (line.empty() || line.front() == '#') return {};
  const std::string quoted = "'" + Printable(line) + "'";
  if (line.size() > kMaxLineBytes) return CommandError(fmt::format("a line of {} bytes is too long", line.size()));
  if (line.find('\0') != std::string_view::npos) return CommandError(quoted + " holds a NUL byte");
  const std::vector<std::string> words = CommandWords(line);
  // There is at least one word here, because the trimmed line is not empty.
  const std::string& verb = words.front();

  int number = 0;
  // Only a first word that is wholly an int counts as a button: "12" taps 12, while "0", "-3" and
  // "3 4" are refused as button numbers. "3x", or a number too large for int, falls through to the
  // unknown command error.
  if (const auto [end, error] = std::from_chars(verb.data(), verb.data() + verb.size(), number);
      error == std::errc() && end == verb.data() + verb.size()) {
    if (words.size() != 1 || number < 1) return CommandError(quoted + " is not a button number");
    return {TapCommand{number}, {}};
  }
  if (verb == "text") {
    // Taken from the line and not from the words, so blanks inside the typed text survive: "text a
    // b" types "a  b" with both spaces.
    const std::string_view rest = TrimCommandLine(line.substr(4));
    if (rest.empty()) return CommandError("text needs something to type");
    return {TextCommand{std::string(rest)}, {}};
  }
  if (verb == "drag") {
    if (words.size() < 3 || words.size() > 4) {
      return CommandError("drag needs what to drag and where: drag FROM TO [SECONDS]");
    }
    // Only the two names are given, so holdSeconds keeps its default unless a fourth word replaces
    // it. A hold of 0 is accepted.
    DragCommand drag{words[1], words[2]};
    if (words.size() == 4) {
      const std::optional<double> hold = NumberIn(words[3], 0.0, kMaxGestureSeconds);
      if (!hold) {
        return CommandError("drag: '" + Printable(words[3]) + "' is not " + SecondsRange(0.0, kMaxGestureSeconds, false));
      }
      drag.holdSeconds = *hold;
    }
    return {drag, {}};
  }
  if (verb == "scrub") {
    if (words.size() < 3 || words.size() > 4) {
      return CommandError("scrub needs what to carry and what to pass over: scrub FROM OVER [SECONDS]");
    }
    ScrubCommand scrub{words[1], words[2]};
    if (words.size() == 4) {
      // The open lower bound refuses 0, unlike the hold of a drag.
      const std::optional<double> seconds = NumberIn(words[3], 0.0, kMaxGestureSeconds, true);
      if (!seconds) {
        return CommandError("scrub: '" + Printable(words[3]) + "' is not " +
                            SecondsRange(0.0, kMaxGestureSeconds, true));
      }
      scrub.seconds = *seconds;
    }
    return {scrub, {}};
  }
  if (verb == "pour") {
    if (words.size() > 2) return CommandError("pour takes at most a number of seconds: pour [SECONDS]");
    PourCommand pour;
    if (words.size() == 2) {
      const std::optional<double> seconds = NumberIn(words[1], 0.0, kMaxGestureSeconds, true);
      if (!seconds) {
        return CommandError("pour: '" + Printable(words[1]) + "' is not " + SecondsRange(0.0, kMaxGestureSeconds, true));
      }
      pour.seconds = *seconds;
    }
    return {pour, {}};
  }
  if (verb == "wait") {
    if (words.size() != 2) return CommandError("wait needs a number of seconds");
    // Waiting 0 seconds is valid.
    const std::optional<double> seconds = NumberIn(words[1], 0.0, kMaxWaitSeconds);
    if (!seconds) {
      return CommandError("wait: '" + Printable(words[1]) + "' is not " + SecondsRange(0.0, kMaxWaitSeconds, false));
    }
    return {WaitCommand{*seconds}, {}};
  }
  if (verb == "later") {
    // A wrong word count and a bad number both end as an empty result and share one error.
    const std::optional<double> hours = words.size() == 2 ? NumberIn(words[1], 0.0, kMaxLaterHours, true) : std::nullopt;
    if (!hours) return CommandError(fmt::format("later needs a number of hours above 0 to {:g}", kMaxLaterHours));
    return {LaterCommand{*hours}, {}};
  }
  // These verbs take no arguments; "pause now" skips this block and is reported as unknown.
  if (words.size() == 1) {
    if (verb == "back") return {BackCommand{}, {}};
    if (verb == "pause") return {PauseCommand{}, {}};
    if (verb == "resume") return {ResumeCommand{}, {}};
    if (verb == "quit" || verb == "q") return {QuitCommand{}, {}};
  }
  return CommandError("unknown command " + quoted);
}

}  // namespace frontend
