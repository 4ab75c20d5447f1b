// The VAT return summary of a tax month (123): the return of the current
// company for the calendar month of the day chosen, computed from the
// books and the month before's carried amounts, as one row; each run
// stores the month's return once, with what it carries to the next month
// (a row typed for the month is replaced). On each engine.
#include "PruebaBancos.h"
#include "builders/RamaDeclaracionIVAPeriodo.h"

namespace bancos_prueba {
namespace {

class DeclaracionIVAPeriodo : public PruebaBancos {
 protected:
  void SetUp() override {
    PruebaBancos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("DELETE FROM Impuestos");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('G16', 'IVA', 0.16, 'GENERAL', 0, 1)");
    Cliente(QStringLiteral("C1"), 1);
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    // May: a purchase with 16 of credit and a sale of 160 of tax, 120 of
    // it withheld by the customer.
    sql("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, Fiscal, CreditoFiscal, "
        "CreditoFiscalDeducible, OrigenCompra, FechaCreacion) VALUES (2, 'COMPRA', 'P1', 'DEF', 1, 1, 1, 0, "
        "'2026-05-10 09:00:00')");
    sql("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, MontoRetencion) "
        "VALUES (2, 'G16', 100, 16, 0, 0)");
    Venta({.id = 1, .fecha = "2026-05-12 10:00:00"});
    sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PeriodoLibro, SerialImpresoraFiscal) VALUES "
        "(1, 1, 0, 1, '2026-05-12 10:00:00', 'Z1')");
    sql("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Exento, MontoRetencion, RedBI, "
        "RedImpuesto) VALUES (1, 'G16', 1000, 160, 0, 120, 0, 0)");
    // April carries 58 of credit and 5 of withholdings; May's return was
    // typed, and a run replaces it with the computed one.
    sql("INSERT INTO DeclaracionIVA (idCompania, Periodo, ExcedenteCreditoFiscalPeriodoSiguiente, "
        "RetencionIVANoAplicado, DatosResidualesIntroducidosManual) VALUES ('DEF', '2026-04-01 00:00:00', 58, 5, 0), "
        "('DEF', '2026-05-01 00:00:00', 7, 8, 1)");
  }
  // Every stored return, in order.
  QStringList Guardadas() {
    return Filas(QStringLiteral("SELECT idCompania, Periodo, ExcedenteCreditoFiscalPeriodoSiguiente, "
                                "RetencionIVANoAplicado, DatosResidualesIntroducidosManual FROM DeclaracionIVA ORDER "
                                "BY idCompania, Periodo"),
                 {},
                 {"idCompania", "Periodo", "ExcedenteCreditoFiscalPeriodoSiguiente", "RetencionIVANoAplicado",
                  "DatosResidualesIntroducidosManual"});
  }
  const QStringList guardadas{"DEF|2026-04-01 00:00|58|5|0", "DEF|2026-05-01 00:00|7|8|1"};
  // May computed: no credit left, 39 of withholdings carried to June.
  const QStringList calculadas{"DEF|2026-04-01 00:00|58|5|0", "DEF|2026-05-01 00:00|0|39|0"};
  const QStringList columnas{"diBI_General",
                             "diI_General",
                             "ciI_General",
                             "cpoTotalDebitoFiscalParaDeterminacion",
                             "cpoTotalCreditoFiscalParaDeterminacion",
                             "cpoExcedenteCreditosFiscalesMesAnterior",
                             "cpoTotalCuotaTributaria",
                             "cpoRetencionesDelPeriodo",
                             "cpoSaldoRetencionesNoAplicado",
                             "cpoExcedenteCreditoFiscalMesSiguiente",
                             "cpoTotalImpuestoAPagar"};
};

