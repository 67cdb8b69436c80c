// How the windows look on a light and on a dark desktop theme, in Japanese and in English:
// every caption shows whole and reads against what is drawn behind it, the fixed caption
// colours stay as designed where they read, every bevel shows all four edges and every control
// lies inside the frame drawn around it. Also where a window opens on a screen too small for it.

#include "forms/mainwindow.h"
#include "forms/previewwindow.h"
#include "forms/usagewindow.h"
#include "forms/versionwindow.h"
#include "widgets/groupbox.h"
#include "widgets/platform.h"
#include "widgets/themecolors.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using forms::MainWindow;
using forms::UsageWindow;
using testsupport::find;
using widgets::Language;

namespace {

// A dark theme as desktops give it: light text on dark grey.
QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(60, 60, 60));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return palette;
}

// What the user sees of the widget's area: the window drawn there, the widget's parents,
// siblings and children included.
QImage shot(QWidget* widget, const QRect& area)
{
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor mostCommonColor(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(common))
            common = it.key();
    return QColor(common);
}

// The most common colour is the background; the one that stands out most from it, the text.
struct Measure {
    QColor background;
    QColor text;
    double contrast = 1.0;
};

Measure measure(const QImage& image)
{
    Measure result{mostCommonColor(image), {}, 1.0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const double contrast = widgets::contrastRatio(pixel, result.background);
            if (contrast > result.contrast) {
                result.text = pixel;
                result.contrast = contrast;
            }
        }
    }
    return result;
}

// Every visible caption of the window and the area it is drawn in: labels with a text,
// group box titles, and check boxes, radio buttons and push buttons with a text and no glyph.
// A disabled control's caption is meant to look faint.
QList<std::pair<QWidget*, QRect>> visibleCaptions(QWidget* window)
{
    QList<std::pair<QWidget*, QRect>> captions;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty())
                captions.append({widget, widget->rect()});
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (!box->title().isEmpty())
                captions.append({widget, QRect(0, 0, box->width(), box->fontMetrics().height())});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && button->icon().isNull())
                captions.append({widget, widget->rect()});
        }
    }
    return captions;
}

// The bevelled frames of the window (panels raised or sunken, and group boxes): where the
// bevel is drawn and how wide it is.
struct Bevel {
    QWidget* widget;
    QRect area;
    int width;
};

QList<Bevel> visibleBevels(QWidget* window)
{
    QList<Bevel> bevels;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* box = qobject_cast<widgets::GroupBox*>(widget)) {
            bevels.append({widget, box->borderRect(), 2});
        } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
            if (frame->frameShape() == QFrame::Panel && frame->frameShadow() != QFrame::Plain)
                bevels.append({widget, frame->rect(), frame->frameWidth()});
        }
    }
    return bevels;
}

// Where a caption is drawn in its control, in the control's coordinates, and how wide the
// control has to be to show it whole. A label, check box or radio button draws it where its
// alignment puts it (the blanks around a label's text only make room and draw nothing), a push
// button centres it inside its bevel, a group box draws its title at its top edge.
struct Caption {
    QRect drawn;
    int needs = 0;
};

Caption caption(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        const QString trimmed = text.trimmed();
        const qsizetype start = text.indexOf(trimmed);
        const int before = metrics.horizontalAdvance(text.left(start));
        const int after = metrics.horizontalAdvance(text.mid(start + trimmed.size()));
        const QSize size = metrics.size(Qt::TextShowMnemonic, text);
        const QRect whole = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                                label->contentsRect());
        return {whole.adjusted(before, 0, -after, 0), size.width() + label->width() - label->contentsRect().width()};
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        const QSize title = metrics.size(Qt::TextShowMnemonic, box->title());
        return {QRect(QPoint(metrics.averageCharWidth(), 0), title), title.width() + 2 * metrics.averageCharWidth()};
    }
    auto* button = static_cast<QAbstractButton*>(widget);
    if (qobject_cast<QPushButton*>(widget)) {
        // The bevel takes two pixels on each side.
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        return {QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, text, button->rect()),
                text.width() + 4};
    }
    // A check box or radio button: its mark, then its text, one line high.
    const QSize size(button->sizeHint().width(), metrics.height());
    return {QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size,
                                button->rect()),
            size.width()};
}

