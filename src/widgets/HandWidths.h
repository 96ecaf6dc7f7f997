#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace widgets {

// The widths a person gave a grid's columns by hand, kept across sessions in the user's
// settings under the window's and the grid's names (a grid without a name keeps them for the
// session only). They reach the settings when the grid goes away, not at every step of a drag.
class HandWidths {
  public:
    HandWidths() = default;
    ~HandWidths();
    HandWidths(const HandWidths&) = delete;
    HandWidths& operator=(const HandWidths&) = delete;

    // "TF_IntegracaoPedidosRoteirizacao/cxGridPendentes"; empty: this session only.
    void setOwner(const QString& owner);
    std::optional<int> width(const QString& field) const;
    void set(const QString& field, int width);
    void save();
    // Every grid's hand-set widths are forgotten (a fresh start).
    static void forgetAll();

  private:
    QString key(const QString& field) const;

    QString owner_;
    QHash<QString, int> session_;
    QSet<QString> unsaved_;
};

} // namespace widgets
