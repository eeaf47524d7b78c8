#include "donate_dialog.h"

#include <QPixmap>

#include "app_paths.h"

DonateDialog::DonateDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    // A missing picture leaves the label empty.
    donationImage->setPixmap(QPixmap(AppPaths::current().image(QStringLiteral("zelto_quelm_icon_half.png"))));
}
