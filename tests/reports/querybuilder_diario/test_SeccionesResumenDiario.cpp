// The daily summary's sections on one day of a shop: the sales by
// salesperson (8) and by user (30), the cash operations (6), the payment
// forms (7) and the bank movements (69), each for the day (or a cash day to
// the second), with and without a cash register, in the report's company
// or, with an empty scope, every company; the sales totals (4) through the
// totals service with the day and the register. Period and register come
// as values, never as a condition text. On each engine.
#include "PruebaDiario.h"
#include "querybuilder/RamaSeccionesResumenDiario.h"

namespace diario_prueba {
namespace {

class SeccionesResumenDiario : public PruebaDiario {
 protected:
  void SetUp() override {
    PruebaDiario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    Cajas();
    Vendedor(QStringLiteral("V1"));
    Vendedor(QStringLiteral("V2"));
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre) VALUES "
        "(4, 'C1', 'DEF', 'DEF', '2026-05-04 08:00:00', '2026-05-04 20:00:00')");
    sql("INSERT INTO Compras (idCompra, idCompania, Descripcion) VALUES (1, 'DEF', 'COMPRA PAPEL')");

    // Sales of the day: 101-103 count (103 paid in advance); 104 neither
    // completed nor paid, 105 annulled, 106 another company's, 107 the next
    // day's, 108 another inventory's.
    venta(101, "DEF", "DEF", "V1", "ANA", 1, 0, 0, "10:00", "100", "5", "1", "15", "109");
    venta(102, "DEF", "DEF", "V1", "LUIS", 1, 0, 0, "11:00", "50", "0", "0", "8", "58");
    venta(103, "DEF", "DEF", "V2", "ANA", 0, 1, 0, "12:00", "200", "0", "0", "32", "232");
    venta(104, "DEF", "DEF", "V2", "ANA", 0, 0, 0, "12:30", "999", "0", "0", "0", "999");
    venta(105, "DEF", "DEF", "V1", "ANA", 1, 0, 1, "13:00", "70", "0", "0", "0", "70");
    venta(106, "OTRA", "DEF", "V1", "ANA", 1, 0, 0, "14:00", "30", "0", "0", "0", "30");
    venta(107, "DEF", "DEF", "V1", "ANA", 1, 0, 0, "", "40", "0", "0", "0", "40");
    venta(108, "DEF", "INV2", "V2", "LUIS", 1, 0, 0, "15:00", "10", "0", "0", "0", "10");

    // Cash movements of the day.
    mov("C1", "'APERTURA'", "'N/A'", "50", "08:00");
    mov("C1", "NULL", "'EFECTIVO'", "109", "10:00", "101");
    mov("C2", "NULL", "'TDEBITO'", "58", "11:00", "102");
    mov("C1", "NULL", "'EFECTIVO'", "58", "11:30", "102", 1);  // annulled
    mov("C1", "NULL", "'EFECTIVO'", "232", "12:00", "103");
    mov("C1", "NULL", "'VUE'", "-5", "10:05", "101");  // change given, a system form
    mov("C1", "'GASTO'", "'EFECTIVO'", "-10", "13:00", "NULL", 0, "'Cafe'");
    mov("C1", "'GASTO'", "'EFECTIVO'", "-4", "13:30", "NULL", 0, "'Cafe'", "4");
    mov("C1", "'GASTO'", "'EFECTIVO'", "-20", "14:00", "NULL", 0, "NULL", "NULL", "1");
    mov("C1", "'GASTO'", "'EFECTIVO'", "-6", "16:00");
    mov("C1", "'GASTO'", "'EFECTIVO'", "-7", "15:00", "NULL", 0, "NULL", "NULL", "NULL", "OTRA");
    mov("C1", "'GASTO'", "'EFECTIVO'", "-1", "");  // the next day
    mov("C1", "'CIERRE'", "'N/A'", "0", "20:00");

