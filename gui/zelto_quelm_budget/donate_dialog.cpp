#include "donate_dialog.h"

#include <QImage>
#include <QPixmap>

DonateDialog::DonateDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    // A missing picture leaves the label empty.
    QImage image("images/zelto_quelm_icon_half.png");
    donationImage->setPixmap(QPixmap::fromImage(image));
}
