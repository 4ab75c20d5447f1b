// Reading the stamp back out of a stamped CFDI: the record's fields, the
// QR data and the dates, and the files that must not be taken as stamped.
#include <gtest/gtest.h>

#include "CFDIDePrueba.h"
#include "cfdi/CapturaTimbre.h"

namespace {
using cfdi_prueba::Emitido;
using cfdi_prueba::Timbrado;
const QString kUUID = QStringLiteral("6F1A2B3C-4D5E-4F60-8A7B-9C0D1E2F3A4B");

// The stamp is given a lower case UUID to show that `uuid` and the QR data are put in upper case,
// while the original string keeps the letters as the stamp has them.
TEST(CapturaTimbre, LeeLosCamposDelTimbreYDelComprobante) {
  const auto d = CapturaTimbre::CapturarTimbre(Timbrado(Emitido(), kUUID.toLower()));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->uuid, kUUID);  // upper case, no braces
  EXPECT_EQ(d->fechaExpedicion, QDateTime(QDate(2014, 3, 5), QTime(10, 20, 30)));
  EXPECT_EQ(d->fechaTimbrado, QDateTime(QDate(2014, 3, 5), QTime(10, 21, 0)));
  EXPECT_EQ(d->selloEmisor, QStringLiteral("SELLOEMISOR"));
  EXPECT_EQ(d->selloSAT, QStringLiteral("SELLOSAT"));
  EXPECT_EQ(d->certificadoSAT, QStringLiteral("20001000000100005761"));
  EXPECT_EQ(d->certificadoEmisor, QStringLiteral("30001000000300023708"));
  EXPECT_EQ(d->formaDePago, QStringLiteral("PAGO EN UNA SOLA EXHIBICION"));
  // Payment method and account number fall back to this text; the next test passes both as
  // attributes and gets its own values back.
  EXPECT_EQ(d->metodoPago, QStringLiteral("NO IDENTIFICADO"));
  EXPECT_EQ(d->numeroCuentaPago, QStringLiteral("NO IDENTIFICADO"));
  // The place of issue has no such fallback text and comes back empty.
  EXPECT_EQ(d->lugarExpedicion, QString());
  EXPECT_EQ(d->regimen, QStringLiteral("General de Ley"));
  // The total is padded to ten digits, a point and six decimals, so 1160 becomes
  // 0000001160.000000.
  EXPECT_EQ(d->qr, QStringLiteral("?re=AAA010101AAA&rr=XAXX010101000&tt=0000001160.000000&id=") + kUUID);
  EXPECT_EQ(d->cadenaOriginal, QStringLiteral("||1.0|") + kUUID.toLower() +
                                   QStringLiteral("|2014-03-05T10:21:00|SELLOEMISOR|20001000000100005761||"));
}

TEST(CapturaTimbre, TextosLargosSeCortanACienYLosPresentesSeTomanComoVienen) {
  // 150 characters against a limit of 100, so the value must come back cut and the capture must
  // still succeed.
  const QString largo(150, u'X');
  const auto d = CapturaTimbre::CapturarTimbre(Timbrado(
      Emitido(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"), QStringLiteral("1.5"),
              QStringLiteral("metodoDePago=\"") + largo + QStringLiteral("\" LugarExpedicion=\"MONTERREY\" NumCtaPago=\"1234\"")),
      kUUID));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->metodoPago, QString(100, u'X'));
  EXPECT_EQ(d->lugarExpedicion, QStringLiteral("MONTERREY"));
  EXPECT_EQ(d->numeroCuentaPago, QStringLiteral("1234"));
}

// A missing RegimenFiscal element is accepted and leaves the optional unset. An element without
// its Regimen attribute is a different case and is refused in the next test.
TEST(CapturaTimbre, SinRegimenFiscalSeCapturaSinRegimen) {
  const auto d = CapturaTimbre::CapturarTimbre(
      Timbrado(Emitido(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"), QStringLiteral("1160"), {}, {}),
               kUUID));
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->regimen.has_value());
}

