#pragma once

#include "widgets/SectionBar.h"

class QLabel;

namespace widgets {

// The footer of a grid: a summary text under each summarised column.
class FooterBar : public SectionBar {
    Q_OBJECT
  public:
    using SectionBar::SectionBar;

    void setText(int column, const QString& text);
    QString text(int column) const;

  protected:
    QWidget* createCell(int column) override;
};

} // namespace widgets
