// A document's plain text read a slice at a time: the slices make up toPlainText() exactly,
// however the document was built and however small the slices, and the bytes written a slice
// at a time are those of the whole.

#include "text/documentreader.h"
#include "text/encoder.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <functional>
#include <memory>

using Build = std::function<void(QTextDocument&)>;
// The row table carries std::function values through QTest::addColumn and QFETCH, which store them
// in QVariant-like holders and so need Build known as a metatype.
Q_DECLARE_METATYPE(Build)

namespace {

Build plainText(const QString& text)
{
    // The text is captured by value because the builder runs later, in the test function, when the
    // data function and its locals are gone.
    return [text](QTextDocument& document) { document.setPlainText(text); };
}

}  // namespace

class DocumentReaderTest : public QObject {
    Q_OBJECT

private slots:
    void slicesMakeThePlainText_data();
    void slicesMakeThePlainText();
    void documentChangedOrGone();
};

void DocumentReaderTest::slicesMakeThePlainText_data()
{
    QTest::addColumn<Build>("build");
    const QString smile = QStringLiteral("😀");
    QTest::newRow("empty") << plainText(QString());
    QTest::newRow("one line") << plainText(QStringLiteral("<b>日本語</b>"));
    QTest::newRow("empty lines, a final break") << plainText(QStringLiteral("\n\na\n\n"));
    QTest::newRow("CR LF and a CR alone become line feeds") << plainText(QStringLiteral("a\r\nb\rc"));
    QTest::newRow("emoji everywhere") << plainText(smile + smile + "\n" + smile + "a" + smile);
    // The five units before the break are D83D, D83D DE00, DE00: a lone high one, a real pair, a
    // lone low one. A reader that pairs by counting units would join the wrong two.
    QTest::newRow("unpaired surrogates, a high one before a pair")
        << plainText(QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00) + QChar(0xDE00) + "\n" +
                     QChar(0xD83D));
    QTest::newRow("line separator and no-break space inside a line")
        << plainText(QStringLiteral("a\u2028b\u00A0c\u2029d"));
    // Three times the longest slice in one line, so even the largest size below has to cut inside
    // a line, and the emoji begins just where a third full slice would end.
    QTest::newRow("a line longer than a slice")
        << plainText(QString(3 * text::DocumentReader::kSliceLength, u'x') + smile + "\nあ");
    // Typed out of order, the document's pieces lie in its memory in another order than in
    // its text.
    QTest::newRow("inserted in the middle, line by line") << Build([](QTextDocument& document) {
        QTextCursor cursor(&document);
        for (int i = 0; i < 300; ++i) {
            cursor.setPosition(document.characterCount() / 2);
            cursor.insertText(QStringLiteral("%1行😀").arg(i));
            if (i % 3 == 0)
                cursor.insertBlock();
        }
    });
    QTest::newRow("a table and a frame") << Build([](QTextDocument& document) {
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("before"));
        QTextTable* table = cursor.insertTable(2, 2);
        table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("cell"));
        // insertTable() leaves the cursor in the table's first cell. Without this move the frame
        // would be nested in that cell instead of following the table.
        cursor.movePosition(QTextCursor::End);
        cursor.insertFrame(QTextFrameFormat());
        cursor.insertText(QStringLiteral("framed"));
    });
}

void DocumentReaderTest::slicesMakeThePlainText()
{
    QFETCH(Build, build);
    QTextDocument document;
    build(document);
    const QString plain = document.toPlainText();
    text::ByteForm form;
    const std::string whole = text::encoded(plain, form);
    // A size of 1 is smaller than a surrogate pair, which is why a slice may exceed the size asked
    // for by one unit: at an emoji, next(1) has to give both halves. Cut apart, each half would be
    // encoded as an unpaired surrogate and the bytes would differ from the whole.
    for (const qsizetype most : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), qsizetype(500),
                                 text::DocumentReader::kSliceLength}) {
        text::DocumentReader reader(document);
        QString read;
        std::string bytes;
        for (QStringView slice = reader.next(most); !slice.isEmpty(); slice = reader.next(most)) {
            QVERIFY(slice.size() <= most + 1);
            read += slice;
            text::appendEncoded(slice, form, bytes);
        }
        QVERIFY(reader.atEnd());
        QCOMPARE(read, plain);
        QVERIFY2(bytes == whole, qPrintable(QStringLiteral("slices of %1").arg(most)));
    }
}

// A document changed between two slices is read on in its new text; one that goes leaves
// nothing to read.
void DocumentReaderTest::documentChangedOrGone()
{
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(QStringLiteral("abcdef"));
    text::DocumentReader reader(*document);
    QCOMPARE(reader.next(2), QStringLiteral("ab"));
    document->setPlainText(QStringLiteral("xyz"));
    // The reader keeps its position, 2, not its text: of "xyz" the first two characters count as
    // read, and only "z" is left.
    QCOMPARE(reader.next(2), QStringLiteral("z"));
    QVERIFY(reader.atEnd());
    QVERIFY(reader.next(2).isEmpty());

    // Only one of three characters is read before the document goes, so atEnd() turning true below
    // comes from the document's end of life, not from the text running out.
    text::DocumentReader goes(*document);
    QCOMPARE(goes.next(1), QStringLiteral("x"));
    document.reset();
    QVERIFY(goes.atEnd());
    QVERIFY(goes.next(1).isEmpty());
}

QTEST_MAIN(DocumentReaderTest)
#include "tst_documentreader.moc"
