/*
 * Draws a progress line and rewrites it in place. show begins a new run when the maximum changes
 * or the position goes back, skips redraws that come too soon and has line compose the text; clear
 * erases it. run_ times the whole run and drawn_ the time since the last drawing.
 */
#include "ProgressoTerminal.h"

#include <cstdio>
#include <unistd.h>

namespace cli {

namespace {

constexpr qint64 kRedrawMs = 100;

// Minutes are not folded into hours: 3725 seconds give 62:05.
QString duration(qint64 seconds) {
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

bool erroNoTerminal() {
    return isatty(fileno(stderr)) != 0;
}

void ProgressoTerminal::start(int maximum) {
    maximum_ = maximum;
    position_ = 0;
    run_.start();
    drawn_.invalidate();
}

QString ProgressoTerminal::line(const QString& label, int position) const {
    const double seconds = std::max<qint64>(run_.elapsed(), 1) / 1000.0;
    const double rate = position / seconds;
    QString text = QString("%1 %2/%3").arg(label).arg(position).arg(maximum_);
    // At position 0 the rate is 0 and the division would fail. At 50 of 200 after 10 seconds it
    // shows 5.0/s and 0:30 left.
    if (position > 0)
        text += QString("  %1/s  restam %2")
                    .arg(rate, 0, 'f', 1)
                    .arg(duration(qint64((maximum_ - position) / rate)));
    return text;
}

void ProgressoTerminal::show(const QString& label, int maximum, int position) {
    if (maximum <= 0) {
        clear();
        maximum_ = 0;
        return;
    }
    if (maximum != maximum_ || position < position_)
        start(maximum);
    position_ = position;
    const bool sameStep = label == label_ && position < maximum;
    if (sameStep && drawn_.isValid() && drawn_.elapsed() < kRedrawMs)
        return;
    label_ = label;
    drawn_.start();
    // Returns to the first column and erases to the end of the line, so a shorter text leaves no
    // remains of a longer one.
    err_ << "\r\033[K" << line(label, position);
    err_.flush();
    shown_ = true;
}

void ProgressoTerminal::clear() {
    if (!shown_)
        return;
    err_ << "\r\033[K";
    err_.flush();
    shown_ = false;
    drawn_.invalidate();
}

} // namespace cli