// What a caption lies on and may overlap: a bare frame, a group box, a panel without a caption.
bool isBackdrop(QWidget* widget)
{
    if (widget->metaObject() == &QFrame::staticMetaObject || qobject_cast<QGroupBox*>(widget))
        return true;
    auto* label = qobject_cast<QLabel*>(widget);
    return label && label->text().trimmed().isEmpty() && label->pixmap().isNull();
}

// How many pixels each caption of the window needs beyond its control's width, by name.
QHash<QString, int> captionOverflows(QWidget* window)
{
    QHash<QString, int> beyond;
    for (const auto& [widget, area] : visibleCaptions(window))
        beyond.insert(widget->objectName(), caption(widget).needs - widget->width());
    return beyond;
}

QString describe(const QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* box = qobject_cast<const QGroupBox*>(widget))
        text = box->title();
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text.trimmed());
}

// The windows the tests look at, by a name: the main window's pages, the usage, version and
// preview windows.
const char* const kWindows[] = {"string page", "link page", "complex page", "gradient page",
                                "usage window", "version window", "preview window"};

// The languages each window is looked at in.
struct LanguageName {
    Language language;
    const char* name;
};
constexpr LanguageName kLanguages[] = {{Language::Japanese, "Japanese"}, {Language::English, "English"}};

QWidget* showWindow(MainWindow& form, const QString& name)
{
    QWidget* window = &form;
    if (name == QLatin1String("usage window")) {
        window = form.usageWindow();
    } else if (name == QLatin1String("version window")) {
        window = form.versionWindow();
    } else if (name == QLatin1String("preview window")) {
        window = form.previewWindow();
    } else {
        const int page = name == QLatin1String("string page") ? 0
                         : name == QLatin1String("link page") ? 1
                         : name == QLatin1String("complex page") ? 2
                                                                 : 3;
        find<QTabWidget>(&form, "PageControl1")->setCurrentIndex(page);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void contrastRatio_data();
    void contrastRatio();
    void readableColor_data();
    void readableColor();
    void captionsRead_data();
    void captionsRead();
    void designedColours_data();
    void designedColours();
    void previewColourFollowsTheThemeUntilChosen_data();
    void previewColourFollowsTheThemeUntilChosen();
    void linkFieldBackgroundsFollowTheTheme();
    void bevelsShowAllFourEdges_data();
    void bevelsShowAllFourEdges();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void controlsLieInsideTheirFrames_data();
    void controlsLieInsideTheirFrames();
    void placeWindow_data();
    void placeWindow();
    void windowLargerThanTheScreenShowsItsTopLeft();

private:
    void usePalette(bool dark);
    static void windowsInEachLanguage();
    QPalette m_default;
};

void AppearanceTest::initTestCase()
{
    testsupport::initApplication();
    m_default = QApplication::palette();
}

void AppearanceTest::cleanup()
{
    QApplication::setPalette(m_default);
}

// The widgets take a new application palette through posted events.
void AppearanceTest::usePalette(bool dark)
{
    QApplication::setPalette(dark ? darkPalette() : m_default);
    QCoreApplication::processEvents();
}

void AppearanceTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    QTest::newRow("green 008000 on white") << QColor(0, 128, 0) << QColor(Qt::white) << 5.14;
}

void AppearanceTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(widgets::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(widgets::contrastRatio(a, b))));
}

void AppearanceTest::readableColor_data()
{
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << true;
    QTest::newRow("red on light grey") << QColor(Qt::red) << QColor(0xef, 0xef, 0xef) << true;
    QTest::newRow("maroon on white") << QColor(0x80, 0, 0) << QColor(Qt::white) << true;
    QTest::newRow("black on dark grey") << QColor(Qt::black) << QColor(53, 53, 53) << false;
    QTest::newRow("blue on dark grey") << QColor(Qt::blue) << QColor(75, 75, 75) << false;
    QTest::newRow("green on dark grey") << QColor(0, 128, 0) << QColor(75, 75, 75) << false;
    QTest::newRow("red on dark grey") << QColor(Qt::red) << QColor(75, 75, 75) << false;
    QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << false;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << false;
    QTest::newRow("grey on mid grey") << QColor(0x80, 0x80, 0x80) << QColor(0x77, 0x77, 0x77) << false;
}

