/*
 * Turns the bytes of a settings file into a Board, or into a message saying why not.
 * readSettingTxt only fetches the bytes; parseSettingTxt checks their size, has them decoded, goes
 * through the lines once and then settles the name. A bad count ends the reading at once, so a
 * result holds either a board or an error, never both.
 */
#include "text/settingtxt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <iconv.h>

namespace text {

namespace {

// Twice this still fits an int, which the doubled line limit needs.
constexpr qint64 kLargestCount = 1'000'000;

// CP932 bytes as text; a byte sequence CP932 does not hold becomes U+FFFD.
QString fromCp932(const QByteArray& bytes)
{
    const iconv_t cd = iconv_open("UTF-8", tags::encodingNames(tags::Encoding::Cp932).iconv);
    // Latin-1 still reads the ASCII keys and digits, so the limits are found even without the
    // converter.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    // A CP932 byte gives at most three bytes of UTF-8, as a half-width kana does, and so does each
    // replaced byte. The buffer therefore never runs out, and a failure in the loop is down to the
    // input.
    QByteArray utf8(bytes.size() * 3 + 3, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = std::size_t(bytes.size());
    char* out = utf8.data();
    std::size_t outLeft = std::size_t(utf8.size());
    // iconv stops with in at the sequence it could not read. One byte is skipped, U+FFFD is
    // written as its three UTF-8 bytes, and the next call goes on from there.
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        // An invalid or cut-off sequence: its first byte is replaced and reading goes on.
        ++in, --inLeft;
        for (const char byte : {'\xEF', '\xBF', '\xBD'})
            *out++ = byte, --outLeft;
    }
    iconv_close(cd);
    utf8.truncate(out - utf8.data());
    return QString::fromUtf8(utf8);
}

QString decoded(const QByteArray& bytes)
{
    // UTF-8 is tried first because its strict form shows errors; pure ASCII reads the same either
    // way.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromCp932(bytes);
    // A byte order mark left in would become part of the first line's key, which would then match
    // nothing.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString shownName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// What a value looks like in a message: short enough for a message box.
QString shownValue(QStringView value)
{
    constexpr qsizetype kShown = 32;
    return value.size() <= kShown ? value.toString() : value.first(kShown).toString() + u'…';
}

struct Count {
    int value = 0;  // 0: not given
    qsizetype line = 0;
    QString text;
};

bool isWholeNumber(QStringView text, int& value)
{
    // Seven digits are the length of 1,000,000, so the conversion below cannot overflow. Signs,
    // full-width digits and an empty value are refused, while "0000100" passes as 100. value is
    // set only on success.
    if (text.isEmpty() || text.size() > 7)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    const qint64 number = text.toLongLong();
    if (number < 1 || number > kLargestCount)
        return false;
    value = int(number);
    return true;
}

}  // namespace

SettingTxtResult parseSettingTxt(const QByteArray& bytes, const QString& path)
{
    if (bytes.size() > kSettingTxtLargest)
        return {std::nullopt,
                QCoreApplication::translate("SettingTxt", "%1 は 64 KB を超えているため、SETTING.TXT として読み込めません。")
                    .arg(shownName(path))};

    tags::Board board;
    board.dialect = tags::Dialect::Plain;
    board.encoding = tags::Encoding::Cp932;
    QString title;
    bool messageCountGiven = false;
    bool lineNumberGiven = false;

    const QString text = decoded(bytes);
    qsizetype lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The first "=" divides the line, so a title may hold more of them.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = line.first(equals).trimmed();
        const QStringView value = line.sliced(equals + 1).trimmed();
        const bool messageCount = key == u"BBS_MESSAGE_COUNT";
        const bool lineCount = key == u"BBS_LINE_NUMBER";
        if (messageCount || lineCount) {
            int number = 0;
            if (!isWholeNumber(value, number))
                return {std::nullopt,
                        QCoreApplication::translate("SettingTxt", "%1 の %2 行目: %3 の値「%4」は 1 から 1,000,000 までの整数"
                                       "ではありません。")
                            .arg(shownName(path))
                            .arg(lineNumber)
                            .arg(key.toString(), shownValue(value))};
            if (messageCount)
                board.byteLimit = number, messageCountGiven = true;
            else
                board.lineLimit = number * 2, lineNumberGiven = true;
        } else if (key == u"BBS_TITLE") {
            title = value.toString();
        } else if (key == u"BBS_UNICODE") {
            board.unicodeKept = value != u"change";
        }
    }
    // One of the two keys is enough.
    if (!messageCountGiven && !lineNumberGiven)
        return {std::nullopt,
                QCoreApplication::translate("SettingTxt", "%1 には BBS_MESSAGE_COUNT も BBS_LINE_NUMBER もありません。")
                    .arg(shownName(path))};
    // Also reached when BBS_TITLE is there but blank. "news/SETTING.TXT" gives "news"; a bare file
    // name has "." as its folder and is used itself.
    if (title.isEmpty()) {
        const QFileInfo file(path);
        title = file.dir().dirName();
        if (title.isEmpty() || title == u".")
            title = file.fileName();
    }
    board.name = title.toStdString();
    return {board, QString()};
}

// A read that fails yields no bytes, which the parser refuses for having neither count key.
SettingTxtResult readSettingTxt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QCoreApplication::translate("SettingTxt", "%1 を開けません。").arg(shownName(path))};
    // One byte more than allowed is enough to tell a file that is too large.
    return parseSettingTxt(file.read(kSettingTxtLargest + 1), path);
}

}  // namespace text