    // Bank movements.
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')");
    sql("INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('DEP', 'DEPOSITO')");
    banco(1, "500", "15:00", "'D-1'", "'ANA'", "'Depósito'", "DEF");
    banco(2, "100", "09:00", "NULL", "NULL", "NULL", "DEF");
    banco(3, "50", "16:00", "NULL", "NULL", "NULL", "OTRA");
    banco(4, "70", "", "NULL", "NULL", "NULL", "DEF");
  }
  // hora empty: the next day at midnight.
  static QString Momento(const char* hora) {
    return *hora ? QStringLiteral("2026-05-04 %1:00").arg(QLatin1String(hora)) : QStringLiteral("2026-05-05 00:00:00");
  }
  void venta(int id, const char* compania, const char* inv, const char* vendedor, const char* usuario, int realizada,
             int adelantado, int anulada, const char* hora, const char* subtotal, const char* descuentos,
             const char* otro, const char* impuestos, const char* total) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                       "RealizadoPor, VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, SubTotal, Descuentos, "
                       "OtroDescuento, Impuestos, GranTotal) VALUES (%1, '%2', '%2', '%3', 'DEF', '%4', '%5', %6, "
                       "%7, %8, '%9', %10, %11, %12, %13, %14)")
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(inv), QLatin1String(vendedor), QLatin1String(usuario))
            .arg(realizada)
            .arg(adelantado)
            .arg(anulada)
            .arg(Momento(hora), QLatin1String(subtotal), QLatin1String(descuentos), QLatin1String(otro),
                 QLatin1String(impuestos), QLatin1String(total)));
  }
  void mov(const char* caja, const char* operacion, const char* forma, const char* monto, const char* hora,
           const char* venta = "NULL", int anulado = 0, const char* info = "NULL", const char* jornada = "NULL",
           const char* compra = "NULL", const char* compania = "DEF") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, Fecha, idVenta, "
                       "Anulado, InfoAdic, idJornada, idCompra, idCompania, idSedeCompania) VALUES ('%1', %2, %3, %4, "
                       "'%5', %6, %7, %8, %9, %10, '%11', '%11')")
            .arg(QLatin1String(caja), QLatin1String(operacion), QLatin1String(forma), QLatin1String(monto),
                 Momento(hora), QLatin1String(venta))
            .arg(anulado)
            .arg(QLatin1String(info), QLatin1String(jornada), QLatin1String(compra), QLatin1String(compania)));
  }
  void banco(int id, const char* monto, const char* hora, const char* documento, const char* beneficiario,
             const char* info, const char* compania) {
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, "
                       "Beneficiario, InfoAdic, idCompania, idSedeCompania) VALUES (%1, 'CB1', 'DEP', %2, '%3', %4, "
                       "%5, %6, '%7', '%7')")
            .arg(id)
            .arg(QLatin1String(monto), Momento(hora), QLatin1String(documento), QLatin1String(beneficiario),
                 QString::fromUtf8(info), QLatin1String(compania)));
  }

  // A section of the day 2026-05-04 (or of the cash day given, to the
  // second), with the register given.
  std::unique_ptr<ContextoCorridaReporte> Seccion(int n, const QString& caja, bool sinAlcance = false,
                                                  std::optional<std::pair<QTime, QTime>> exacto = std::nullopt) {
    auto c = Contexto(n, 1, sinAlcance);
    const QDate dia(2026, 5, 4);
    c->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(dia, exacto ? exacto->first : QTime(0, 0)));
    c->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(dia, exacto ? exacto->second : QTime(0, 0)));
    if (exacto) c->Parametros.Indicador(QStringLiteral("PeriodoExacto"), true);
    if (!caja.isNull()) c->Parametros.Codigo(QStringLiteral("idCaja"), caja);
    return c;
  }

  RamaSeccionesResumenDiario rama;
};

