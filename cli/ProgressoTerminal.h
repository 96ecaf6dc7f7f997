#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

namespace cli {

// Whether the process's stderr is a terminal (a person watching), not a file or a pipe.
bool erroNoTerminal();

// The progress line of a long run on a terminal: the step's label, done/total, the rate and
// the time left, rewritten in place at most ten times a second (a new step's label and the
// last position at once). A maximum of 0 ends the run and erases the line; other text first
// erases it too (clear()).
class ProgressoTerminal {
  public:
    explicit ProgressoTerminal(QTextStream& err) : err_(err) {}

    void show(const QString& label, int maximum, int position);
    void clear();

  private:
    void start(int maximum);
    QString line(const QString& label, int position) const;

    QTextStream& err_;
    QElapsedTimer run_;
    QElapsedTimer drawn_;
    QString label_;
    int maximum_ = 0;
    int position_ = 0;
    bool shown_ = false;
};

} // namespace cli
