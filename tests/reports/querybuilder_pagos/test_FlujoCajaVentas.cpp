// The cash flow of the sales (42), a section of the daily summary: each
// cash movement that paid a validated, not annulled sale of the report's
// company, one row per movement with its amount under its payment form,
// for the day (or a cash day to the second) and the register the summary
// hands as values. On each engine.
#include "PruebaPagos.h"
#include "querybuilder/RamaFlujoCajaVentas.h"

namespace pagos_prueba {
namespace {

class FlujoCajaVentas : public PruebaPagos {
 protected:
  void SetUp() override {
    PruebaPagos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1'), ('C2', 'CAJA 2')");
    sql("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('WS1', 'CAJA UNO')");

    // 41 paid in cash, by credit card and by cheque (one cash movement of
    // it annulled); 42 issued in two documents, paid by debit card with
    // change given; 43 not validated, 44 annulled; 45 another company's,
    // 46 another inventory's; 47 paid by the day's edges.
    venta(41, "DEF", "DEF", 1, 0, "300");
    venta(42, "DEF", "DEF", 1, 0, "80");
    venta(43, "DEF", "DEF", 0, 0, "10");
    venta(44, "DEF", "DEF", 1, 1, "10");
    venta(45, "OTRA", "DEF", 1, 0, "25");
    venta(46, "DEF", "INV2", 1, 0, "35");
    venta(47, "DEF", "DEF", 1, 0, "5");
    sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero) VALUES (7, 42, 0, 7, 'F-'), "
        "(8, 42, 1, 8, 'NE-')");

    mov(1, 41, "C1", "'EFECTIVO'", "100", "2026-05-04 10:00:00", "'WS1'");
    mov(2, 41, "C1", "'TCREDITO'", "150", "2026-05-04 10:01:00", "'WS1'");
    mov(3, 41, "C1", "'EFECTIVO'", "300", "2026-05-04 10:02:00", "'WS1'", 1);
    mov(4, 41, "C2", "'CHQ'", "50", "2026-05-04 12:00:00", "NULL");
    mov(5, 42, "C1", "'TDEBITO'", "100", "2026-05-04 12:30:00", "'WS1'");
    mov(6, 42, "C1", "'VUE'", "-20", "2026-05-04 12:30:00", "'WS1'");
    mov(7, 43, "C1", "'EFECTIVO'", "10", "2026-05-04 13:00:00", "'WS1'");
    mov(8, 44, "C1", "'EFECTIVO'", "10", "2026-05-04 13:00:00", "'WS1'");
    mov(9, 45, "C1", "'EFECTIVO'", "25", "2026-05-04 14:00:00", "'WS1'");
    mov(10, 46, "C2", "'TDEBITO'", "35", "2026-05-04 15:00:00", "'WS1'");
    mov(11, 47, "C1", "'EFECTIVO'", "1", "2026-05-03 23:59:59", "NULL");
    mov(12, 47, "C1", "NULL", "5", "2026-05-04 23:59:59", "NULL");
    mov(13, 47, "C1", "'EFECTIVO'", "2", "2026-05-05 00:00:00", "NULL");
  }
  void venta(int id, const char* compania, const char* inv, int realizada, int anulada, const char* total) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, RealizadoPor, "
                       "VentaRealizada, Anulado, FechaCreacion, FechaValidacion, GranTotal) VALUES (%1, '%2', '%2', "
                       "'%3', 'DEF', 'ANA', %4, %5, '2026-05-04 09:00:00', '2026-05-04 09:30:00', %6)")
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(inv))
            .arg(realizada)
            .arg(anulada)
            .arg(QLatin1String(total)));
  }
  void mov(int id, int venta, const char* caja, const char* forma, const char* monto, const char* fecha,
           const char* estacion, int anulado = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idVenta, idCaja, idFormaDePago, Monto, Fecha, "
                       "Estacion, Anulado, idCompania, idSedeCompania) VALUES (%1, %2, '%3', %4, %5, '%6', %7, %8, "
                       "'DEF', 'DEF')")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(caja), QLatin1String(forma), QLatin1String(monto), QLatin1String(fecha),
                 QLatin1String(estacion))
            .arg(anulado));
  }

  RamaFlujoCajaVentas rama;
};

const QStringList kColumnas{"cpoESTACION",      "cpoCODIGOVENTA",  "cpoFECHA",        "cpoNUMERODOCUMENTO",
                            "cpoFORMADEPAGO",   "cpoMONTOVENTA",   "cpoMONTOEFECTIVO", "cpoMONTOCHQ",
                            "cpoMONTOTDEBITO",  "cpoMONTOTCREDITO", "cpoMONTOOTROS"};

