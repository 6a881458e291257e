// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>

#include "toolkit/Translation.h"

namespace testing_support {

// The folder where the build puts the game's .qm files.
inline QString BuiltTranslations() {
    return QStringLiteral(PONDERIX_TRANSLATIONS);
}

// The game in another language (its translation as built, Qt's own, its
// language rules) for as long as the guard lives; English after.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(const QString& language) {
        EXPECT_TRUE(toolkit::UseLanguage(language, BuiltTranslations())) << language.toStdString();
    }
    ~ScopedLanguage() { toolkit::UseLanguage(QStringLiteral("en")); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

}  // namespace testing_support
