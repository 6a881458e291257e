// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines of the process benchmarks, built the same way as the game
// and started the same way, with the same probe:
//   label  a window with one label, the least window that starts the font
//          system;
//   start  a window whose button does what START must at least do: store a
//          settings value, read the list file, show one message box, then a
//          plain window of the board's 88 controls.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QWidget>
#include <string>

#include "bench/Files.h"

namespace {

// 22 rows of a frame holding two options and a label, at the board's
// places (in pixels at 96 dots per inch), the first row captioned.
QWidget* PlainBoard(const QString& firstCaption) {
    auto* board = new QWidget;
    board->setObjectName(QStringLiteral("PlainBoard"));
    board->setAttribute(Qt::WA_DeleteOnClose);
    board->setFixedSize(520, 409);
    for (int r = 1; r <= 22; ++r) {
        auto* frame = new QFrame(board);
        frame->setGeometry(6, 12 + 18 * (r - 1), 499, 13);
        (new QRadioButton(QStringLiteral("Yes"), frame))->setGeometry(0, 0, 43, 13);
        (new QRadioButton(QStringLiteral("No"), frame))->setGeometry(42, 0, 49, 13);
        auto* label = new QLabel(r == 1 ? firstCaption : QString(), frame);
        label->setGeometry(90, 0, 420, 13);
        frame->setVisible(r == 1);
    }
    return board;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "label") {
        QLabel label(QStringLiteral("Ponderix"));
        label.show();
        return app.exec();
    }
    if (mode != "start")
        return 64;
    QWidget start;
    start.setObjectName(QStringLiteral("PlainStart"));
    auto* button = new QPushButton(QStringLiteral("START"), &start);
    button->setObjectName(QStringLiteral("Command1"));
    QObject::connect(button, &QPushButton::clicked, &start, [&start] {
        QSettings settings(QStringLiteral("PonderixBaseline"), QStringLiteral("PonderixBaseline"));
        settings.setValue(QStringLiteral("Settings/Data"),
                          settings.value("Settings/Data").toInt() + 1);
        settings.sync();
        const std::string bytes = bench::ReadInOneGo("objects.lst");
        QMessageBox::information(&start, QStringLiteral("Ponderix"),
                                 QStringLiteral("Think of an object"));
        PlainBoard(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.find('\r'))))
            ->show();
        start.hide();
    });
    start.show();
    return app.exec();
}
