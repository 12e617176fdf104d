#pragma once
// Texts that test the input window's wrapping: runs with and without places
// where a line may break.

#include <QByteArray>
#include <QString>

namespace quendal_test {

// HEX digits, as `xxd -p -c0` writes them: no place to break a line.
inline QString hex(int length)
{
    QString text(length, QLatin1Char('0'));
    for (int i = 0; i < length; ++i)
        text[i] = QLatin1Char("0123456789abcdef"[(i * 7 + i / 5) % 16]);
    return text;
}

// `piece` again and again, cut at `length`.
inline QString repeated(const QString &piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// Base64 of fixed pseudo-random bytes: "+" and "/" let lines break.
inline QString base64(int bytes)
{
    QByteArray data(bytes, '\0');
    quint32 state = 12345;
    for (char &byte : data) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 23);
    }
    return QString::fromLatin1(data.toBase64());
}

} // namespace quendal_test
