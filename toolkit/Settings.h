// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user settings store, addressed by application, section and key:
// the one file <application>/<application>.conf in the user's configuration
// folder ($XDG_CONFIG_HOME, or ~/.config). It is read only when it is a
// regular file of at most 64 kB, or not there yet; otherwise the values live
// in memory for the rest of the run, that is said once on the error output,
// and the file is never written. A store that cannot be read gives the
// default; a failed write is reported (false, also for a value kept in
// memory only) but never stops the program.
namespace toolkit {

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText);
bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// A value kept to be written by StorePendingSettings, for a write (the
// store's lock, a new file and its flushes) that should not stand between
// the player and a window; GetSetting reads it meanwhile. Whatever is still
// kept when the program ends is written then, so that no value is lost.
void SaveSettingLater(const QString& application, const QString& section, const QString& key,
                      const QString& value);
// Writes the values kept by SaveSettingLater, as SaveSetting does; false
// when one was not written.
bool StorePendingSettings();

}  // namespace toolkit
