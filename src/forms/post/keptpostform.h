#pragma once
// The forms a post is kept in: the <span> HTML markup that the kept post, the history and the
// editor's own clipboard type hold it in, and the kept post's file, a JSON object with the view
// it was in. QtCore and the tag rules only.

#include "tags/composedpost.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace forms {

// The <span> HTML dialect writes every look a post can have, and reads back what it writes.
QString keptForm(const tags::ComposedPost& post);
tags::ComposedPost postOfKeptForm(const QString& kept);

// The clipboard type of a post copied inside the editor, in the kept form.
inline constexpr const char* kPostMimeType = "application/x-quorrel-post";

// A kept post: the post in the kept form, or the source view's text when it was shown.
struct KeptPostContent {
    bool sourceView = false;
    QString content;
    bool operator==(const KeptPostContent&) const = default;
};

QByteArray keptPostFile(const KeptPostContent& kept);
// Nothing when the bytes are not a kept post this program wrote.
std::optional<KeptPostContent> readKeptPostFile(const QByteArray& bytes);

}  // namespace forms
