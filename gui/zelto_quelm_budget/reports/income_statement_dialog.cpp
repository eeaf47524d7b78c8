#include "income_statement_dialog.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>

namespace {

// The statement marks its columns by counted tabs: a text after 0, 3, 6 or 9
// tabs of its line stands in the column of the debit names, the debit
// amounts, the credit names or the credit amounts.
constexpr int tabsPerColumn = 3;
constexpr int columnCount = 4;

using ColumnWidths = std::array<qreal, columnCount>;

// The column a text stands in, by the tabs before it on its line.
int columnOf(int tabs)
{
    return std::min(tabs / tabsPerColumn, columnCount - 1);
}

// The widest text of each column, among the lines that have columns.
ColumnWidths columnWidths(const QString& statement, const QFontMetricsF& metrics)
{
    ColumnWidths widths{};
    for (const QString& line : statement.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1Char('\t')))
            continue;
        int tabs = 0;
        for (const QString& text : line.split(QLatin1Char('\t'))) {
            if (!text.isEmpty()) {
                qreal& widest = widths[columnOf(tabs)];
                widest = std::max(widest, metrics.horizontalAdvance(text));
            }
            ++tabs;
        }
    }
    return widths;
}

// The name columns' share of width, when the line is too wide for it: the
// figures keep their room and the two name columns share what is left, a
// narrow one keeping its own width and giving the rest to the other.
std::array<qreal, 2> nameRooms(const ColumnWidths& widths, qreal room)
{
    room = std::max<qreal>(room, 0);
    const qreal half = room / 2;
    if (widths[0] <= half)
        return {widths[0], room - widths[0]};
    if (widths[2] <= half)
        return {room - widths[2], widths[2]};
    return {half, half};
}

// The statement with every name cut short, with an ellipsis, where it would
// not fit its column's room: the figures are never cut.
QString withNamesFitted(const QString& statement, const QFontMetricsF& metrics, qreal room)
{
    const ColumnWidths widths = columnWidths(statement, metrics);
    const std::array<qreal, 2> rooms = nameRooms(widths, room);
    QStringList lines = statement.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (!line.contains(QLatin1Char('\t')))
            continue;
        QStringList texts = line.split(QLatin1Char('\t'));
        for (int tabs = 0; tabs < texts.size(); ++tabs) {
            const int column = columnOf(tabs);
            QString& text = texts[tabs];
            if ((column == 0 || column == 2) && metrics.horizontalAdvance(text) > rooms[column / 2])
                text = metrics.elidedText(text, Qt::ElideRight, rooms[column / 2]);
        }
        line = texts.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

struct StatementColumns
{
    QList<QTextOption::Tab> stops;
    qreal width = 0;   // from the left of the names to the right of the credit amounts
    qreal namesWidth = 0;   // of that, the two name columns'
};

// Tab stops that put every column at one x, for text measured by metrics.
// Each column takes three stops, one per counted tab: two just past the
// column before it, which its tabs pass over whatever that column's text
// was, and the column's own. Amounts stand right-aligned at their column's
// right, names at their column's left. A document scales its stops by
// stopScale to the device it draws on, so they are given divided by it.
StatementColumns statementColumns(const QString& statement, const QFontMetricsF& metrics,
                                  qreal stopScale = 1)
{
    const ColumnWidths widths = columnWidths(statement, metrics);
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MM"));   // name to its amount
    const qreal sideGap = 2 * gap;                                       // debit side to credit side
    const qreal step = gap / 8;   // between the stops a column's tabs pass over

    const qreal debitAmountsRight = widths[0] + gap + widths[1];
    const qreal creditNamesLeft = debitAmountsRight + sideGap;
    const qreal creditAmountsRight = creditNamesLeft + widths[2] + gap + widths[3];

    StatementColumns columns;
    const auto column = [&columns, step, stopScale](qreal passed, qreal at, QTextOption::TabType type) {
        columns.stops << QTextOption::Tab(passed / stopScale, QTextOption::LeftTab)
                      << QTextOption::Tab((passed + step) / stopScale, QTextOption::LeftTab)
                      << QTextOption::Tab(at / stopScale, type);
    };
    column(widths[0] + gap / 2, debitAmountsRight, QTextOption::RightTab);
    column(debitAmountsRight + gap / 2, creditNamesLeft, QTextOption::LeftTab);
    column(creditNamesLeft + widths[2] + gap / 2, creditAmountsRight, QTextOption::RightTab);
    columns.width = creditAmountsRight;
    columns.namesWidth = widths[0] + widths[2];
    return columns;
}

// Puts the stops on every line of document. Each line takes them from its
// block's format: the layout ignores the document's own.
void setTabStops(QTextDocument* document, const QList<QTextOption::Tab>& stops)
{
    QTextBlockFormat format;
    format.setTabPositions(stops);
    QTextCursor everything(document);
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(format);
}

// Paper is read at arm's length: the statement prints in points, whatever
// the screen's font is sized in (pixels would shrink to specks at a
// printer's resolution). Names too long for the paper at the reading size
// make the print smaller, down to the smallest size still read with ease.
constexpr qreal statementPointSize = 10.0;
constexpr qreal smallestPointSize = 7.0;

// The resolution a document's own lengths (its tab stops, its margins) are
// given in when it prints: the toolkit's default, the screen's, which the
// layout scales to the printer's.
qreal documentDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
}

// The width the lines have on the printer's paper, in its pixels: its
// paint area less the 2 cm a printed document leaves on either side.
qreal printableWidth(QPagedPaintDevice* printer, qreal stopScale)
{
    const int margin = static_cast<int>(2 / 2.54 * documentDpi());
    return printer->width() - 2 * margin * stopScale;
}

} // namespace

IncomeStatementDialog::IncomeStatementDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}

void IncomeStatementDialog::showStatement(const QString& statement)
{
    textBrowser->setPlainText(statement);
    QTextDocument* document = textBrowser->document();
    setTabStops(document, statementColumns(statement, QFontMetricsF(document->defaultFont())).stops);
}

void printIncomeStatement(const QString& statement, QPagedPaintDevice* printer)
{
    // Measured where it is drawn, in the printer's pixels.
    const qreal stopScale = printer->logicalDpiY() / documentDpi();
    const qreal available = printableWidth(printer, stopScale);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(statementPointSize);
    StatementColumns columns = statementColumns(statement, QFontMetricsF(font, printer), stopScale);
    // A few rounds: the widths do not shrink quite in step with the size.
    for (int round = 0; round < 3 && columns.width > available && font.pointSizeF() > smallestPointSize;
         ++round) {
        font.setPointSizeF(std::max(smallestPointSize,
                                    font.pointSizeF() * available / columns.width * 0.98));
        columns = statementColumns(statement, QFontMetricsF(font, printer), stopScale);
    }

    // Names still too long for the paper are cut within their columns.
    QString printed = statement;
    if (columns.width > available) {
        const QFontMetricsF metrics(font, printer);
        printed = withNamesFitted(statement, metrics,
                                  (available - (columns.width - columns.namesWidth)) * 0.98);
        columns = statementColumns(printed, metrics, stopScale);
    }

    // Each print and each preview page comes from a document of its own.
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(printed);
    setTabStops(&document, columns.stops);
    document.print(printer);
}
