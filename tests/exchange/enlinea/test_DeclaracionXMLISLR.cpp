// The declaration's texts and file: the cleanings of the invoice and
// control numbers, the numbers with a point whatever the regional
// settings, the concept code of three digits, the date, the file name that
// never leaves its folder, and the document byte for byte.
#include <gtest/gtest.h>

#include <QLocale>

#include "enlinea/DeclaracionXMLISLR.h"

namespace {

using D = DeclaracionXMLISLR;

// Both texts are decoded with fromUtf8, so the Ñ of one case arrives as a single letter and not as
// two Latin-1 characters.
struct CasoTexto {
  const char* dado;
  const char* esperado;
};

TEST(DeclaracionXMLISLR, NumeroDeFactura) {
  // When nothing is left after the cleaning, the answer is "0" and not an empty text. Only leading
  // zeros go: "0-0012AB" becomes "00012AB" without its dash and then "12AB", while "00A0" keeps
  // its last zero.
  const CasoTexto casos[] = {
      {"  0-0012AB  ", "12AB"},   // trimmed, eight characters, dash and zeros gone
      {"000000", "0"},            // only zeros
      {"-/.#", "0"},              // only punctuation
      {"", "0"},
      {"FAC-12345678901", "2345678901"},  // its last ten characters
      {"abc-0001", "abc0001"},    // letters keep their case; zeros inside stay
      {"Ñ12", "12"},              // not an ASCII letter
      {"00A0", "A0"},
  };
  for (const CasoTexto& c : casos)
    EXPECT_EQ(D::LimpiarNumeroFactura(QString::fromUtf8(c.dado)), QString::fromUtf8(c.esperado)) << c.dado;
}

TEST(DeclaracionXMLISLR, NumeroDeControl) {
  // Unlike the invoice number, letters go too and an empty result is "NA", so "00000000" gives
  // "NA" here and "0" there. "00-00104567" is cut to "00104567" and then loses its zeros.
  const CasoTexto casos[] = {
      {"00-00104567", "104567"},  // last eight characters, then digits, then zeros
      {"N/A", "NA"},
      {"", "NA"},
      {"   ", "NA"},
      {"00000000", "NA"},
      {"ab-123", "123"},
      {" 12-34 ", "1234"},
      {"1234567890", "34567890"},
  };
  for (const CasoTexto& c : casos)
    EXPECT_EQ(D::LimpiarNumeroControl(QString::fromUtf8(c.dado)), QString::fromUtf8(c.esperado)) << c.dado;
}

TEST(DeclaracionXMLISLR, NumerosConPuntoYRedondeoAlPar) {
  struct Caso {
    const char* monto;
    qint32 decimales;
    const char* esperado;
  };
  // Exact halves go to the even digit: 1500.005 falls to 1500.00 and 1500.025 to 1500.02, but
  // 1500.015 rises to 1500.02. Trailing zeros and a bare point are then dropped, so "-25.50" gives
  // "-25.5".
  const Caso casos[] = {
      {"1500", 2, "1500"},         {"1234.5", 2, "1234.5"},   {"1500.005", 2, "1500"},
      {"1500.015", 2, "1500.02"},  {"1500.025", 2, "1500.02"}, {"3", 2, "3"},
      {"1.5", 2, "1.5"},           {"-25.50", 2, "-25.5"},    {"0", 2, "0"},
      {"1234567.891", 0, "1234568"}, {"0.0049", 2, "0"},       {"12.3456", 4, "12.3456"},
  };
  // The workstation's regional settings never reach the file.
  const QLocale antes;
  // This locale writes a decimal comma, so a formatter that used the default QLocale would give
  // "1234,5" and fail here.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  for (const Caso& c : casos)
    EXPECT_EQ(D::FormatoMontoXML(*Monto::leerInvariante(QString::fromLatin1(c.monto)), c.decimales),
              QString::fromLatin1(c.esperado))
        << c.monto;
  // The default locale belongs to the whole process, so later tests would inherit it. The loop
  // uses EXPECT and not ASSERT, so a failed case still reaches this line.
  QLocale::setDefault(antes);
}

TEST(DeclaracionXMLISLR, CodigoDeConceptoYFecha) {
  // Short codes are padded with zeros and longer ones keep their last three digits, so 1001 is
  // written "001".
  const std::pair<qint32, const char*> codigos[] = {{2, "002"}, {25, "025"}, {100, "100"}, {1001, "001"}, {0, "000"}};
  for (const auto& [codigo, esperado] : codigos)
    EXPECT_EQ(D::CodigoConcepto(codigo), QString::fromLatin1(esperado)) << codigo;
  EXPECT_EQ(D::FormatoFechaXML(QDate(2018, 3, 1)), QStringLiteral("01/03/2018"));
  EXPECT_EQ(D::FormatoFechaXML(QDate(2018, 12, 31)), QStringLiteral("31/12/2018"));
}

TEST(DeclaracionXMLISLR, ElNombreDelArchivoNoSaleDeSuCarpeta) {
  // The slash is added when the folder lacks one and is not doubled when it has one, as the next
  // case shows.
  EXPECT_EQ(D::NombreArchivoXML(QStringLiteral("/home/u/Documentos"), QStringLiteral("201805"), QStringLiteral("DEF")),
            QStringLiteral("/home/u/Documentos/ISLR_XML_201805_DEF.xml"));
  EXPECT_EQ(D::NombreArchivoXML(QStringLiteral("/d/"), QStringLiteral("201805"), QStringLiteral("A.B")),
            QStringLiteral("/d/ISLR_XML_201805_A.B.xml"));
  // A refused name gives an empty path, which a caller has to check before opening a file. A
  // single dot passed above, but two together are refused even without a slash, as in "a..b".
  for (const char* malo : {"../x", "..", "a/b", "/etc", "a\\b", "a..b", "", "a\nb"})
    EXPECT_EQ(D::NombreArchivoXML(QStringLiteral("/d"), QStringLiteral("201805"), QString::fromLatin1(malo)), QString())
        << malo;
}

TEST(DeclaracionXMLISLR, ElDocumentoByteAByte) {
  D d;
  d.CrearEncabezado(QStringLiteral("J123456784"), QStringLiteral("201805"), 2);
  // The row is given raw values and the class cleans them itself: code 2 comes out as "002" and
  // 1500.015 as 1500.02.
  d.AgregarDetalleRetencion({QStringLiteral("V876543210"), QStringLiteral(" 0-0012AB "), QStringLiteral("00-00104567"),
                             QDate(2018, 3, 1), 2, *Monto::leerInvariante(u"1500.015"),
                             *Monto::leerInvariante(u"1.5")});
  // The invoice cleaning drops the characters that XML reserves, so "A&B<1>" reaches the document
  // as "AB1" with nothing to escape.
  d.AgregarDetalleRetencion({QStringLiteral("G200000007"), QStringLiteral("A&B<1>"), QStringLiteral("N/A"),
                             QDate(2018, 5, 31), 1001, *Monto::leerInvariante(u"1234.5"), Monto(3)});
  // The adjacent literals join into one, so no blank or line break is expected between elements,
  // and their order counts.
  const QByteArray esperado =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<RelacionRetencionesISLR RifAgente=\"J123456784\" Periodo=\"201805\">"
      "<DetalleRetencion><RifRetenido>V876543210</RifRetenido><NumeroFactura>12AB</NumeroFactura>"
      "<NumeroControl>104567</NumeroControl><FechaOperacion>01/03/2018</FechaOperacion>"
      "<CodigoConcepto>002</CodigoConcepto><MontoOperacion>1500.02</MontoOperacion>"
      "<PorcentajeRetencion>1.5</PorcentajeRetencion></DetalleRetencion>"
      "<DetalleRetencion><RifRetenido>G200000007</RifRetenido><NumeroFactura>AB1</NumeroFactura>"
      "<NumeroControl>NA</NumeroControl><FechaOperacion>31/05/2018</FechaOperacion>"
      "<CodigoConcepto>001</CodigoConcepto><MontoOperacion>1234.5</MontoOperacion>"
      "<PorcentajeRetencion>3</PorcentajeRetencion></DetalleRetencion>"
      "</RelacionRetencionesISLR>";
  EXPECT_EQ(d.Texto(), esperado);
}

TEST(DeclaracionXMLISLR, UnMesSinRetencionesEsLaRaizConSusAtributos) {
  D d;
  d.CrearEncabezado(QStringLiteral("J123456784"), QStringLiteral("201805"), 2);
  EXPECT_EQ(d.Texto(), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><RelacionRetencionesISLR "
                                  "RifAgente=\"J123456784\" Periodo=\"201805\"/>"));
  // A new heading starts a new document.
  d.CrearEncabezado(QStringLiteral("J123456784"), QStringLiteral("201806"), 2);
  // An empty root is closed in its own tag and names itself once, so a count of 2 would mean the
  // earlier heading was kept. With rows the closing tag would add a second match.
  EXPECT_EQ(d.Texto().count("RelacionRetencionesISLR"), 1);
}

}  // namespace
