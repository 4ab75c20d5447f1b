// The voucher of a cash movement: the question, the title by the entry
// flag, the amount as printed, and the constant columns the report gets.
#include <gtest/gtest.h>

#include "FixtureCaja.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "caja/ReciboCaja.h"
#include "formato/FormatoValores.h"

namespace {

// Stands in for the report service: it keeps each request and reports success, so tests can read
// what would have been printed.
class ReportesGrabados : public IServicioReportes {
 public:
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return true; }
  // Stores a copy, so the request can still be read after the call that made it has returned.
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

class Recibo : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Lends a fixture member, which is still alive when TearDown withdraws it.
    PrestarServicio<IServicioReportes>(&reportes_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IServicioReportes>();
    PruebaCaja::TearDown();
  }
  // A complete voucher except for the title, the amount in figures and the beneficiary's label,
  // which are left unset so that the code under test has to supply them.
  static ReciboCaja::Datos datos() {
    ReciboCaja::Datos d;
    d.Entrada = 1;
    d.Numero = 42;
    d.Concepto = QStringLiteral("ABONO");
    d.Fecha = QDateTime(QDate(2026, 5, 2), QTime(9, 0));
    d.Beneficiario = QStringLiteral("JUAN");
    d.Monto = Monto(100);
    return d;
  }
  // The voucher's constant columns as the report receives them.
  static QVariantMap correr(const IServicioReportes::Solicitud& s) {
    QVariantMap m;
    // If an alias came twice, the later value would replace the earlier one in the map.
    for (const auto& [alias, valor] : s.Parametros.ColumnasConstantes()) m.insert(alias, valor);
    return m;
  }
  ReportesGrabados reportes_;
};

