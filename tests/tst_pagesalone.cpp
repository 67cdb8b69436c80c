// Each page built alone, without the main window: given a colour chooser and a clipboard
// writer, and once its controls are built, it makes its tags from its own controls.

#include "forms/complexpage.h"
#include "forms/linkpage.h"
#include "forms/stringpage.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testsupport::find;

class PagesAloneTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void stringPage();
    void linkPage_data();
    void linkPage();
    void complexPage();

private:
    // What the pages hand to the clipboard.
    QStringList m_copied;
    forms::ClipboardWriter copier()
    {
        return [this](const QString& text) { m_copied.append(text); };
    }
};

void PagesAloneTest::stringPage()
{
    m_copied.clear();
    forms::StringPage page([](const QColor&) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); },
                           copier());
    page.ensureBuilt();
    find<QLineEdit>(&page, "MemoEdit1")->setText(QStringLiteral("abc"));
    find<QPushButton>(&page, "Button1")->click();
    find<QCheckBox>(&page, "CheckBox2")->setChecked(true);
    QCOMPARE(page.pendingStyle(0).italic, true);
    QCOMPARE(page.appliedStyle(0), (tags::Style{.color = 0x123456}));
    find<QPushButton>(&page, "Button7")->click();
    QCOMPARE(page.appliedStyle(0), (tags::Style{.color = 0x123456, .italic = true}));
    find<QPushButton>(&page, "Button4")->click();
    find<QPushButton>(&page, "Button5")->click();
    QCOMPARE(m_copied, QStringList{"<font color=\"#123456\" ><i>abc</i></font><br>"});
}

void PagesAloneTest::linkPage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    QTest::newRow("text link") << "TextLinkEdt3" << "Button12" << "<a href=\"x\"></a>";
    QTest::newRow("image") << "ImageLinkEdt" << "Button13" << "<img src=\"x\">";
    QTest::newRow("mail link") << "MailLinkEdt2" << "Button14" << "<a href=\"mailto:x\"></a>";
}

void PagesAloneTest::linkPage()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, tag);
    m_copied.clear();
    forms::LinkPage page(copier());
    page.ensureBuilt();
    page.findChild<QLineEdit*>(field)->setText(QStringLiteral("x"));
    page.findChild<QPushButton*>(button)->click();
    QCOMPARE(m_copied, QStringList{tag});
}

void PagesAloneTest::complexPage()
{
    m_copied.clear();
    forms::ComplexPage page(copier());
    page.ensureBuilt();
    find<QLineEdit>(&page, "moji2")->setText(QStringLiteral("b"));
    find<QLineEdit>(&page, "moji4")->setText(QStringLiteral("d"));
    find<QCheckBox>(&page, "Box4")->setChecked(true);
    find<QCheckBox>(&page, "CheckBox19")->setChecked(true);
    find<QPushButton>(&page, "Button10")->click();
    QCOMPARE(page.selection(), std::vector<int>{4});
    QCOMPARE(page.fieldStyle(4), (tags::Style{.color = std::nullopt, .bold = true}));

    find<QPushButton>(&page, "CheckStart")->click();
    QVERIFY(page.copyOrderMode());
    for (const char* box : {"Box4", "Box2"})
        QTest::mouseClick(find<QCheckBox>(&page, box), Qt::LeftButton, {}, QPoint(4, 8));
    QCOMPARE(page.copyOrder(), (std::vector<int>{4, 2}));
    QCOMPARE(find<QLineEdit>(&page, "CheckStatus")->text(), QStringLiteral("Box4:Box2"));
    find<QPushButton>(&page, "Button11")->click();
    QCOMPARE(m_copied, QStringList{"<font ><b>d</b></font><font >b</font>"});
}

QTEST_MAIN(PagesAloneTest)
#include "tst_pagesalone.moc"
