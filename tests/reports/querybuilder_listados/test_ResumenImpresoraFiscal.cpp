// The fiscal-printer summary (62): one line per day, printer, Z report and
// rate of the month's invoices and credit notes of completed sales and
// advance collections, in the report's company and branch (every one with
// an empty scope), with the fiscal books' guarded amounts. On each engine.
#include "PruebaListados.h"
#include "querybuilder/RamaResumenImpresoraFiscal.h"

namespace listados_prueba {
namespace {

class ResumenImpresoraFiscal : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Cliente(QStringLiteral("C1"), 1);
    Cliente(QStringLiteral("C2"), 0);
    OtraCompania();
    Venta({.id = 1, .cliente = "C1"});
    Venta({.id = 2, .cliente = "C2"});
    Venta({.id = 3, .cliente = "C2"});
    // Neither completed nor collected in advance: out, document or not.
    Venta({.id = 4, .cliente = "C2", .realizada = false});
    Venta({.id = 5, .cliente = "C2", .realizada = false, .adelantado = true});
    Venta({.id = 6, .cliente = "C2", .anulada = true});
    Venta({.id = 7, .compania = "OTRA", .cliente = "C1"});
    Venta({.id = 8, .cliente = "C2"});
    Venta({.id = 9, .cliente = "C1", .anulada = true});
    impuesto(1, "IVA16", "100", "16", "0", "0.16");
    impuesto(1, "EXE", "0", "0", "20", "0");
    impuesto(2, "IVA16", "50", "8", "0", "0.16", "2");
    impuesto(3, "IVA16", "10", "1.6", "0", "0.16", "0", "0.01", "-0.01");
    impuesto(4, "IVA16", "70", "11.2", "0", "0.16");
    impuesto(5, "IVA16", "30", "4.8", "0", "0.16");
    impuesto(6, "IVA16", "40", "6.4", "0", "0.16");
    impuesto(7, "IVA16", "200", "32", "0", "0.16");
    impuesto(8, "IVA16", "5", "0.8", "0", "0.16");
    impuesto(9, "IVA16", "5", "0.8", "0", "0.16");
    Documento(1, 1, 0, 10, "2026-03-02 00:00:00", "'Z1A'", "5");
    Documento(2, 2, 0, 11, "2026-03-02 00:00:00", "'Z1A'", "5");
    Documento(3, 3, 6, 3, "2026-03-03 00:00:00", "'Z1A'", "6");
    Documento(4, 4, 0, 12, "2026-03-02 00:00:00", "'Z1A'", "5");
    // Issued without a fiscal printer: their own line; 6 is annulled and
    // counts nothing but its number.
    Documento(5, 5, 0, 13, "2026-03-02 00:00:00");
    Documento(6, 6, 0, 14, "2026-03-02 00:00:00");
    Documento(7, 7, 0, 1, "2026-03-04 00:00:00", "'Z9'", "1");
    Documento(8, 8, 0, 15, "2026-04-01 00:00:00", "'Z1A'", "7");
    // An annulled sale's credit note counts negative.
    Documento(9, 9, 6, 4, "2026-03-03 00:00:00", "'Z1A'", "6");
    // A delivery note is no fiscal document.
    Documento(10, 1, 1, 1, "2026-03-02 00:00:00", "'Z1A'", "5");
  }
  void impuesto(int venta, const char* id, const char* base, const char* imp, const char* exento, const char* alicuota,
                const char* retencion = "0", const char* redBI = "0", const char* redImp = "0") {
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Exento, Alicuota, "
                       "MontoRetencion, RedBI, RedImpuesto, RedExento) VALUES (%1, '%2', %3, %4, %5, %6, %7, %8, %9, "
                       "0)")
            .arg(QString::number(venta), QLatin1String(id), QLatin1String(base), QLatin1String(imp),
                 QLatin1String(exento), QLatin1String(alicuota), QLatin1String(retencion), QLatin1String(redBI),
                 QLatin1String(redImp)));
  }
  RamaResumenImpresoraFiscal rama;
  const QStringList columnas{
      "cpoDIA",           "cpoSERIALIMPRESORAFISCAL", "cpoZ",           "cpoALICUOTAIMPUESTO", "cpoTOTALFACTURAS",
      "cpoTOTALCREDITOS", "cpoTOTALCF",               "cpoBASEIMPONIBLE", "cpoBASEIMPONIBLEcn", "cpoBASEIMPONIBLEnc",
      "cpoIMPUESTO",      "cpoIMPUESTOcn",            "cpoIMPUESTOnc",  "cpoMONTORETENCION",   "cpoGRANTOTAL",
      "cpoEXENTO",        "cpoNUMERO_DESDE",          "cpoNUMERO_HASTA", "cpoNC_DESDE",        "cpoNC_HASTA"};
};

TEST_P(ResumenImpresoraFiscal, UnaLineaPorDiaImpresoraZYAlicuota) {
  const QStringList marzo{
      // No printer: 5 and the annulled 6, whose amounts are not counted.
      "2026-03-02 00:00|NULL|NULL|16|2|0|2|30|0|30|4.8|0|4.8|0|34.8|0|13|14|NULL|NULL",
      // One document with two rates is on two lines.
      "2026-03-02 00:00|Z1A|5|0|1|0|1|0|0|0|0|0|0|0|20|20|10|10|NULL|NULL",
      "2026-03-02 00:00|Z1A|5|16|2|0|2|150|100|50|24|16|8|2|174|0|10|11|NULL|NULL",
      // Only credit notes: no invoice numbers; the annulled sale's note
      // (a contributor's) subtracts, the printer's roundings count.
      "2026-03-03 00:00|Z1A|6|16|0|2|2|5.01|-5|10.01|0.79|-0.8|1.59|0|5.8|0|NULL|NULL|3|4",
  };
  QStringList todas = marzo;
  todas << "2026-03-04 00:00|Z9|1|16|1|0|1|200|200|0|32|32|0|0|232|0|1|1|NULL|NULL";
  for (bool sinAlcance : {false, true}) {
    SCOPED_TRACE(sinAlcance ? "sin alcance" : "DEF");
    dialogos.campos.clear();
    auto ctx = Contexto(62, 0, sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), sinAlcance ? todas : marzo);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
    EXPECT_EQ(dialogos.campos, QStringList{"D.Dia"});
    EXPECT_EQ(dialogos.mensuales, QList<bool>{true});
    dialogos.mensuales.clear();
  }
}

TEST_P(ResumenImpresoraFiscal, LaSedeDelAlcanceTambienFiltra) {
  alcance.CompaniaSede = QStringLiteral("OTRA");
  auto ctx = Contexto(62);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(Filas(*ctx, {"cpoDIA"}).isEmpty());
  alcance = AlcanceCompania{};
  alcance.CompaniaCodigo = QStringLiteral("OTRA");
  auto otra = Contexto(62);
  ASSERT_TRUE(rama.Preparar(Reportes(), *otra));
  EXPECT_EQ(Filas(*otra, {"cpoDIA", "cpoNUMERO_DESDE"}), QStringList{"2026-03-04 00:00|1"});
}

TEST_P(ResumenImpresoraFiscal, ElMesDeclinadoNoPreparaNada) {
  dialogos.aceptarPeriodo = false;
  auto ctx = Contexto(62);
  EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  auto hostil = Contexto(62);
  hostil->Parametros.TextoMostrado(QStringLiteral("Condicion"), QStringLiteral("1=1"));
  EXPECT_FALSE(Admite(rama, *hostil));
}

VELMORA_EN_CADA_MOTOR(ResumenImpresoraFiscal);

}  // namespace
}  // namespace listados_prueba