const QStringList kVentas{"cpoUSUARIO",        "cpoSUMA_SUBTOTAL",  "cpoSUMA_DESCUENTOS", "cpoSUMA_NETO",
                          "cpoSUMA_IMPUESTOS", "cpoSUMA_GRANTOTAL", "cpoMAX_GRANTOTAL",   "cpoCUENTA_VENTAS"};
const QStringList kCaja{"cpoIDJORNADACAJA", "cpoIDOPERACIONCAJA", "cpoDESCRIPCION_OPERACION", "cpoDEBE", "cpoHABER"};
const QStringList kFormas{"cpoCODIGO", "cpoDESCRIPCION", "cpoDEBE", "cpoHABER", "cpoSALDO"};
const QStringList kBancos{"cpoCodigo",     "cpoCuenta",      "cpoMonto",    "cpoFecha",
                          "cpoReferencia", "cpoDescripcion", "Beneficiario"};

// Sections listed in their order (8, 30, 7, 69) or, where a section has
// none, sorted (6).
TEST_P(SeccionesResumenDiario, CadaSeccionListaElDiaDeSuCompania) {
  const QString otras = QStringLiteral("NULL|NULL|OTRAS OPERACIONES (VENTAS, DEVOLUCIONES)|5|");
  const struct {
    int clave;
    const char* caja;  // nullptr: none given
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // By salesperson, highest net first; 104 and 105 never count.
      {8, nullptr, false, {"V2|200|0|200|32|232|232|1", "V1|150|6|144|23|167|109|2"}},
      {8, "", false, {"V2|200|0|200|32|232|232|1", "V1|150|6|144|23|167|109|2"}},
      // 102's only C1 movement is annulled.
      {8, "C1", false, {"V2|200|0|200|32|232|232|1", "V1|100|6|94|15|109|109|1"}},
      {8, nullptr, true, {"V2|210|0|210|32|242|232|2", "V1|180|6|174|23|197|109|3"}},
      {30, nullptr, false, {"ANA|300|6|294|47|341|232|2", "LUIS|50|0|50|8|58|58|1"}},
      {30, "C1", false, {"ANA|300|6|294|47|341|232|2"}},
      {30, "C2", false, {"LUIS|50|0|50|8|58|58|1"}},
      {30, nullptr, true, {"ANA|330|6|324|47|371|232|3", "LUIS|60|0|60|8|68|58|2"}},
      // Openings and closings left out, sales under one line, each cash
      // day and text on its own, a purchase by its own description.
      {6,
       nullptr,
       false,
       {"4|GASTO|GASTOS: Cafe|4|0", "NULL|GASTO|COMPRA PAPEL|20|0", "NULL|GASTO|GASTOS: Cafe|10|0",
        "NULL|GASTO|GASTOS: |6|0", otras + "399"}},
      {6,
       "C1",
       false,
       {"4|GASTO|GASTOS: Cafe|4|0", "NULL|GASTO|COMPRA PAPEL|20|0", "NULL|GASTO|GASTOS: Cafe|10|0",
        "NULL|GASTO|GASTOS: |6|0", otras + "341"}},
      {6, "C2", false, {"NULL|NULL|OTRAS OPERACIONES (VENTAS, DEVOLUCIONES)|0|58"}},
      {6,
       nullptr,
       true,
       {"4|GASTO|GASTOS: Cafe|4|0", "NULL|GASTO|COMPRA PAPEL|20|0", "NULL|GASTO|GASTOS: Cafe|10|0",
        "NULL|GASTO|GASTOS: |13|0", otras + "399"}},
      // The system's forms (change, not applicable) left out.
      {7, nullptr, false, {"TDEBITO|TARJETA DE DEBITO|0|58|58", "EFECTIVO|EFECTIVO|40|341|301"}},
      {7, "C1", false, {"EFECTIVO|EFECTIVO|40|341|301"}},
      {7, nullptr, true, {"TDEBITO|TARJETA DE DEBITO|0|58|58", "EFECTIVO|EFECTIVO|47|341|294"}},
      // By date; the register is no business of the bank's.
      {69,
       "C1",
       false,
       {"2|CB1|100|2026-05-04 09:00|NULL|DEP: |NULL", "1|CB1|500|2026-05-04 15:00|D-1|DEP: Depósito|ANA"}},
      {69,
       nullptr,
       true,
       {"2|CB1|100|2026-05-04 09:00|NULL|DEP: |NULL", "1|CB1|500|2026-05-04 15:00|D-1|DEP: Depósito|ANA",
        "3|CB1|50|2026-05-04 16:00|NULL|DEP: |NULL"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.clave) + " caja " + (c.caja ? c.caja : "(none)") +
                 (c.sinAlcance ? ", no scope" : ""));
    auto ctx = Seccion(c.clave, c.caja ? QString::fromLatin1(c.caja) : QString(), c.sinAlcance);
    ASSERT_TRUE(rama.Prepara(ctx->Modulo, ctx->ClaveReporte));
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    const QStringList& columnas = c.clave == 6 ? kCaja : c.clave == 7 ? kFormas : c.clave == 69 ? kBancos : kVentas;
    EXPECT_EQ(c.clave == 6 ? FilasOrdenadas(*ctx, columnas) : Filas(*ctx, columnas), c.filas);
    // The period and the register are bound, never written.
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("2026")));
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("'C1'")));
  }
}

