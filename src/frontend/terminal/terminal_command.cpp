#include "frontend/terminal/terminal_command.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace frontend {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<double> Seconds(const std::string& word) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0.0) {
    return std::nullopt;
  }
  return value;
}

ParsedCommand Error(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

const char* const kTerminalCommandHelp =
    "commands: a button's number, drag FROM TO [SECONDS], scrub FROM OVER [SECONDS], text WORDS, back, wait SECONDS, pause, resume, quit";

ParsedCommand ParseTerminalCommand(std::string_view raw) {
  const std::string_view line = Trim(raw);
  if (line.empty() || line.front() == '#') return {};
  const std::vector<std::string> words = Words(line);
  const std::string& verb = words.front();

  int number = 0;
  if (const auto [end, error] = std::from_chars(verb.data(), verb.data() + verb.size(), number);
      error == std::errc() && end == verb.data() + verb.size()) {
    if (words.size() != 1 || number < 1) return Error("'" + std::string(line) + "' is not a button number");
    return {TapCommand{number}, {}};
  }
  if (verb == "text") {
    const std::string_view rest = Trim(line.substr(4));
    if (rest.empty()) return Error("text needs something to type");
    return {TextCommand{std::string(rest)}, {}};
  }
  if (verb == "drag") {
    if (words.size() < 3 || words.size() > 4) return Error("drag needs what to drag and where: drag FROM TO [SECONDS]");
    DragCommand drag{words[1], words[2]};
    if (words.size() == 4) {
      const std::optional<double> hold = Seconds(words[3]);
      if (!hold) return Error("drag: '" + words[3] + "' is not a number of seconds");
      drag.holdSeconds = *hold;
    }
    return {drag, {}};
  }
  if (verb == "scrub") {
    if (words.size() < 3 || words.size() > 4) {
      return Error("scrub needs what to carry and what to pass over: scrub FROM OVER [SECONDS]");
    }
    ScrubCommand scrub{words[1], words[2]};
    if (words.size() == 4) {
      const std::optional<double> seconds = Seconds(words[3]);
      if (!seconds || *seconds <= 0.0) return Error("scrub: '" + words[3] + "' is not a number of seconds above 0");
      scrub.seconds = *seconds;
    }
    return {scrub, {}};
  }
  if (verb == "wait") {
    if (words.size() != 2) return Error("wait needs a number of seconds");
    const std::optional<double> seconds = Seconds(words[1]);
    if (!seconds) return Error("wait: '" + words[1] + "' is not a number of seconds");
    return {WaitCommand{*seconds}, {}};
  }
  if (words.size() == 1) {
    if (verb == "back") return {BackCommand{}, {}};
    if (verb == "pause") return {PauseCommand{}, {}};
    if (verb == "resume") return {ResumeCommand{}, {}};
    if (verb == "quit" || verb == "q") return {QuitCommand{}, {}};
  }
  return Error("unknown command '" + std::string(line) + "'");
}

}  // namespace frontend