// A colour that reads is kept; one that does not gets the least change of lightness that
// makes it read, keeping its hue.
void AppearanceTest::readableColor()
{
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = widgets::readableColor(designed, background);
    QCOMPARE(readable == designed, kept);
    QVERIFY2(widgets::contrastRatio(readable, background) >= 3.0, qPrintable(readable.name()));
    if (designed.hslSaturation() > 0 && readable.hslSaturation() > 0)
        QVERIFY2(qAbs(readable.hslHue() - designed.hslHue()) <= 2, qPrintable(readable.name()));
    if (kept)
        return;
    // One step less of the change would not read.
    const bool lighter = readable.lightness() > designed.lightness();
    QColor lessChanged = readable.toHsl();
    lessChanged.setHsl(lessChanged.hslHue(), lessChanged.hslSaturation(),
                       lessChanged.lightness() + (lighter ? -2 : 2));
    QVERIFY2(widgets::contrastRatio(lessChanged, background) < 3.0,
             qPrintable(readable.name() + QLatin1Char(' ') + lessChanged.name()));
}

void AppearanceTest::captionsRead_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("window");
    for (const auto& [language, languageName] : kLanguages) {
        for (const bool dark : {false, true}) {
            for (const bool switched : {false, true}) {
                for (const char* window : kWindows) {
                    QTest::addRow("%s, %s, %s, %s", languageName, dark ? "dark" : "default",
                                  switched ? "switched to while running" : "from the start", window)
                        << language << dark << switched << QString::fromLatin1(window);
                }
            }
        }
    }
}

// Every caption reads at 3 : 1 or more against what is drawn behind it, also after the
// desktop has switched between light and dark while the program runs.
void AppearanceTest::captionsRead()
{
    QFETCH(Language, language);
    QFETCH(bool, dark);
    QFETCH(bool, switched);
    QFETCH(QString, window);
    const testsupport::ProgramLanguage speaking(language);
    usePalette(switched ? !dark : dark);
    MainWindow form;
    QWidget* shown = showWindow(form, window);
    QVERIFY(shown);
    if (switched)
        usePalette(dark);

    const auto captions = visibleCaptions(shown);
    QVERIFY(!captions.isEmpty());
    QStringList unreadable;
    for (const auto& [widget, area] : captions) {
        const Measure seen = measure(shot(widget, area));
        if (seen.contrast < widgets::kReadableContrast)
            unreadable << QStringLiteral("%1: %2 on %3, %4 : 1")
                              .arg(describe(widget), seen.text.name(), seen.background.name())
                              .arg(seen.contrast, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

void AppearanceTest::designedColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<bool>("onTheThemesBackground");
    QTest::addColumn<int>("palettes");  // 0 default, 1 dark, 2 default after dark
    QTest::addColumn<Language>("language");

    struct Row {
        const char* window;
        const char* name;
        QColor designed;
        bool onTheThemesBackground;
    };
    const Row rows[] = {
        {"complex page", "Label2", QColor(0xFF, 0, 0), true},
        {"complex page", "Label3", QColor(0, 0x80, 0), true},
        {"complex page", "Label4", QColor(0, 0, 0xFF), true},
        {"string page", "Label1", QColor(0, 0, 0), true},
        // The version window's white panel: its texts are fixed along with it.
        {"version window", "Label1", QColor(0x80, 0, 0), false},
        {"version window", "Label3", QColor(0, 0, 0), false},
        {"version window", "Label4", QColor(0, 0, 0), false},
    };
    const char* const palettes[] = {"default", "dark", "default after dark"};
    for (const auto& [language, languageName] : kLanguages)
        for (const Row& row : rows)
            for (int palette = 0; palette < 3; ++palette)
                QTest::addRow("%s, %s %s, %s", languageName, row.window, row.name, palettes[palette])
                    << QString::fromLatin1(row.window) << QString::fromLatin1(row.name)
                    << row.designed << row.onTheThemesBackground << palette << language;
}

// In the default palette the fixed colours are exactly as designed, on the screen too. In a
// dark one a colour on the theme's background keeps its hue and turns lighter; a colour on a
// fixed background stays.
void AppearanceTest::designedColours()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QColor, designed);
    QFETCH(bool, onTheThemesBackground);
    QFETCH(int, palettes);
    QFETCH(Language, language);
    const testsupport::ProgramLanguage speaking(language);
    usePalette(palettes == 1);
    MainWindow form;
    QWidget* shown = showWindow(form, window);
    QVERIFY(shown);
    if (palettes == 2) {
        usePalette(true);
        usePalette(false);
    }

    auto* label = find<QLabel>(shown, name.toLatin1().constData());
    QVERIFY(label);
    const QColor color = label->palette().color(QPalette::WindowText);
    // The screen shows that colour (a thin glyph may have no pixel fully covered).
    const Measure seen = measure(shot(label, label->rect()));
    for (int channel : {seen.text.red() - color.red(), seen.text.green() - color.green(),
                        seen.text.blue() - color.blue()})
        QVERIFY2(qAbs(channel) <= 8, qPrintable(seen.text.name() + QLatin1Char(' ') + color.name()));
    if (palettes != 1 || !onTheThemesBackground) {
        QCOMPARE(color, designed);
        return;
    }
    QVERIFY2(color.lightness() > designed.lightness(), qPrintable(color.name()));
    if (designed.hslSaturation() > 0)
        QVERIFY2(qAbs(color.hslHue() - designed.hslHue()) <= 2, qPrintable(color.name()));
    else
        QCOMPARE(color.hslSaturation(), 0);
}