TEST_P(DeclaracionIVAPeriodo, ElMesDelDiaElegidoSeGuardaUnaVez) {
  const struct {
    const char* nombre;
    QDate dia;
    bool sinAlcance;
    const char* fila;
  } casos[] = {
      // 160 - (16 + 58) = 86 to pay, all of it covered by 5 + 120 of
      // withholdings, 39 of them left.
      {"primer día", {2026, 5, 1}, false, "1000|160|16|160|16|58|86|120|39|0|0"},
      {"cualquier día del mes", {2026, 5, 31}, false, "1000|160|16|160|16|58|86|120|39|0|0"},
      // The current company's return: the report's scope does not matter.
      {"sin alcance", {2026, 5, 17}, true, "1000|160|16|160|16|58|86|120|39|0|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    dialogos.desde = c.dia;
    dialogos.hasta = c.dia;
    dialogos.descriptor = QStringLiteral("Mayo 2026");
    sql("UPDATE DeclaracionIVA SET ExcedenteCreditoFiscalPeriodoSiguiente = 7, RetencionIVANoAplicado = 8, "
        "DatosResidualesIntroducidosManual = 1 WHERE Periodo > '2026-04-30'");
    ASSERT_EQ(Guardadas(), guardadas);
    // Run twice: the same figures, the month stored once.
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      auto ctx = Contexto(RamaDeclaracionIVAPeriodo::kDeclaracion, 0, c.sinAlcance);
      ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(Filas(*ctx, columnas), QStringList{QString::fromLatin1(c.fila)});
      EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Mayo 2026"));
      EXPECT_EQ(Guardadas(), calculadas);
    }
    // The month dialog, the month before offered, with its own title.
    EXPECT_TRUE(dialogos.mensuales.last());
    EXPECT_TRUE(dialogos.campos.last().isEmpty());
    EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
  }
}

TEST_P(DeclaracionIVAPeriodo, CanceladoOMesAnteriorDesconocidoNoComponeNada) {
  const struct {
    const char* nombre;
    bool aceptar;
    QDate dia;
    int preguntas;
  } casos[] = {
      {"mes cancelado", false, {2026, 5, 10}, 0},
      // March: February was never declared and the user does not type
      // its amounts.
      {"sin mes anterior", true, {2026, 3, 10}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesGuionadas::Limpiar();
    dialogos.aceptarPeriodo = c.aceptar;
    dialogos.desde = c.dia;
    dialogos.hasta = c.dia;
    auto diseno = Diseno({"cpoSaldoAPagar"});
    auto ctx = Contexto(RamaDeclaracionIVAPeriodo::kDeclaracion, 1);
    ctx->Diseno = diseno.get();
    EXPECT_FALSE(Construir(*ctx));
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_FALSE(ctx->DatosEnlazados);
    EXPECT_EQ(OpcionesGuionadas::preguntas.size(), c.preguntas);
    EXPECT_EQ(Guardadas(), guardadas);
  }
}

// The month after one that was run asks nothing of it: it carries what
// the run stored.
TEST_P(DeclaracionIVAPeriodo, ElMesSiguienteLlevaLoQueEsteDeja) {
  OpcionesGuionadas::Limpiar();
  for (const QDate dia : {QDate(2026, 5, 20), QDate(2026, 6, 3)}) {
    SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
    dialogos.desde = dia;
    dialogos.hasta = dia;
    auto ctx = Contexto(RamaDeclaracionIVAPeriodo::kDeclaracion, 0);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
  }
  EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
  EXPECT_EQ(Guardadas(), (QStringList{"DEF|2026-04-01 00:00|58|5|0", "DEF|2026-05-01 00:00|0|39|0",
                                      "DEF|2026-06-01 00:00|0|39|0"}));
}

TEST_P(DeclaracionIVAPeriodo, NoTomaValoresDelQueLlama) {
  EsperarRechazados(marco, RamaDeclaracionIVAPeriodo::kDeclaracion,
                    {{"compañía", [](ParametrosReporte& p) { p.Codigo("idCompania", "DEF"); }},
                     {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});
}

TEST_P(DeclaracionIVAPeriodo, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  dialogos.desde = {2026, 5, 1};
  dialogos.hasta = {2026, 5, 31};
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoTotalCuotaTributaria"});
    auto ctx = Contexto(RamaDeclaracionIVAPeriodo::kDeclaracion, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    EXPECT_EQ(Guardadas(), calculadas);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoTotalCuotaTributaria")).size(), 1);
  }
}

VELMORA_EN_CADA_MOTOR(DeclaracionIVAPeriodo);

}  // namespace
}  // namespace bancos_prueba
