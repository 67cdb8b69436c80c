// The multi-line text field: a long paste goes in over several turns of the event loop and
// still behaves as one paste done at once.

#include "widgets/textarea.h"
#include "widgetsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <memory>

using widgetsupport::setClipboardText;

namespace {

// Lines of mixed text, enough for several slices of a paste.
QString manyLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1: abc あいう 漢字 😀 <b>&\"</b>\n").arg(i);
    return text;
}

// What a user does to the field while a paste is under way.
enum class Interruption { TypeAKey, Click, PasteAgain, ProgramFinishes, None };

}  // namespace

Q_DECLARE_METATYPE(Interruption)

class TextAreaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { widgetsupport::initApplication(); }
    void init();
    void cleanup() { m_area.reset(); }

    void shortPasteGoesInAtOnce_data();
    void shortPasteGoesInAtOnce();
    void longPasteLeavesTheWindowFree();
    void inputDuringAPasteComesAfterIt_data();
    void inputDuringAPasteComesAfterIt();
    void readOnlyFieldTakesNoPaste();
    void fieldGoesDuringAPaste();

private:
    // Selects from..to of the field's text.
    void select(int from, int to)
    {
        QTextCursor cursor = m_area->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_area->setTextCursor(cursor);
    }

    std::unique_ptr<widgets::TextArea> m_area;
};

void TextAreaTest::init()
{
    m_area = std::make_unique<widgets::TextArea>();
    m_area->resize(400, 300);
    widgetsupport::showAndActivate(m_area.get());
}

void TextAreaTest::shortPasteGoesInAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");  // pasted over "REPLACE" in "keep REPLACE keep"
    QTest::newRow("CR LF is one line break") << "<b>a</b>\r\nb\tc\n" << "keep <b>a</b>\nb\tc\n keep";
    QTest::newRow("Japanese and emoji") << "漢字😀" << "keep 漢字😀 keep";
    // A line is never cut, so one longer than a slice goes in at once.
    const QString line = QStringLiteral("x").repeated(100'000);
    QTest::newRow("a long line") << line << "keep " + line + " keep";
}

void TextAreaTest::shortPasteGoesInAtOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    m_area->setPlainText(QStringLiteral("keep REPLACE keep"));
    select(5, 12);
    setClipboardText(text);
    QSignalSpy finished(m_area.get(), &widgets::TextArea::pasteFinished);
    m_area->paste();
    QVERIFY(!m_area->pasting());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_area->toPlainText(), result);
    QCOMPARE(m_area->textCursor().position(), result.size() - 5);  // after the pasted text
    m_area->undo();
    QCOMPARE(m_area->toPlainText(), QStringLiteral("keep REPLACE keep"));
}

void TextAreaTest::longPasteLeavesTheWindowFree()
{
    const QString text = manyLines(20'000);
    m_area->setPlainText(QStringLiteral("keep REPLACE keep"));
    select(5, 12);
    setClipboardText(text);
    QSignalSpy finished(m_area.get(), &widgets::TextArea::pasteFinished);
    m_area->paste();

    // The first slice is in, the rest waits for the event loop.
    QVERIFY(m_area->pasting());
    const int first = m_area->document()->characterCount();
    QVERIFY2(first > 5 && first < text.size() / 4, qPrintable(QString::number(first)));
    QVERIFY(finished.wait(60'000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_area->pasting());

    QCOMPARE(m_area->toPlainText(), "keep " + text + " keep");
    QCOMPARE(m_area->textCursor().position(), 5 + text.size());
    m_area->undo();  // the whole paste is one step
    QCOMPARE(m_area->toPlainText(), QStringLiteral("keep REPLACE keep"));
    m_area->redo();
    QCOMPARE(m_area->toPlainText(), "keep " + text + " keep");
}

void TextAreaTest::inputDuringAPasteComesAfterIt_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<QString>("after");  // what follows the paste in the field
    QTest::newRow("a key typed") << Interruption::TypeAKey << "x";
    QTest::newRow("a click") << Interruption::Click << "";
    QTest::newRow("another paste") << Interruption::PasteAgain << "";
    QTest::newRow("the program") << Interruption::ProgramFinishes << "";
}

void TextAreaTest::inputDuringAPasteComesAfterIt()
{
    QFETCH(Interruption, interruption);
    QFETCH(QString, after);
    const QString text = manyLines(20'000);
    m_area->setPlainText(QStringLiteral("a"));
    m_area->moveCursor(QTextCursor::End);
    setClipboardText(text);
    m_area->paste();
    QVERIFY(m_area->pasting());

    QString expected = "a" + text + after;
    switch (interruption) {
    case Interruption::TypeAKey:
        QTest::keyClick(m_area.get(), Qt::Key_X);
        break;
    case Interruption::Click: {
        // The click lands on the text the field showed.
        const int shown = m_area->cursorForPosition(QPoint(5, 5)).position();
        QVERIFY(shown > 0);  // the view follows the paste
        QTest::mouseClick(m_area->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_area->textCursor().position(), shown);
        break;
    }
    case Interruption::PasteAgain:
        setClipboardText(QStringLiteral("second"));
        m_area->paste();
        expected += QStringLiteral("second");
        break;
    case Interruption::ProgramFinishes:
        widgets::finishPaste(m_area.get());
        break;
    case Interruption::None:
        break;
    }
    QVERIFY(!m_area->pasting());
    QCOMPARE(m_area->toPlainText(), expected);
}

void TextAreaTest::readOnlyFieldTakesNoPaste()
{
    m_area->setPlainText(QStringLiteral("help"));
    m_area->setReadOnly(true);
    setClipboardText(manyLines(20'000));
    m_area->paste();
    QVERIFY(!m_area->pasting());
    QCOMPARE(m_area->toPlainText(), QStringLiteral("help"));
}

// The window closes part way through a paste: nothing is left to run on the field.
void TextAreaTest::fieldGoesDuringAPaste()
{
    setClipboardText(manyLines(20'000));
    m_area->paste();
    QVERIFY(m_area->pasting());
    m_area.reset();
    QTest::qWait(50);
}

QTEST_MAIN(TextAreaTest)
#include "tst_textarea.moc"
