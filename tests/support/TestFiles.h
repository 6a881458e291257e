// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "tests/support/Lists.h"

namespace testing_support {

// A fresh working directory and settings folder for one test.
class TempWorkDir {
  public:
    TempWorkDir() : old_(QDir::currentPath()), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        QDir::setCurrent(dir_.path());
        // Where the settings store looks, as the desktop tells a program.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + "/config"));
    }
    ~TempWorkDir() {
        QDir::setCurrent(old_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }

    std::filesystem::path path() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
    QString old_;
    QByteArray oldConfig_;
};

}  // namespace testing_support