// A restaurant account of V1 (60 of its own and 40 that V2 took at
// another table and moved in, each at 16 %): each line counts for the
// waiter who took it, as "Ventas por Vendedor" counts it, the account for
// both; what the day gives by user is unchanged.
TEST_P(SeccionesResumenDiario, CadaRenglonCuentaParaElMeseroQueLoTomo) {
  venta(120, "DEF", "DEF", "V1", "ANA", 1, 0, 0, "12:45", "100", "0", "0", "16", "116");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('SOPA', 'SOPA'), ('PASTA', 'PASTA'), ('VINO', 'VINO')");
  // The wine, voided, counts for nobody.
  sql("INSERT INTO MovimientoInventario_A (idVenta, idItem, Cant, PrecioUnitario, PrecioTotalNeto, "
      "DescuentoTotalNeto, Impuesto, AlicuotaImpuesto, Quitado, idVendedor) VALUES (120, 'SOPA', 1, 60, 60, 0, 9.6, "
      "0.16, 0, NULL), (120, 'PASTA', 1, 40, 40, 0, 6.4, 0.16, 0, 'V2'), (120, 'VINO', 1, 30, 30, 0, 4.8, 0.16, 1, "
      "'V2')");
  const struct {
    int clave;
    QStringList filas;
  } casos[] = {
      {8, {"V2|240|0|240|38.4|278.4|232|2", "V1|210|6|204|32.6|236.6|109|3"}},
      {30, {"ANA|400|6|394|63|457|232|3", "LUIS|50|0|50|8|58|58|1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    auto ctx = Seccion(c.clave, QString());
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, kVentas), c.filas);
  }
}

// A cash day counts from its opening to its closing moment, both in.
TEST_P(SeccionesResumenDiario, UnaJornadaCuentaHastaElSegundoDeSuCierre) {
  const auto ctx = Seccion(7, {}, false, std::pair{QTime(10, 0), QTime(12, 0)});
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  EXPECT_EQ(Filas(*ctx, kFormas), (QStringList{"TDEBITO|TARJETA DE DEBITO|0|58|58", "EFECTIVO|EFECTIVO|0|341|341"}));
  const auto bancos = Seccion(69, {}, false, std::pair{QTime(9, 0), QTime(14, 59)});
  ASSERT_TRUE(rama.Preparar(Reportes(), *bancos));
  EXPECT_EQ(Filas(*bancos, {"cpoCodigo"}), QStringList{"2"});
}

