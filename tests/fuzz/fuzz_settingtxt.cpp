// The SETTING.TXT reader on any bytes: a file is either read into a no-tags board whose limits
// are within the allowed counts, or refused with a message naming the file; and a board it
// reads, written back as a SETTING.TXT of its own, reads as the same board.

#include "fuzzcheck.h"
#include "text/settingtxt.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace {

// The folder names the board when the file has no BBS_TITLE.
const QString kPath = QStringLiteral("/boards/news/SETTING.TXT");

// The board's own SETTING.TXT, in UTF-8.
QByteArray settingTxtOf(const tags::Board& board)
{
    QByteArray text = "BBS_TITLE=" + QByteArray::fromStdString(board.name) + '\n';
    if (board.byteLimit != 0)
        text += "BBS_MESSAGE_COUNT=" + QByteArray::number(board.byteLimit) + '\n';
    if (board.lineLimit != 0)
        text += "BBS_LINE_NUMBER=" + QByteArray::number(board.lineLimit / 2) + '\n';
    text += board.unicodeKept ? "BBS_UNICODE=pass\n" : "BBS_UNICODE=change\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const text::SettingTxtResult read = text::parseSettingTxt(bytes, kPath);
    FUZZ_CHECK(read.board.has_value() == read.error.isEmpty());
    if (!read.board) {
        FUZZ_CHECK(read.error.contains(kPath));
        return 0;
    }
    FUZZ_CHECK(bytes.size() <= text::kSettingTxtLargest);
    const tags::Board& board = *read.board;
    FUZZ_CHECK(board.dialect == tags::Dialect::Plain);
    FUZZ_CHECK(!board.name.empty());
    FUZZ_CHECK(board.byteLimit >= 0 && board.byteLimit <= 1'000'000);
    FUZZ_CHECK(board.lineLimit >= 0 && board.lineLimit <= 2'000'000 && board.lineLimit % 2 == 0);
    FUZZ_CHECK(board.byteLimit != 0 || board.lineLimit != 0);

    const QByteArray again = settingTxtOf(board);
    if (again.size() <= text::kSettingTxtLargest) {
        const text::SettingTxtResult reread = text::parseSettingTxt(again, kPath);
        FUZZ_CHECK(reread.board == read.board);
    }
    return 0;
}
