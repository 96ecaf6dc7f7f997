/*
 * Keeps column widths in memory and writes the changed ones to QSettings together. set records a
 * width in session_ and its field in unsaved_, save writes those under the current owner, and
 * width looks in session_ before the stored settings. Field names are upper-cased on the way in,
 * so lookups ignore case.
 */
#include "widgets/HandWidths.h"

#include <QSettings>

namespace widgets {

namespace {

// The user's settings of the plug-in; the host's own application names are not ours to use.
constexpr const char* kOrganisation = "Korva";
constexpr const char* kApplication = "roteirizacao";

} // namespace

HandWidths::~HandWidths() {
    save();
}

void HandWidths::setOwner(const QString& owner) {
    if (owner == owner_)
        return;
    // Pending widths belong to the old owner, so they are written before the key changes. With no
    // old owner save leaves them pending, and they go to the new one.
    save();
    owner_ = owner;
}

constexpr const char* kGroup = "LargurasColunas";

QString HandWidths::key(const QString& field) const {
    return QString(kGroup) + "/" + owner_ + "/" + field;
}

void HandWidths::forgetAll() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication)
        .remove(kGroup);
}

std::optional<int> HandWidths::width(const QString& field) const {
    const QString name = field.toUpper();
    if (const auto found = session_.find(name); found != session_.end())
        return *found;
    if (owner_.isEmpty())
        return std::nullopt;
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                             kApplication);
    bool ok = false;
    // A missing or non-numeric entry leaves ok false; that, or a stored 0 or less, counts as no
    // width.
    const int stored = settings.value(key(name)).toInt(&ok);
    return ok && stored > 0 ? std::optional(stored) : std::nullopt;
}

void HandWidths::set(const QString& field, int width) {
    session_[field.toUpper()] = width;
    unsaved_ << field.toUpper();
}

void HandWidths::save() {
    if (owner_.isEmpty() || unsaved_.isEmpty())
        return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    for (const QString& field : std::as_const(unsaved_))
        settings.setValue(key(field), session_.value(field));
    unsaved_.clear();
}

} // namespace widgets
