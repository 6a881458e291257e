// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/TextHelpers.h"

#include <string_view>

#include "knowledge/Language.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace knowledge {

namespace {

// What a number may hold anywhere and its value ignores: blanks, tabs and
// line feeds.
constexpr std::string_view kIgnoredInNumbers = " \t\n";

// High Windows-1252 bytes are negative where char is signed, so the range tests below compare this
// unsigned value: 0xE0 must read as 224, not -32.
unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// A plain range test, independent of the C locale and defined for high bytes, which std::isdigit
// does not take as negative values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest decimal number at the start of s (already free of ignored
// characters), as text that std::from_chars takes; empty when there is none.
struct NumberPrefix {
    // A leading '-' stays in the text, since std::from_chars accepts it but refuses a '+'.
    std::string text;               // without a leading '+'
    // Digits before the point, leading zeros not counted, plus the written exponent: "012e3" gives
    // 2 + 3 = 5. Only its sign matters, to tell overflow from underflow.
    long long decimalExponent = 0;  // rough magnitude, for out-of-range results
    bool negative = false;
};

// One pass over sign, integer digits, fraction and exponent. Each part is taken only if it is
// complete, so "12abc" gives "12" and "2e" gives "2". A sign or point without any digit gives an
// empty result.
NumberPrefix ScanNumber(const std::string& s) {
    NumberPrefix out;
    size_t i = 0;
    std::string text;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        out.negative = s[i] == '-';
        if (out.negative)
            text += '-';
        ++i;
    }
    size_t digits = 0;
    long long integerDigits = 0;
    // Leading zeros go into the text but not into the magnitude, so a long run of them cannot make
    // a tiny number look huge.
    bool leading = true;
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != '0')
            leading = false;
        if (!leading)
            ++integerDigits;
        text += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        // j looks ahead while i stays on the point: i moves only if there is a digit on one side
        // of it. Thus "5." and ".5" are numbers and "." is not.
        size_t j = i + 1;
        std::string fraction;
        while (j < s.size() && IsDigit(s[j]))
            fraction += s[j++];
        if (digits > 0 || !fraction.empty()) {
            text += '.';
            text += fraction;
            digits += fraction.size();
            i = j;
        }
    }
    if (digits == 0)
        return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        // The exponent is built apart and joined to the text only once a digit follows it, so an
        // 'e' that begins something else ends the number instead of spoiling it.
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-')
                exponent += '-';
            ++j;
        }
        const size_t firstDigit = j;
        while (j < s.size() && IsDigit(s[j]))
            exponent += s[j++];
        if (j > firstDigit) {
            text += exponent;
            long long e = 0;
            // Stopping once e reaches 100000 keeps a very long exponent from overflowing. The text
            // still has every digit, and the magnitude needs only the right sign.
            for (size_t k = firstDigit; k < j && e < 100000; ++k)
                e = e * 10 + (s[k] - '0');
            integerDigits += (exponent.size() > 1 && exponent[1] == '-') ? -e : e;
        }
    }
    out.text = text;
    out.decimalExponent = integerDigits;
    return out;
}

