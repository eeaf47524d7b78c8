/*
 * Builds the About dialog's widgets from its designed form and adds no behaviour of its own.
 */
#include "about_dialog.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