TEST_P(Recibo, ElTituloSigueALaEntradaSalvoQueElLlamadorDeUno) {
  struct Caso {
    qint32 entrada;
    const char* titulo;
    const char* esperado;
  };
  // Of the entry values tried, only 0 gives the outgoing title; -1 counts as an entry just like 1.
  // A title from the caller wins over the flag.
  const Caso casos[] = {{0, "", "COMPROBANTE DE EGRESO POR CAJA"},
                        {1, "", "COMPROBANTE DE INGRESO POR CAJA"},
                        {-1, "", "COMPROBANTE DE INGRESO POR CAJA"},
                        {0, "RECIBO DE ABONO", "RECIBO DE ABONO"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    reportes_.pedidos.clear();
    // Built again for each case because the call writes the title back into it; a reused one would
    // look like a title given by the caller.
    ReciboCaja::Datos d = datos();
    d.Entrada = c.entrada;
    d.Titulo = QString::fromUtf8(c.titulo);
    // Accepts the question whether to issue the voucher; without an OK nothing is requested from
    // the report service.
    guion_.responder(vb::OK);
    EXPECT_TRUE(ReciboCaja::SQLDatosRecibo(d));
    EXPECT_EQ(d.Titulo, QString::fromUtf8(c.esperado));
    ASSERT_EQ(reportes_.pedidos.size(), 1u);
    const auto& p = reportes_.pedidos[0];
    EXPECT_EQ(p.Numero, 21);
    EXPECT_EQ(p.Titulo, d.Titulo);
    EXPECT_TRUE(p.VistaPrevia);
    const QVariantMap q = correr(p);
    EXPECT_EQ(q.value(QStringLiteral("cpoTituloRecibo")).toString(), d.Titulo);
    // The number 42 is padded with zeros to six digits.
    EXPECT_EQ(q.value(QStringLiteral("cpoCodigo")).toString(), QStringLiteral("000042"));
    EXPECT_EQ(q.value(QStringLiteral("cpoNombreBeneficiario")).toString(), QStringLiteral("Beneficiario:"));
    EXPECT_EQ(p.Parametros.LeerImporte(QStringLiteral("Monto")), Monto(100)) << "the report writes it in words";
  }
}

TEST_P(Recibo, ElMontoSeImprimeEnValorAbsolutoOComoLoDioElLlamador) {
  ReciboCaja::Datos d = datos();
  // The unit is a ten-thousandth: 12345000 / 10000 = 1234.5, then negated.
  d.Monto = -Monto::desdeDiezmilesimas(12345000);  // -1234.5
  guion_.responder(vb::OK);
  ASSERT_TRUE(ReciboCaja::SQLDatosRecibo(d));
  // In the money mask of the program's locale, without the sign.
  const QString enCifras = FormatoValores::formatear(Monto::desdeDiezmilesimas(12345000), QStringLiteral("#,##0.00"));
  EXPECT_EQ(d.MontoEnNumeros, enCifras);
  EXPECT_FALSE(d.MontoEnNumeros.contains(QLatin1Char('-')));
  ASSERT_EQ(reportes_.pedidos.size(), 1u);
  EXPECT_EQ(reportes_.pedidos[0].Parametros.LeerImporte(QStringLiteral("Monto")), Monto::desdeDiezmilesimas(12345000))
      << "the amount in words is of the absolute amount";
  EXPECT_EQ(reportes_.pedidos[0].Parametros.TipoDe(QStringLiteral("Monto")), ParametrosReporte::Tipo::Importe);
  EXPECT_EQ(correr(reportes_.pedidos[0]).value(QStringLiteral("cpoMontoEnNumeros")).toString(),
            enCifras);

  // Starts over, since the first call filled in the title and the figures.
  d = datos();
  // Deliberately not the amount of 100, so this text can only have come from the caller.
  d.MontoEnNumeros = QStringLiteral("CIENTO UNO");
  guion_.responder(vb::OK);
  ASSERT_TRUE(ReciboCaja::SQLDatosRecibo(d));
  EXPECT_EQ(d.MontoEnNumeros, QStringLiteral("CIENTO UNO"));
  // Index 1 because the recorder was not cleared: the request of the first half is still at 0.
  EXPECT_EQ(correr(reportes_.pedidos[1]).value(QStringLiteral("cpoMontoEnNumeros")).toString(),
            QStringLiteral("CIENTO UNO"));
}

TEST_P(Recibo, LosTextosVaciosLleganNulosYLosDetallesEnUnaLinea) {
  ReciboCaja::Datos d = datos();
  d.Concepto.clear();
  // Blanks alone count as empty, so this reaches the report as null, the same as the cleared
  // concept.
  d.Beneficiario = QStringLiteral("   ");
  d.NombreBeneficiario = QStringLiteral("Proveedor:");
  // Each control character becomes one space, so CR and LF leave two and the tab leaves one; the
  // quote and the backslash pass unchanged.
  d.Detalles = QStringLiteral("FACTURA 12\r\nO'HARA\t\\fin");
  guion_.responder(vb::OK);
  ASSERT_TRUE(ReciboCaja::SQLDatosRecibo(d));
  const QVariantMap q = correr(reportes_.pedidos.at(0));
  EXPECT_TRUE(q.value(QStringLiteral("cpoConcepto")).isNull());
  EXPECT_TRUE(q.value(QStringLiteral("cpoBeneficiario")).isNull());
  EXPECT_EQ(q.value(QStringLiteral("cpoNombreBeneficiario")).toString(), QStringLiteral("Proveedor:"));
  EXPECT_EQ(q.value(QStringLiteral("cpoDetallesRecibo")).toString(), QStringLiteral("FACTURA 12  O'HARA \\fin"));
  EXPECT_EQ(q.value(QStringLiteral("cpoFecha")).toString(), QStringLiteral("02-may-26"));
}

TEST_P(Recibo, CancelarNoImprimeYDejaElTituloVacio) {
  ReciboCaja::Datos d = datos();
  guion_.responder(vb::Cancel);
  EXPECT_FALSE(ReciboCaja::SQLDatosRecibo(d));
  // Entry 1 would have given a title, so an empty one shows that a cancelled voucher leaves the
  // caller's data without it.
  EXPECT_TRUE(d.Titulo.isEmpty());
  EXPECT_TRUE(reportes_.pedidos.empty());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("¿Desea emitir comprobante?"));

  // Without a report service the user is told, and not asked first.
  RegistroServicios::Retirar<IServicioReportes>();
  // Forgets the earlier question, so that the count of one below is the notice alone.
  guion_.limpiar();
  guion_.responder(vb::OK);
  EXPECT_FALSE(ReciboCaja::SQLDatosRecibo(d));
  // A single message, the notice: had the user been asked first there would be two.
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("no está disponible")));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Recibo);
