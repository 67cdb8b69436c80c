#pragma once
// A 2ch-type board's SETTING.TXT read into a board of the no-tags dialect.

#include "tags/board.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace text {

// The largest SETTING.TXT read; a real one is a few kilobytes.
inline constexpr qsizetype kSettingTxtLargest = 64 * 1024;

struct SettingTxtResult {
    std::optional<tags::Board> board;  // set when the file is read
    QString error;                     // else why not, in Japanese, naming the file and line
};

// The board of a SETTING.TXT's bytes: KEY=VALUE lines in CP932 or UTF-8 (UTF-8 when the bytes
// are valid UTF-8), CR LF or LF. Named after BBS_TITLE, else the folder of path; byte limit
// BBS_MESSAGE_COUNT, line limit twice BBS_LINE_NUMBER (0, no limit, for a key that is not
// there); characters outside CP932 kept as references unless BBS_UNICODE=change. Other keys
// and lines are passed over; of a key given twice the last counts. Refused: more than
// kSettingTxtLargest bytes, neither count key, a count that is not a whole number in
// 1 .. 1,000,000. path names the file in messages.
SettingTxtResult parseSettingTxt(const QByteArray& bytes, const QString& path);

// The same for the file at path, read only when it is not too large.
SettingTxtResult readSettingTxt(const QString& path);

}  // namespace text