// Turns the scanned text into a double without using the locale, so the decimal sign is a point on
// every system. Too large a number becomes infinity with its sign, too small a one 0.
double ConvertNumber(const NumberPrefix& n) {
    double value = 0;
    const char* begin = n.text.data();
    const char* end = begin + n.text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // std::from_chars reports overflow and underflow by the same error and leaves value alone.
    // "1e999" has magnitude 1 + 999, so it is infinite; "1e-999" has 1 - 999, so it is 0.
    if (ec == std::errc::result_out_of_range) {
        if (n.decimalExponent > 0)
            return n.negative ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
        return 0.0;
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

// The common case, a number of a few plain digits, read without the general
// scan: the board reads one at every step of its replay.
bool ReadPlainDigits(std::string_view t, double& value) {
    // Nine digits reach at most 999999999, which fits even a 32-bit long. Longer texts go through
    // the general scan.
    if (t.empty() || t.size() > 9)
        return false;
    long n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    value = static_cast<double>(n);
    return true;
}

// Most answers are objects: their first character that counts already
// shows that no number follows.
bool CannotStartNumber(std::string_view t) {
    // Must skip the same characters as NumberValue drops, or a number behind a tab would be taken
    // for none.
    const size_t first = t.find_first_not_of(kIgnoredInNumbers);
    if (first == std::string_view::npos)
        return true;
    const char c = t[first];
    return !IsDigit(c) && c != '+' && c != '-' && c != '.';
}

}  // namespace

// The letters a to z and most accented ones lie 32 above their capitals. The few in 0x80 to 0x9F
// do not and are listed. ÿ must be caught there: 0xFF - 32 would give 0xDF, which is ß.
char UpperChar(char c) {
    const unsigned char b = Byte(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 32);
    switch (b) {
        case 0x9A:
            return static_cast<char>(0x8A);  // š Š
        case 0x9C:
            return static_cast<char>(0x8C);  // œ Œ
        case 0x9E:
            return static_cast<char>(0x8E);  // ž Ž
        case 0xFF:
            return static_cast<char>(0x9F);  // ÿ Ÿ
        default:
            break;
    }
    // à..þ map onto À..Þ, except ÷, whose partner × is no letter.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 32);
    return c;
}

// The inverse of UpperChar. The accented range stops at 0xDE, so ß (0xDF), which has no capital in
// this code page, is left alone by both.
char LowerChar(char c) {
    const unsigned char b = Byte(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 32);
    switch (b) {
        case 0x8A:
            return static_cast<char>(0x9A);
        case 0x8C:
            return static_cast<char>(0x9C);
        case 0x8E:
            return static_cast<char>(0x9E);
        case 0x9F:
            return static_cast<char>(0xFF);
        default:
            break;
    }
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<char>(b + 32);
    return c;
}

std::string UpperCase(const std::string& t) {
    std::string out = t;
    for (char& c : out)
        c = UpperChar(c);
    return out;
}

std::string LowerCase(const std::string& t) {
    std::string out = t;
    for (char& c : out)
        c = LowerChar(c);
    return out;
}

std::string Trim(const std::string& t) {
    const auto first = t.find_first_not_of(' ');
    // A text of blanks alone has no first character to keep. Without this return, substr would be
    // given npos and throw.
    if (first == std::string::npos)
        return {};
    const auto last = t.find_last_not_of(' ');
    return t.substr(first, last - first + 1);
}

std::string SentenceCase(const std::string& t) {
    if (t.empty())
        return {};
    std::string out = LowerCase(t);
    out[0] = UpperChar(t[0]);
    return out;
}

std::string ShownCase(const std::string& t) {
    // An empty text takes this way too, since SentenceCase returns it empty; below, out[0] is
    // therefore a real character.
    if (Rules().foldCase || t.empty())
        return SentenceCase(t);
    std::string out = t;
    out[0] = UpperChar(t[0]);
    return out;
}

std::string StoredObjectCase(const std::string& t) {
    return Rules().foldCase ? LowerCase(t) : t;
}

// The mark is added only where it is missing: "is it alive" and "is it alive?" both end in one. An
// empty question reads "?".
std::string QuestionCaption(const std::string& q) {
    std::string out = ShownCase(q);
    if (q.empty() || q.back() != '?')
        out += '?';
    return out;
}

namespace {

// Serves both Fill overloads. What a part brings in is appended and not scanned again: "%1 and %2"
// with "x %2" and "y" gives "x %2 and y". Only one digit counts, so "%10" is part 1 followed by
// "0".
template <typename Parts>
std::string FillFrom(std::string_view pattern, const Parts& parts) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) {
                // An initializer_list has no operator[], so the part is reached through begin(),
                // which works for the vector as well.
                out += parts.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    return FillFrom(pattern, parts);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& parts) {
    return FillFrom(pattern, parts);
}

// Tries the cheap ways first: plain digits, then a first character that rules a number out. Only
// the rest is copied without its ignored characters and scanned, so "1 2" reads as 12.
double NumberValue(std::string_view t) {
    if (double plain = 0; ReadPlainDigits(t, plain))
        return plain;
    if (CannotStartNumber(t))
        return 0.0;
    std::string s;
    s.reserve(t.size());
    for (char c : t)
        if (kIgnoredInNumbers.find(c) == std::string_view::npos)
            s += c;
    const NumberPrefix n = ScanNumber(s);
    if (n.text.empty())
        return 0.0;
    return ConvertNumber(n);
}

// Shares the scan with NumberValue but drops only the outer blanks, so "1 2" is refused here.
// value is left untouched when the result is false.
bool ParseWholeNumber(const std::string& t, double& value) {
    const std::string s = Trim(t);
    if (s.empty())
        return false;
    const NumberPrefix n = ScanNumber(s);
    if (n.text.empty())
        return false;
    // Everything but a '+' sign must have been taken by the scan.
    const size_t taken = n.text.size() + (s[0] == '+' ? 1 : 0);
    // "+7" scans to "7", and 1 + 1 matches its two characters. "7x" also scans to "7", but 1 is
    // short of 2, so it is refused.
    if (taken != s.size())
        return false;
    value = ConvertNumber(n);
    return true;
}

std::int16_t RoundToInt16(double v) {
    // NaN fails both range tests below, and casting it to an integer is undefined, so it is
    // settled first.
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    // Limits are tested on the double, before the cast, which is undefined out of range: 40000 and
    // infinity both give 32767.
    if (r >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (r <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

// The first character is skipped, not checked, so the caller must know that the answer is a
// reference: "*12" gives 12.
double ReferencedNumber(const std::string& answer) {
    return answer.size() > 1 ? NumberValue(std::string_view(answer).substr(1)) : 0.0;
}

std::int16_t ReferencedPosition(const std::string& answer) {
    return RoundToInt16(ReferencedNumber(answer));
}

std::int16_t ReferencedRecord(const KnowledgeBase& kb, const std::string& answer) {
    const std::int16_t position = ReferencedPosition(answer);
    return HoldsPosition(kb, position) ? position : std::int16_t{0};
}

// The first character is kept for the sign, a blank when n is not negative: 42 gives " 42" and -42
// gives "-42". MakeReference relies on that place.
std::string SignedNumberText(long long n) {
    // Negated as unsigned, because the smallest long long has no positive counterpart and negating
    // it would overflow.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string out(1, n < 0 ? '-' : ' ');
    out += std::to_string(magnitude);
    return out;
}

std::string MakeReference(std::int16_t position) {
    std::string out = SignedNumberText(position);
    // Writes over the sign's place, so " 12" becomes "*12". The position must not be negative, as
    // its sign would be lost.
    out[0] = '*';
    return out;
}

std::string PlainNumberText(double v) {
    // Below 1e15 a whole double is exact and fits a long long, so it is written without an
    // exponent; negative zero comes out as "0". Fractions and larger values take the shortest text
    // that reads back to the same double.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

bool IsDeletedExactly(std::string_view text) {
    return text == kDeletedMarker;
}

bool IsDeletedInSentenceCase(std::string_view sentenceCased) {
    // Built once, on the first call. SentenceCase does not consult the language's rules, so the
    // kept text stays right whatever language is set.
    static const std::string kShown = SentenceCase(std::string(kDeletedMarker));
    return sentenceCased == kShown;
}

bool IsDeletedInAnyCase(std::string_view text) {
    return UpperCase(std::string(text)) == kDeletedMarker;
}

}  // namespace knowledge