// Files that must leave the record unstamped.
TEST(CapturaTimbre, ArchivosQueNoSeCapturan) {
  // The valid file from which the broken copies are cut, each lacking one piece. If a replace
  // stopped matching, the copy would stay valid, be captured and fail the test, so an outdated
  // pattern does not pass unnoticed.
  const QByteArray bien = Timbrado(Emitido(), kUUID);
  struct Caso {
    const char* nombre;
    QByteArray archivo;
  };
  QByteArray sinUUID = bien;
  sinUUID.replace("UUID=\"" + kUUID.toUtf8() + "\"", "");
  QByteArray sinSelloSAT = bien;
  sinSelloSAT.replace("selloSAT=\"SELLOSAT\"", "");
  QByteArray sinFormaPago = bien;
  sinFormaPago.replace("formaDePago=\"PAGO EN UNA SOLA EXHIBICION\"", "");
  QByteArray sinReceptor = bien;
  sinReceptor.replace("<cfdi:Receptor rfc=\"XAXX010101000\"/>", "");
  // Besides the missing pieces there are values that are present but unusable: cutting 30 bytes
  // leaves the XML unclosed, 30 February is no date, and "mil" is no number.
  const Caso casos[] = {
      {"no timbrado", Emitido()},
      {"cortado", bien.left(bien.size() - 30)},
      {"sin UUID", sinUUID},
      {"sin selloSAT", sinSelloSAT},
      {"sin formaDePago", sinFormaPago},
      {"sin receptor", sinReceptor},
      {"RegimenFiscal sin Regimen",
       Timbrado(Emitido(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"), QStringLiteral("1160"), {},
                        QStringLiteral("<cfdi:RegimenFiscal/>")),
                kUUID)},
      {"fecha sin T",
       Timbrado(Emitido(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"), QStringLiteral("1160"), {},
                        {}, QStringLiteral("2014-03-05 10:20:30")),
                kUUID)},
      {"fecha de timbrado imposible", Timbrado(Emitido(), kUUID, QStringLiteral("2014-02-30T10:21:00"))},
      {"total no numérico",
       Timbrado(Emitido(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"), QStringLiteral("mil")), kUUID)},
  };
  for (const Caso& c : casos) EXPECT_FALSE(CapturaTimbre::CapturarTimbre(c.archivo)) << c.nombre;
  // TieneTimbre is checked on both sides, an issued file without a stamp and the valid stamped
  // one.
  EXPECT_FALSE(CapturaTimbre::TieneTimbre(Emitido()));
  EXPECT_TRUE(CapturaTimbre::TieneTimbre(bien));
}

// The clock time is taken as written: "Z" and "-06:00" both give 10:20:30 with no conversion
// between zones. Blanks around the text are ignored, but the "T", a time part, and a month and
// hour in range are required.
TEST(CapturaTimbre, FechasDeInternet) {
  const QDateTime esperada(QDate(2014, 3, 5), QTime(10, 20, 30));
  for (const char* t : {"2014-03-05T10:20:30", "2014-03-05T10:20:30Z", "2014-03-05T10:20:30-06:00",
                        "  2014-03-05T10:20:30  "})
    EXPECT_EQ(CapturaTimbre::InternetTimeToVbLocalTime(QString::fromLatin1(t)), esperada) << t;
  for (const char* t : {"2014-03-05 10:20:30", "", "2014-03-05", "2014-13-05T10:20:30", "2014-03-05T25:00:00",
                        "20x4-03-05T10:20:30"})
    EXPECT_FALSE(CapturaTimbre::InternetTimeToVbLocalTime(QString::fromLatin1(t))) << t;
}

TEST(CapturaTimbre, DatosQR) {
  struct Caso {
    const char* total;
    const char* tt;
  };
  // Decimals past the sixth are cut and not rounded: 0.1234567 gives .123456, where rounding would
  // give .123457. The last total fills all ten places before the point.
  for (const Caso& c : {Caso{"1160", "0000001160.000000"}, Caso{"1160.5", "0000001160.500000"},
                        Caso{"0.1234567", "0000000000.123456"}, Caso{"9999999999.99", "9999999999.990000"}})
    EXPECT_EQ(CapturaTimbre::DatosQR(QStringLiteral("AAA010101AAA"), QStringLiteral("XAXX010101000"),
                                     QString::fromLatin1(c.total), QStringLiteral("U")),
              QStringLiteral("?re=AAA010101AAA&rr=XAXX010101000&tt=") + QString::fromLatin1(c.tt) +
                  QStringLiteral("&id=U"))
        << c.total;
  // A sign, thousands separators and empty text are refused, and so is 12345678901, whose eleven
  // digits do not fit the ten places.
  for (const char* t : {"-1", "1,160.00", "12345678901", ""})
    EXPECT_FALSE(CapturaTimbre::DatosQR(QStringLiteral("A"), QStringLiteral("B"), QString::fromLatin1(t),
                                        QStringLiteral("U")))
        << t;
  // The RFCs trimmed and in upper case; an "&" of an RFC does not split the
  // data.
  EXPECT_EQ(CapturaTimbre::DatosQR(QStringLiteral(" a&a010101aaa "), QStringLiteral("ñaa010101aa1"),
                                   QStringLiteral("1"), QStringLiteral("U")),
            QStringLiteral("?re=A&amp;A010101AAA&rr=ÑAA010101AA1&tt=0000000001.000000&id=U"));
}

}  // namespace
