// The post page's history and the kept forms of a post, without widgets: which posts go in and
// in what order, what opening an entry puts in first, the cap, the names shown, and the files.

#include "forms/post/keptpostform.h"
#include "forms/post/posthistory.h"

#include <QTest>

using forms::PostHistory;

namespace {

const QDateTime kMorning(QDate(2027, 1, 4), QTime(9, 30));

QString kept(const char* text, const tags::RunStyle& style = {})
{
    tags::ComposedPost post;
    post.appendText(text, style);
    return forms::keptForm(post);
}

QStringList posts(const PostHistory& history)
{
    QStringList list;
    for (const PostHistory::Entry& entry : history.entries())
        list << entry.post;
    return list;
}

}  // namespace

class PostHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void copiesGoFirstOnce();
    void openingKeepsThePostBeingWritten_data();
    void openingKeepsThePostBeingWritten();
    void holdsTheLastTwenty();
    void namesShowTimeAndStart();
    void keptHistoryRoundTrip();
    void unreadableHistoryChangesNothing_data();
    void unreadableHistoryChangesNothing();
    void keptPostFile_data();
    void keptPostFile();
};

void PostHistoryTest::copiesGoFirstOnce()
{
    PostHistory history;
    history.add(kept("first"), kMorning);
    history.add(kept("second"), kMorning);
    history.add(kept("first"), kMorning);  // copied again: moves up, not in twice
    history.add(QString(), kMorning);      // an empty post is no entry
    QCOMPARE(posts(history), (QStringList{kept("first"), kept("second")}));
    QCOMPARE(history.indexOf(kept("second")), std::optional<std::size_t>(1));
    QCOMPARE(history.indexOf(kept("third")), std::nullopt);
}

// The post being written goes in first only when it differs from what was last copied or
// opened and from the entry opened, and is not empty.
void PostHistoryTest::openingKeepsThePostBeingWritten_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("added");
    QTest::newRow("changed since copied") << kept("edited") << true;
    QTest::newRow("as last copied") << kept("second") << false;
    QTest::newRow("the entry opened") << kept("first") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("only its look changed") << kept("second", tags::RunStyle{.bold = true}) << true;
}

void PostHistoryTest::openingKeepsThePostBeingWritten()
{
    QFETCH(QString, current);
    QFETCH(bool, added);
    PostHistory history;
    history.add(kept("first"), kMorning);
    history.add(kept("second"), kMorning);
    const std::optional<PostHistory::Opened> opened = history.open(1, current, kMorning);
    QVERIFY(opened);
    QCOMPARE(opened->post, kept("first"));
    QCOMPARE(opened->added, added);
    QCOMPARE(history.entries().size(), added ? 3u : 2u);
    if (added)
        QCOMPARE(history.entries().front().post, current);
    // What was opened counts as written now: opening another entry with it adds nothing.
    QCOMPARE(history.open(0, kept("first"), kMorning)->added, false);
    QCOMPARE(history.open(99, current, kMorning), std::nullopt);
}

void PostHistoryTest::holdsTheLastTwenty()
{
    PostHistory history;
    for (int i = 0; i < 25; ++i)
        history.add(kept(std::to_string(i).c_str()), kMorning);
    QCOMPARE(history.entries().size(), PostHistory::kLength);
    QCOMPARE(history.entries().front().post, kept("24"));
    QCOMPARE(history.entries().back().post, kept("5"));
}

void PostHistoryTest::namesShowTimeAndStart()
{
    PostHistory history;
    tags::ComposedPost post;
    post.appendText("一行目", tags::RunStyle{.bold = true});
    post.appendBreak();
    post.appendText("二行目はとても長くて二十文字を超えてしまう文です");
    history.add(forms::keptForm(post), kMorning);
    QCOMPARE(history.name(0), QStringLiteral("2027-01-04 09:30  一行目 二行目はとても長くて二十文字を超"));
}

void PostHistoryTest::keptHistoryRoundTrip()
{
    PostHistory history;
    history.add(kept("first"), kMorning);
    history.add(kept("<&>\"", tags::RunStyle{.color = 0xFF0000}), kMorning.addSecs(61));
    PostHistory again;
    QVERIFY(again.restore(history.kept()));
    QCOMPARE(again.entries(), history.entries());
    QCOMPARE(again.kept(), history.kept());
}

void PostHistoryTest::unreadableHistoryChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("{\"kind\":");
    QTest::newRow("another kind") << QByteArray(R"({"kind":"quorrel-post","version":1,"entries":[]})");
    QTest::newRow("a later version") << QByteArray(R"({"kind":"quorrel-history","version":2,"entries":[]})");
    QTest::newRow("no entries") << QByteArray(R"({"kind":"quorrel-history","version":1})");
    QTest::newRow("a bad time")
        << QByteArray(R"({"kind":"quorrel-history","version":1,"entries":[{"time":"noon","post":"a"}]})");
    QTest::newRow("a post not text")
        << QByteArray(R"({"kind":"quorrel-history","version":1,"entries":[{"time":"2027-01-04T09:30:00.000","post":1}]})");
}

void PostHistoryTest::unreadableHistoryChangesNothing()
{
    QFETCH(QByteArray, bytes);
    PostHistory history;
    history.add(kept("kept"), kMorning);
    QVERIFY(!history.restore(bytes));
    QCOMPARE(posts(history), QStringList{kept("kept")});
}

void PostHistoryTest::keptPostFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("sourceView");
    QTest::addColumn<QString>("content");
    const forms::KeptPostContent visual{false, kept("投稿", tags::RunStyle{.italic = true})};
    const forms::KeptPostContent source{true, QStringLiteral("[b]typed[/b")};
    QTest::newRow("visual") << forms::keptPostFile(visual) << true << false << visual.content;
    QTest::newRow("source") << forms::keptPostFile(source) << true << true << source.content;
    QTest::newRow("another view") << QByteArray(R"({"kind":"quorrel-post","version":1,"view":"split"})")
                                  << false << false << QString();
    QTest::newRow("a history") << QByteArray(R"({"kind":"quorrel-history","version":1,"view":"visual"})")
                               << false << false << QString();
    QTest::newRow("not an object") << QByteArray("[]") << false << false << QString();
}

void PostHistoryTest::keptPostFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(bool, sourceView);
    QFETCH(QString, content);
    const std::optional<forms::KeptPostContent> read = forms::readKeptPostFile(bytes);
    QCOMPARE(read.has_value(), readable);
    if (read)
        QCOMPARE(*read, (forms::KeptPostContent{sourceView, content}));
}

QTEST_GUILESS_MAIN(PostHistoryTest)
#include "tst_posthistory.moc"