void AppearanceTest::previewColourFollowsTheThemeUntilChosen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("string slot") << 0 << QStringLiteral("MemoEdit1");
    QTest::newRow("complex field") << 2 << QStringLiteral("moji1");
}

// A preview in the window-text colour follows the theme; a colour the user chose is the
// user's and stays whatever the theme; after a reset the preview follows the theme again.
void AppearanceTest::previewColourFollowsTheThemeUntilChosen()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    testsupport::ModalScript modals;
    MainWindow form;
    QWidget* shown = showWindow(form, QString::fromLatin1(kWindows[page]));
    QVERIFY(shown);
    auto* preview = find<QLineEdit>(&form, field.toLatin1().constData());
    const auto textColor = [preview] { return preview->palette().color(QPalette::Text); };
    QCOMPARE(textColor(), m_default.color(QPalette::WindowText));
    usePalette(true);
    QCOMPARE(textColor(), darkPalette().color(QPalette::WindowText));

    const QColor chosen(200, 0, 0);
    if (page == 0) {
        modals.acceptColor(chosen);
        QTest::mouseClick(find<QWidget>(&form, "Button1"), Qt::LeftButton);
    } else {
        find<QCheckBox>(&form, "Box1")->setChecked(true);
        find<QSlider>(&form, "TrackBar1")->setValue(200);
    }
    QCOMPARE(textColor(), chosen);
    usePalette(false);
    QCOMPARE(textColor(), chosen);

    form.findChild<QAction*>(QStringLiteral("N3"))->trigger();
    QCOMPARE(textColor(), m_default.color(QPalette::WindowText));
    usePalette(true);
    QCOMPARE(textColor(), darkPalette().color(QPalette::WindowText));
}

// The link text fields stand in the window colour or aside in the button colour, of the theme
// in use.
void AppearanceTest::linkFieldBackgroundsFollowTheTheme()
{
    MainWindow form;
    QVERIFY(showWindow(form, QStringLiteral("link page")));
    usePalette(true);
    const QPalette dark = darkPalette();
    QCOMPARE(find<QLineEdit>(&form, "TextLinkEdt1")->palette().color(QPalette::Base),
             dark.color(QPalette::Base));
    QCOMPARE(find<QLineEdit>(&form, "TextLinkEdt2")->palette().color(QPalette::Base),
             dark.color(QPalette::Button));
}

