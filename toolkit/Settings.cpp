// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Settings.h"

#include <QSettings>

namespace toolkit {

namespace {

QString Address(const QString& section, const QString& key) {
    return section + '/' + key;
}

}  // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    if (settings.status() != QSettings::NoError)
        return defaultText;
    const QVariant value = settings.value(Address(section, key));
    if (!value.isValid())
        return defaultText;
    return value.toString();
}

bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    settings.setValue(Address(section, key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace toolkit
