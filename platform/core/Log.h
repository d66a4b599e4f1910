#pragma once
#include <string>
#include <string_view>
#include <vector>

// The platform log: every line goes to standard error, and to the file named by the setting
// RODAVIA_LOG when it is set. Errors read "ERROR: " followed by the error text.
namespace Log {
void info(std::string_view line);
void error(std::string_view text);

// Tests keep the lines written while a capture is open.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

private:
    friend void write(std::string_view);
    std::vector<std::string> lines_;
};
} // namespace Log
