#include "donate_dialog.h"

#include <QPixmap>

DonateDialog::DonateDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    // A missing picture leaves the label empty.
    donationImage->setPixmap(QPixmap(QStringLiteral("images/zelto_quelm_icon_half.png")));
}
