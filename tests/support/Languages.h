// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <algorithm>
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

// Every text marked, so that a text that does not go through the
// translation system shows as one without the mark, and lengthened by a
// third, as a translation into a wordier language may be: "[" and the text,
// then "~" until it is a third longer. The language rules are left as they
// are: they are no texts to show.
class PseudoTranslator : public QTranslator {
  public:
    static QString Marked(const QString& text) {
        const qsizetype longer = (text.size() + 2) / 3;
        return QLatin1Char('[') + text +
               QString(std::max<qsizetype>(longer - 2, 0), QLatin1Char('~')) + QLatin1Char(']');
    }
    static bool IsMarked(const QString& text) {
        return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
    }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(context, "LanguageRules") == 0)
            return QString();
        return Marked(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The pseudo-translation for as long as the guard lives; English after.
class ScopedPseudoTranslation {
  public:
    ScopedPseudoTranslation() { toolkit::UseTranslation(std::make_unique<PseudoTranslator>()); }
    ~ScopedPseudoTranslation() { toolkit::UseLanguage(QStringLiteral("en")); }
    ScopedPseudoTranslation(const ScopedPseudoTranslation&) = delete;
    ScopedPseudoTranslation& operator=(const ScopedPseudoTranslation&) = delete;
};

}  // namespace testing_support
