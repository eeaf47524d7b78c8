#ifndef OFX_SAMPLES_H
#define OFX_SAMPLES_H

// OFX files past or at the bounds libofx is kept within, made on the spot.
#include <QByteArray>

namespace ofx_samples {

// An OFX 1.x statement of one checking account around its transactions.
inline QByteArray statement(const QByteArray& transactions)
{
    return "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
           "<BANKACCTFROM><ACCTID>1</BANKACCTFROM><BANKTRANLIST>\n"
           + transactions + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
}

// 50,000 aggregates nested in one another: 550 KB.
inline QByteArray nested()
{
    return statement(QByteArray("<AGG>").repeated(50000) + QByteArray("</AGG>").repeated(50000));
}

// `count` card payments of one day, each with its own id.
inline QByteArray payments(int count)
{
    QByteArray transactions;
    for (int i = 0; i < count; ++i)
        transactions += "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261105<TRNAMT>-1.25<FITID>" + QByteArray::number(i)
                        + "<NAME>KIOSK</STMTTRN>\n";
    return statement(transactions);
}

} // namespace ofx_samples

#endif
