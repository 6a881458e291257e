// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>

#include "Lists.h"

namespace testing_support {

// A fresh working directory and settings folder for one test.
class TempWorkDir {
  public:
    TempWorkDir() : old_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/config");
    }
    ~TempWorkDir() { QDir::setCurrent(old_); }

    std::filesystem::path path() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
    QString old_;
};

}  // namespace testing_support