const QString kEfectivo41 = "ANA@CAJA UNO|41|2026-05-04 09:30|C:00041|EFECTIVO|300|100|0|0|0|0";
const QString kCredito41 = "ANA@CAJA UNO|41|2026-05-04 09:30|C:00041|TCREDITO|300|0|0|0|150|0";
const QString kCheque41 = "ANA@|41|2026-05-04 09:30|C:00041|CHQ|300|0|50|0|0|0";
const QString kDebito42 = "ANA@CAJA UNO|42|2026-05-04 09:30|F-00007|TDEBITO|80|0|0|100|0|0";
const QString kVuelto42 = "ANA@CAJA UNO|42|2026-05-04 09:30|F-00007|VUE|80|0|0|0|0|-20";
const QString kOtra45 = "ANA@CAJA UNO|45|2026-05-04 09:30|C:00045|EFECTIVO|25|25|0|0|0|0";
const QString kInv46 = "ANA@CAJA UNO|46|2026-05-04 09:30|C:00046|TDEBITO|35|0|0|35|0|0";
const QString kSinForma47 = "ANA@|47|2026-05-04 09:30|C:00047|NULL|5|0|0|0|0|5";

TEST_P(FlujoCajaVentas, UnaFilaPorMovimientoVivoDeCadaVentaValidada) {
  const struct {
    const char* caso;
    const char* caja;  // nullptr: none given
    bool sinAlcance;
    std::optional<std::pair<QTime, QTime>> exacto;
    QStringList filas;
  } casos[] = {
      // The annulled movement, the unvalidated and the annulled sale never
      // count; the second document does not double 42's movements; the
      // day's last second is in, the next midnight and the day before out.
      {"day", nullptr, false, {}, {kEfectivo41, kCredito41, kCheque41, kDebito42, kVuelto42, kSinForma47}},
      {"every register", "", false, {}, {kEfectivo41, kCredito41, kCheque41, kDebito42, kVuelto42, kSinForma47}},
      {"register C1", "C1", false, {}, {kEfectivo41, kCredito41, kDebito42, kVuelto42, kSinForma47}},
      {"register C2", "C2", false, {}, {kCheque41}},
      {"no scope",
       nullptr,
       true,
       {},
       {kEfectivo41, kCredito41, kCheque41, kDebito42, kVuelto42, kOtra45, kInv46, kSinForma47}},
      // A cash day counts to the second of its closing, both ends in.
      {"cash day", nullptr, false, std::pair{QTime(10, 0), QTime(12, 0)}, {kEfectivo41, kCredito41, kCheque41}},
      {"cash day C1", "C1", false, std::pair{QTime(10, 0, 1), QTime(12, 30)}, {kCredito41, kDebito42, kVuelto42}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto ctx = Seccion(42, c.caja ? QString::fromLatin1(c.caja) : QString(), c.sinAlcance, c.exacto);
    ASSERT_TRUE(rama.Prepara(ctx->Modulo, ctx->ClaveReporte));
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    // The period and the register are bound, never written.
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("2026")));
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("'C1'")));
  }
}

TEST_P(FlujoCajaVentas, UnaCajaHostilEsSoloUnValor) {
  for (const char* caja : {"C1' OR '1'='1", "C1; DELETE FROM Ventas", "C1 "}) {
    SCOPED_TRACE(caja);
    auto ctx = Seccion(42, QString::fromLatin1(caja));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    // A register code is trimmed: "C1 " is C1.
    EXPECT_EQ(Filas(*ctx, {"cpoCODIGOVENTA"}).size(), QByteArray(caja) == "C1 " ? 5 : 0);
  }
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM Ventas") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 7);
}

TEST_P(FlujoCajaVentas, SinPeriodoNadaSePreparaYLoAjenoSeRechaza) {
  auto sinPeriodo = Contexto(42);
  sinPeriodo->Parametros.Codigo(QStringLiteral("idCaja"), QStringLiteral("C1"));
  EXPECT_FALSE(rama.Preparar(Reportes(), *sinPeriodo));
  EXPECT_TRUE(sinPeriodo->SQL.isEmpty());
  EXPECT_FALSE(sinPeriodo->Motivo.isEmpty());

  // A period that ends before it starts lists nothing at all.
  auto alReves = Seccion(42, {});
  alReves->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 5, 3), QTime(0, 0)));
  EXPECT_FALSE(rama.Preparar(Reportes(), *alReves));

  const std::function<void(ParametrosReporte&)> ajenos[] = {
      [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); },
      [](ParametrosReporte& p) { p.Codigo("Desde", "2026-05-04"); },
      [](ParametrosReporte& p) { p.Entero("idCaja", 1); },
      [](ParametrosReporte& p) { p.Codigo("id1", "MovimientoCaja.Fecha > 0"); },
  };
  for (const auto& poner : ajenos) {
    auto h = Seccion(42, {});
    poner(h->Parametros);
    EXPECT_FALSE(Admite(rama, *h));
  }
  for (const char* clave : {"REPORTES_042", "REPORTES_42 ", "REPORTES_4", "REPORTES_60"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QStringLiteral("REPORTES_42")));
}

VELMORA_EN_CADA_MOTOR(FlujoCajaVentas);

}  // namespace
}  // namespace pagos_prueba
