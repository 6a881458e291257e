// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Encoding.h"

#include <algorithm>

namespace toolkit {

namespace {

// 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to the C1
// controls of the same value, so that they survive a load and a save.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ByteFor(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

// CR and LF, and the line ends of Unicode that other programs put in what
// they copy: NEL, the line separator and the paragraph separator.
bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x0085) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

QString FromBytes(const std::string& bytes) {
    // Filled in place: every redraw converts its captions.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        *to++ = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t(b);
    }
    return out;
}

std::string ToBytes(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const int b = ByteFor(c.unicode());
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

bool Representable(QChar c) {
    return ByteFor(c.unicode()) >= 0;
}

bool Representable(const QString& text) {
    for (QChar c : text)
        if (!Representable(c))
            return false;
    return true;
}

void FoldLineBreaks(QString& text, int& position) {
    if (std::none_of(text.begin(), text.end(), IsLineBreak))
        return;
    QString out;
    out.reserve(text.size());
    int moved = position;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            if (i + 1 < position)
                --moved;  // two characters became one
            ++i;
        }
        out += IsLineBreak(c) ? QChar(QLatin1Char(' ')) : c;
    }
    text = out;
    position = moved;
}

std::optional<QString> StorableText(const QString& text, qsizetype allowedControls) {
    QString stored = text.normalized(QString::NormalizationForm_C);
    int position = 0;
    FoldLineBreaks(stored, position);
    if (!Representable(stored) || ControlCount(stored) > allowedControls)
        return std::nullopt;
    return stored;
}

qsizetype ControlCount(const QString& text) {
    qsizetype count = 0;
    for (QChar c : text)
        count += c.category() == QChar::Other_Control;
    return count;
}

QString ForDisplay(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

}  // namespace toolkit