void AppearanceTest::bevelsShowAllFourEdges_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    for (const auto& [language, languageName] : kLanguages)
        for (const bool dark : {false, true})
            for (const char* window : kWindows)
                // The preview window has no bevelled panel of its own.
                if (QLatin1String(window) != QLatin1String("preview window"))
                    QTest::addRow("%s, %s, %s", languageName, dark ? "dark" : "default", window)
                        << language << dark << QString::fromLatin1(window);
}

// Each edge of a bevel stands out from the background along most of its length (a control
// lying over it may hide a part).
void AppearanceTest::bevelsShowAllFourEdges()
{
    QFETCH(Language, language);
    QFETCH(bool, dark);
    QFETCH(QString, window);
    const testsupport::ProgramLanguage speaking(language);
    usePalette(dark);
    MainWindow form;
    QWidget* top = showWindow(form, window);
    QVERIFY(top);

    const auto bevels = visibleBevels(top);
    QVERIFY(!bevels.isEmpty());
    QStringList faint;
    for (const auto& [widget, area, width] : bevels) {
        const QImage image = shot(widget, area);
        // The frame's face: the ring just inside the bevel, which the controls in the frame
        // leave free (they may cover most of the rest).
        const QRect face = image.rect().adjusted(width, width, -width, -width);
        QList<QRgb> facePixels;
        for (int x = face.left(); x <= face.right(); ++x)
            facePixels << image.pixel(x, face.top()) << image.pixel(x, face.bottom());
        for (int y = face.top(); y <= face.bottom(); ++y)
            facePixels << image.pixel(face.left(), y) << image.pixel(face.right(), y);
        QHash<QRgb, int> counts;
        for (QRgb pixel : std::as_const(facePixels))
            ++counts[pixel];
        const QColor background(std::max_element(counts.cbegin(), counts.cend()).key());
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        const struct {
            const char* side;
            QPoint from;
            QPoint step;
            int length;
        } edges[] = {
            {"top", {0, 0}, {1, 0}, image.width()},
            {"bottom", {0, bottom}, {1, 0}, image.width()},
            {"left", {0, 0}, {0, 1}, image.height()},
            {"right", {right, 0}, {0, 1}, image.height()},
        };
        for (const auto& edge : edges) {
            int open = 0;
            int shown = 0;
            for (int i = 0; i < edge.length; ++i) {
                const QPoint at = edge.from + edge.step * i;
                // Where another control lies over the edge (a whole edge, even), the edge is
                // rightly hidden.
                const QPoint inWindow = widget->mapTo(top, area.topLeft() + at);
                if (top->childAt(inWindow) != widget)
                    continue;
                ++open;
                shown += widgets::contrastRatio(QColor(image.pixel(at)), background) >= 1.5;
            }
            if (shown * 2 < open)
                faint << QStringLiteral("%1 %2 edge: %3 of %4 uncovered pixels show on %5")
                             .arg(widget->objectName(), QLatin1String(edge.side))
                             .arg(shown)
                             .arg(open)
                             .arg(background.name());
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

void AppearanceTest::windowsInEachLanguage()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    for (const auto& [language, languageName] : kLanguages)
        for (const char* window : kWindows)
            QTest::addRow("%s, %s", languageName, window) << language << QString::fromLatin1(window);
}

void AppearanceTest::captionsShowWhole_data()
{
    windowsInEachLanguage();
}

// No caption is cut off: it needs no more width than its control has (or, in English, than
// the Japanese caption of today already needs), and nothing beside it or on it (a field, a
// picture, another caption) lies over the part where it is drawn.
void AppearanceTest::captionsShowWhole()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    QHash<QString, int> japaneseOverflows;
    {
        const testsupport::ProgramLanguage japanese(Language::Japanese);
        MainWindow form;
        QWidget* shown = showWindow(form, window);
        QVERIFY(shown);
        japaneseOverflows = captionOverflows(shown);
    }
    const testsupport::ProgramLanguage speaking(language);
    MainWindow form;
    QWidget* shown = showWindow(form, window);
    QVERIFY(shown);

    const auto captions = visibleCaptions(shown);
    QHash<QWidget*, QRect> drawnInWindow;
    for (const auto& [widget, area] : captions)
        drawnInWindow.insert(widget, caption(widget).drawn.translated(widget->mapTo(shown, QPoint())));
    // Where a control shows in the window: its caption where it has one, else all of it.
    const auto place = [&](QWidget* control) {
        return drawnInWindow.value(control, QRect(control->mapTo(shown, QPoint()), control->size()));
    };

    QStringList faults;
    for (const auto& [widget, area] : captions) {
        const int beyond = caption(widget).needs - widget->width();
        if (beyond > std::max(0, japaneseOverflows.value(widget->objectName())))
            faults << QStringLiteral("%1 needs %2 px more").arg(describe(widget)).arg(beyond);
        QList<QWidget*> near = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        near << widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* other : std::as_const(near)) {
            if (other != widget && other->isVisible() && !isBackdrop(other)
                && place(other).intersects(drawnInWindow.value(widget)))
                faults << QStringLiteral("%1 runs into %2").arg(describe(widget), other->objectName());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void AppearanceTest::controlsLieInsideTheirFrames_data()
{
    windowsInEachLanguage();
}

// A control placed in a frame lies inside the edge drawn around it: below a group box's upper
// edge, which runs through its caption, and within a panel's bevel.
void AppearanceTest::controlsLieInsideTheirFrames()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    const testsupport::ProgramLanguage speaking(language);
    MainWindow form;
    QWidget* shown = showWindow(form, window);
    QVERIFY(shown);

    QStringList outside;
    for (const auto& [frame, area, width] : visibleBevels(shown)) {
        auto* box = qobject_cast<widgets::GroupBox*>(frame);
        const QRect inside = box ? area.adjusted(1, 1, -1, -1) : static_cast<QFrame*>(frame)->contentsRect();
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !inside.contains(control->geometry()))
                outside << QStringLiteral("%1 in %2").arg(control->objectName(), frame->objectName());
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void AppearanceTest::placeWindow_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits: centred") << QRect(0, 0, 400, 300) << screen << QPoint(440, 362);
    QTest::newRow("fits, from elsewhere: centred")
        << QRect(900, -50, 400, 300) << screen << QPoint(440, 362);
    QTest::newRow("fits below a top panel: centred in the rest")
        << QRect(0, 0, 400, 300) << QRect(0, 32, 1280, 992) << QPoint(440, 378);
    QTest::newRow("exactly the area's size") << QRect(0, 0, 1280, 1024) << screen << QPoint(0, 0);
    QTest::newRow("too wide: left edge on the screen, centred up and down")
        << QRect(0, 0, 1330, 1012) << screen << QPoint(0, 6);
    QTest::newRow("one pixel too wide") << QRect(0, 0, 1281, 300) << screen << QPoint(0, 362);
    QTest::newRow("too tall: title bar on the screen, centred across")
        << QRect(0, 0, 912, 1122) << screen << QPoint(184, 0);
    QTest::newRow("too large both ways: top left")
        << QRect(0, 0, 3000, 2000) << screen << QPoint(0, 0);
    QTest::newRow("too large, area below a top panel")
        << QRect(0, 0, 3000, 2000) << QRect(0, 32, 1280, 992) << QPoint(0, 32);
    QTest::newRow("too large on a screen left of the first")
        << QRect(0, 0, 3000, 2000) << QRect(-1280, 0, 1280, 1024) << QPoint(-1280, 0);
    QTest::newRow("fits on a screen right of the first")
        << QRect(0, 0, 400, 300) << QRect(1280, 0, 1920, 1080) << QPoint(2040, 390);
}

void AppearanceTest::placeWindow()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(widgets::placeWindow(frame, available), place);
}

// A window larger than its screen opens at the top left of the screen's available area.
void AppearanceTest::windowLargerThanTheScreenShowsItsTopLeft()
{
    UsageWindow help;
    const QRect available = help.screen()->availableGeometry();
    help.resize(available.size() + QSize(200, 100));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.frameGeometry().topLeft(), available.topLeft());
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
