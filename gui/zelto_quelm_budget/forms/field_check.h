#ifndef FIELD_CHECK_H
#define FIELD_CHECK_H

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A line edit of a dialog that may hold a text the dialog cannot take.
// While it is wrong it shows a red frame and a tool tip saying what it
// takes; the dialog's OK names it in one warning with the others. Lives as
// a child of its field.
class FieldCheck : public QObject
{
    Q_OBJECT

public:
    FieldCheck(QLineEdit* field, const QLabel* label);

    virtual bool takesItsText() const = 0;
    // What the field takes, as a phrase ("a name").
    virtual QString takes() const = 0;

    // The warning's line for this field, named by its label as shown.
    virtual QString warningLine() const;

    QLineEdit* const field;

protected:
    // Whether the frame and tool tip show now; by default while the text
    // is wrong.
    virtual bool showsWrong() const { return !takesItsText(); }
    // The tool tip of a wrong field.
    virtual QString wrongTip() const;
    // The field's name as its label shows it, without the colon.
    QString labelText() const;
    // Shows the field's state; runs as its text changes.
    void mark();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend bool fieldsTakeTheirText(QWidget* dialog);
    // The dialog's warning named the field: it now shows what it needs.
    virtual void warned() {}

    const QLabel* const label;
};

// Makes the line edit a name the entry cannot do without: OK with a name
// of blanks only, or none, names it in the warning, and it stays marked
// until a name is typed.
void requiredName(QLineEdit* field, const QLabel* label);

// True when every checked field of the dialog holds a text it takes.
// Otherwise warns through the prompter, naming each wrong field by its label
// and saying what it takes, in the order of the form, top to bottom, puts
// the focus on the first one and gives false.
bool fieldsTakeTheirText(QWidget* dialog);

#endif
