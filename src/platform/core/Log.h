// Logging facade: information, warning and error lines, optionally naming an attached object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace onestroke {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::string context;  // name of the attached object, empty when none
};

// Anything that can be named in a log line (entities, components, assets).
class ILogContext {
 public:
  virtual ~ILogContext() = default;
  virtual std::string LogName() const = 0;
};

class Log {
 public:
  static void Info(std::string_view text, const ILogContext* context = nullptr);
  static void Warning(std::string_view text, const ILogContext* context = nullptr);
  static void Error(std::string_view text, const ILogContext* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const ILogContext* context = nullptr);

  // Lines go to stderr unless a sink is installed; returns the previous sink.
  using Sink = std::function<void(const LogLine&)>;
  static Sink SetSink(Sink sink);
  // Suppresses the stderr copy of every line (tools that print JSON on stdout keep stderr for errors).
  static void SetMinimumLevel(LogLevel level);
};

// Collects every line logged while it lives (tests and tools).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  Log::Sink _previous;
};

}  // namespace onestroke
