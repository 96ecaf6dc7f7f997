#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace widgets {

// The progress panel at the bottom of a window: a bar and a centred navy bold label
// (initially "..."). The window names the parts (setObjectName) as it names its controls.
class ProgressPanel : public QFrame {
    Q_OBJECT
  public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    QProgressBar* bar() const { return bar_; }
    QLabel* label() const { return label_; }

    void setLabel(const QString& text);
    QString labelText() const;
    void setMaximum(int maximum);
    void setPosition(int position);
    int position() const;
    // Bar at 0 and an empty label.
    void reset();

  private:
    QProgressBar* bar_;
    QLabel* label_;
};

} // namespace widgets
