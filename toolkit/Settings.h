// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user settings store, addressed by application, section and key.
// A store that cannot be read gives the default; a failed write is reported
// but never stops the program.
namespace toolkit {

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText);
bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

}  // namespace toolkit
