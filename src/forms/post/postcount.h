#pragma once
// The post page's count: the post's figures against the board's limits, what the board cannot
// write or its encoding hold, and the notes of the last paste and of the kept files.

#include "forms/post/postpicture.h"

#include <QString>

namespace forms {

struct PostCount {
    QString text;  // a line each
    bool overLimit = false;
};

struct CountNotes {
    int tagsKeptAsText = 0;  // in the last paste or source read
    QString notice;          // a refused paste
    QString keepingFault;    // a kept file that cannot be written
};

PostCount postCount(const PostPicture& picture, const CountNotes& notes);

}  // namespace forms