TEST_P(SeccionesResumenDiario, UnaCajaHostilEsSoloUnValor) {
  for (int n : {6, 7, 8, 30}) {
    SCOPED_TRACE(n);
    auto ctx = Seccion(n, QStringLiteral("C1' OR '1'='1"));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(Filas(*ctx, {n == 6 ? "cpoDEBE" : n == 7 ? "cpoCODIGO" : "cpoUSUARIO"}).isEmpty());
  }
}

TEST_P(SeccionesResumenDiario, LosTotalesSonDelServicioConElDiaYLaCaja) {
  struct Llamada {
    QString condicion;
    QVariantList valores;
    QString caja;
    bool preguntar = false;
  };
  QList<Llamada> llamadas;
  bool responde = true;
  RamaSeccionesResumenDiario conTotales([&](clsZelReportes&, const SeleccionCompaniaReporte::Condicion& ventas,
                                            QString& salida, const QString& caja, bool preguntar) {
    llamadas << Llamada{ventas.sql, ventas.valores, caja, preguntar};
    if (!responde) return false;
    salida = QStringLiteral("SELECT 0 cpoTotalContadoCredito");
    return true;
  });
  auto ctx = Seccion(4, QStringLiteral("C1"));
  ASSERT_TRUE(Admite(conTotales, *ctx));
  ASSERT_TRUE(conTotales.Preparar(Reportes(), *ctx));
  EXPECT_EQ(ctx->SQL, QStringLiteral("SELECT 0 cpoTotalContadoCredito"));
  EXPECT_TRUE(ctx->Valores.isEmpty());
  ASSERT_EQ(llamadas.size(), 1);
  EXPECT_EQ(llamadas[0].condicion, QStringLiteral("(Ventas.FechaCreacion >= ? AND Ventas.FechaCreacion < ?)"));
  EXPECT_EQ(llamadas[0].valores,
            (QVariantList{QDateTime(QDate(2026, 5, 4), QTime(0, 0)), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}));
  EXPECT_EQ(llamadas[0].caja, QStringLiteral("C1"));
  EXPECT_TRUE(llamadas[0].preguntar);

  // Totals that cannot be composed leave the section unprepared; so does a
  // missing service, with its reason.
  responde = false;
  auto fallida = Seccion(4, {});
  EXPECT_FALSE(conTotales.Preparar(Reportes(), *fallida));
  EXPECT_TRUE(fallida->SQL.isEmpty());
  auto sinServicio = Seccion(4, {});
  EXPECT_FALSE(rama.Preparar(Reportes(), *sinServicio));
  EXPECT_FALSE(sinServicio->Motivo.isEmpty());
}

TEST_P(SeccionesResumenDiario, SinPeriodoNadaSePreparaYLoAjenoSeRechaza) {
  for (int n : {4, 6, 7, 8, 30, 69}) {
    SCOPED_TRACE(n);
    auto ctx = Contexto(n);
    ctx->Parametros.Codigo(QStringLiteral("idCaja"), QStringLiteral("C1"));
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_FALSE(ctx->Motivo.isEmpty());

    const std::function<void(ParametrosReporte&)> ajenos[] = {
        [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); },
        [](ParametrosReporte& p) { p.Codigo("Desde", "2026-05-04"); },
        [](ParametrosReporte& p) { p.Entero("idCaja", 1); },
        [](ParametrosReporte& p) { p.Entero("CantidadDias", 8); },
    };
    for (const auto& poner : ajenos) {
      auto h = Seccion(n, {});
      poner(h->Parametros);
      EXPECT_FALSE(Admite(rama, *h));
    }
  }
  for (const char* clave : {"REPORTES_04", "REPORTES_6 ", "REPORTES_5", "REPORTES_69a"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("Reportes"), QStringLiteral("REPORTES_6")));
}

VELMORA_EN_CADA_MOTOR(SeccionesResumenDiario);

}  // namespace
}  // namespace diario_prueba
