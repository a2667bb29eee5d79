// Logging facade: stderr by default, redirectable for tests and tools.
#include "platform/core/Log.h"

#include <cstdio>

namespace onestroke {
namespace {

// Turns each message into a LogLine and hands it either to the installed sink or to stderr, never
// to both. The sink and the minimum level are function statics shared by the whole process and
// created on first use. LogCapture installs itself as the sink and puts the former one back when
// destroyed, so nested captures must end in reverse order.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view text, const ILogContext* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const ILogContext* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const ILogContext* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const ILogContext* context) {
  LogLine line{level, std::string(text), context ? context->LogName() : std::string()};
  // A sink gets lines of every level; the minimum level is tested further down and limits stderr
  // alone.
  if (auto& sink = CurrentSink()) {
    sink(line);
    return;
  }
  if (level < MinimumLevel()) return;
  if (line.context.empty())
    std::fprintf(stderr, "[%s] %s\n", LevelTag(level), line.text.c_str());
  else
    std::fprintf(stderr, "[%s] %s (%s)\n", LevelTag(level), line.text.c_str(), line.context.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // An empty sink brings the stderr output back.
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

LogCapture::LogCapture() {
  // The sink holds this object's address, so it must be replaced before the object goes, which the
  // destructor does.
  _previous = Log::SetSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : _lines)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& line : _lines)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& line : _lines) n += line.level == level;
  return n;
}

}  // namespace onestroke
