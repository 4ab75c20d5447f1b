// The month's withholdings as the declaration lists them, on each engine
// and through the program's daily login: only those of valid, not annulled
// payments of the company, month and first XML kind with a supplier, in
// the order of their voucher date and number; the tax id recognised and
// the rate read exactly.
#include <gtest/gtest.h>

#include "PruebaXMLISLR.h"
#include "enlinea/ListadoRetencionesISLR.h"

namespace {

class ListadoISLR : public PruebaXMLISLR {
 protected:
  QVector<ListadoRetencionesISLR::Renglon> leer(const QDate& mes, const char* compania = "ACME") {
    clsInfoFiscalClienteVE identidad;
    QVector<ListadoRetencionesISLR::Renglon> filas;
    EXPECT_TRUE(ListadoRetencionesISLR::Leer(estacion(), QString::fromLatin1(compania), mes, identidad, filas));
    return filas;
  }
  static QList<qint32> ids(const QVector<ListadoRetencionesISLR::Renglon>& f) {
    QList<qint32> r;
    for (const auto& x : f) r << x.idPagoRetencion;
    return r;
  }
};

TEST_P(ListadoISLR, SoloLasDelMesCompaniaYTipoDePagosValidosEnOrdenDeComprobante) {
  // Written out of order: the voucher date, then the number, decide.
  retencion({.id = 7, .pago = 2, .comprobante = QDate(2018, 5, 20)});
  retencion({.id = 3, .pago = 1, .comprobante = QDate(2018, 5, 20)});
  retencion({.id = 9, .pago = 3, .comprobante = QDate(2018, 5, 2)});
  retencion({.id = 4, .pago = 1, .comprobante = QDate(2018, 5, 31)});
  // None of these is listed.
  retencion({.id = 20, .pago = 5});                      // annulled payment
  retencion({.id = 21, .pago = 6});                      // payment not valid
  retencion({.id = 22, .compania = "OTRA"});             // another company
  retencion({.id = 23, .periodo = QDate(2018, 4, 1)});   // another month
  retencion({.id = 24, .tipoXML = 1});                   // another XML kind
  retencion({.id = 25, .proveedor = nullptr});           // no supplier
  EXPECT_EQ(ids(leer(QDate(2018, 5, 17))), (QList<qint32>{9, 3, 7, 4}));
  EXPECT_EQ(ids(leer(QDate(2018, 4, 30))), QList<qint32>{23});
  EXPECT_EQ(ids(leer(QDate(2018, 5, 1), "OTRA")), QList<qint32>{22});
  EXPECT_TRUE(leer(QDate(2018, 7, 1)).isEmpty());
}

TEST_P(ListadoISLR, LosValoresDeCadaRenglon) {
  retencion({.id = 5, .pago = 2, .codigoXML = 25, .base = "1234.5", .porcentaje = "0.015",
             .correlativo = nullptr, .factura = nullptr, .control = "N/A", .concepto = nullptr});
  const auto f = leer(QDate(2018, 5, 1));
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0].idPagoCuenta, 2);
  EXPECT_EQ(f[0].fechaOperacion.date(), QDate(2018, 5, 9));
  EXPECT_EQ(f[0].proveedor, QStringLiteral("ALFA C.A."));
  EXPECT_EQ(f[0].rifDeclaracion, rif("J12345678"));
  EXPECT_TRUE(f[0].rifValido);
  EXPECT_EQ(f[0].codigoXML, 25);
  EXPECT_EQ(f[0].base, Monto::leerInvariante(u"1234.5"));
  EXPECT_EQ(f[0].porcentaje, Monto::leerInvariante(u"1.5"));
  // No voucher number: the internal one shows; nulls are empty texts.
  EXPECT_EQ(f[0].CodigoVisible(), QStringLiteral("5"));
  EXPECT_EQ(f[0].documento, QString());
  EXPECT_EQ(f[0].control, QStringLiteral("N/A"));
  EXPECT_EQ(f[0].concepto, QString());
}

TEST_P(ListadoISLR, ElRIFDeCadaProveedor) {
  struct Caso {
    const char* proveedor;
    bool valido;
  };
  const Caso casos[] = {{"PA", true}, {"PB", true}, {"PC", false}, {"PD", false}};
  qint32 id = 1;
  for (const Caso& c : casos) retencion({.id = id++, .proveedor = c.proveedor});
  const auto f = leer(QDate(2018, 5, 1));
  ASSERT_EQ(f.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f[i].rifValido, casos[i].valido) << casos[i].proveedor;
    EXPECT_EQ(f[i].ConError(), !casos[i].valido) << casos[i].proveedor;
  }
  // Dashes, blanks and lower case go; the declaration form is ten characters.
  EXPECT_EQ(f[1].rifDeclaracion, rif("J20000000"));
}

VELMORA_EN_CADA_MOTOR(ListadoISLR);

TEST(PorcentajeISLR, LaFraccionGuardadaPorCienExacta) {
  struct Caso {
    QVariant guardado;
    const char* esperado;
  };
  const Caso casos[] = {
      {QStringLiteral("0.03000000"), "3"},    {QStringLiteral("0.015"), "1.5"}, {0.015, "1.5"},
      {0.03, "3"},                            {QStringLiteral("1"), "100"},    {QStringLiteral("0.00333333"), "0.3333"},
      {QStringLiteral("0.00000050"), "0"},    {QStringLiteral("0.00000150"), "0.0002"},
      {QStringLiteral("-0.02"), "-2"},        {QVariant(), "0"},               {QStringLiteral(".5"), "50"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ListadoRetencionesISLR::PorcentajeDeFraccion(c.guardado).toString(), QString::fromLatin1(c.esperado))
        << c.guardado.toString().toStdString();
}

TEST(PeriodoISLR, AnioYMesDeDosCifras) {
  EXPECT_EQ(ListadoRetencionesISLR::PeriodoTexto(QDate(2018, 5, 31)), QStringLiteral("201805"));
  EXPECT_EQ(ListadoRetencionesISLR::PeriodoTexto(QDate(2019, 12, 1)), QStringLiteral("201912"));
}

}  // namespace
