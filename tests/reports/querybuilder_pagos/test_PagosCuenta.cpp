// The payments received (58) and issued (98), asked for a period and one
// party, and the payments of the daily summary's day (60): one row per
// settled account movement, the payment's money only on its last detail
// row (found by the query, nothing written), bank payments counted by
// their bank amount, annulled, invalid and empty payments never. On each
// engine.
#include "PruebaPagos.h"

#include <QSqlRecord>
#include <atomic>
#include <thread>

#include "componente/DocumentoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "querybuilder/RamaPagosCuenta.h"

namespace pagos_prueba {
namespace {

class PagosCuenta : public PruebaPagos {
 protected:
  void SetUp() override {
    PruebaPagos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C01', 'CLIENTE UNO'), ('C02', 'CLIENTE DOS')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, EsquemaRetencion) VALUES ('P01', 'PROVEEDOR UNO', "
        "'DEF')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES ('V1', 'V1', 'V1', 1)");
    sql("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, GranTotal) VALUES (41, "
        "'DEF', 'DEF', 'C01', 'V1', 100)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')");
    sql("INSERT INTO OperacionBancos (idOperacionBanco, Descripcion) VALUES ('DEP', 'DEPOSITO')");

    // The account movements settled: 1 came from sale 41; 4 is a payable
    // whose origin code happens to be a sale's number; 5 is another
    // company's.
    cuenta(1, "CXCOBRAR", "idCliente", "C01", "FACTURA 1", "41", "DEF");
    cuenta(2, "CXCOBRAR", "idCliente", "C01", "FACTURA 2", "NULL", "DEF");
    cuenta(3, "CXCOBRAR", "idCliente", "C02", "FACTURA 3", "NULL", "DEF");
    cuenta(4, "CXPAGAR", "idProveedor", "P01", "COMPRA 1", "41", "DEF");
    cuenta(5, "CXCOBRAR", "idCliente", "C02", "FACTURA 5", "NULL", "OTRA");
    cuenta(6, "CXCOBRAR", "idCliente", "C01", "FACTURA 6", "NULL", "DEF");

    // 1 settles two movements in cash; 2 is paid through the bank; 3 uses
    // a credit; 4 is annulled, 5 not valid, 6 of no amount; 7 pays a
    // supplier (its annulled cash movement paid nothing); 8 is another
    // company's; 9 falls on the next day; 10 is paid in two cash
    // movements.
    pago(1, "idCliente", "C01", "10:00", "100");
    pago(2, "idCliente", "C02", "11:00", "70");
    pago(3, "idCliente", "C01", "12:00", "30", 1, 0, 1);
    pago(4, "idCliente", "C01", "12:10", "40", 1, 1);
    pago(5, "idCliente", "C01", "12:20", "40", 0);
    pago(6, "idCliente", "C01", "12:30", "0");
    pago(7, "idProveedor", "P01", "10:30", "40");
    pago(8, "idCliente", "C02", "14:00", "15");
    pago(9, "idCliente", "C01", "", "60");
    pago(10, "idCliente", "C02", "13:00", "50");
    // Payment 1's rows in the order they were written: the last one is
    // the highest id, not the last written.
    detalle(12, 1, 1, "60");
    detalle(11, 1, 2, "40");
    detalle(13, 2, 3, "70");
    detalle(14, 3, 2, "30");
    detalle(15, 4, 6, "40");
    detalle(16, 5, 6, "40");
    detalle(17, 6, 6);
    detalle(18, 7, 4, "40");
    detalle(19, 8, 5, "15");
    detalle(20, 9, 1, "60");
    detalle(21, 10, 3, "50");
    caja(1, 1, "'EFECTIVO'", "100", "'CH-1'");
    // A supplier is paid out of the register: the money leaves it.
    caja(2, 7, "'EFECTIVO'", "-999", "NULL", 1);
    caja(3, 7, "'EFECTIVO'", "-40", "NULL");
    caja(4, 8, "'EFECTIVO'", "15", "NULL");
    caja(5, 10, "'EFECTIVO'", "20", "NULL");
    caja(6, 10, "'TDEBITO'", "30", "'T-6'");
    caja(7, 4, "'EFECTIVO'", "40", "NULL");
    sql("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Monto, Fecha, Documento, idPagoCuenta, "
        "idCompania, idSedeCompania) VALUES (1, 'CB1', 'DEP', 70, '2026-05-04 11:00:00', 'D-9', 2, 'DEF', 'DEF')");
  }
  void cuenta(int id, const char* clase, const char* campo, const char* actor, const char* concepto,
              const char* origen, const char* compania) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, %1, Concepto, CodigoOrigen, "
                       "Monto, idCompania, idSedeCompania, Doc1) VALUES (%2, '%3', '%4', '%5', %6, 10, '%7', '%7', "
                       "%2)")
            .arg(QLatin1String(campo))
            .arg(id)
            .arg(QLatin1String(clase), QLatin1String(actor), QLatin1String(concepto), QLatin1String(origen),
                 QLatin1String(compania)));
  }
  // hora empty: the next day at midnight.
  void pago(int id, const char* campo, const char* actor, const char* hora, const char* monto, int valido = 1,
            int anulado = 0, int credito = 0) {
    const QString fecha =
        *hora ? QStringLiteral("2026-05-04 %1:00").arg(QLatin1String(hora)) : QStringLiteral("2026-05-05 00:00:00");
    sql(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, %1, Fecha, Monto, Valido, Anulado, RebajaCredito, "
                       "idCobrador, RealizadoPor, idCompania, idSedeCompania) VALUES (%2, '%3', '%4', %5, %6, %7, "
                       "%8, 'COB', 'ANA', 'DEF', 'DEF')")
            .arg(QLatin1String(campo))
            .arg(id)
            .arg(QLatin1String(actor), fecha, QLatin1String(monto))
            .arg(valido)
            .arg(anulado)
            .arg(credito));
  }
  // monto: what the payment settled of the movement.
  void detalle(int id, int pago, int movimiento, const char* monto = "0") {
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, idMovimientoCuenta, "
                       "MontoAPagar) VALUES (%1, %2, %3, %4)")
            .arg(id)
            .arg(pago)
            .arg(movimiento)
            .arg(QLatin1String(monto)));
  }
  void caja(int id, int pago, const char* forma, const char* monto, const char* documento, int anulado = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idCuenta, idCaja, idFormaDePago, Monto, Fecha, "
                       "Documento, Anulado, idCompania, idSedeCompania) VALUES (%1, %2, 'C1', %3, %4, '2026-05-04 "
                       "10:00:00', %5, %6, 'DEF', 'DEF')")
            .arg(id)
            .arg(pago)
            .arg(QLatin1String(forma), QLatin1String(monto), QLatin1String(documento))
            .arg(anulado));
  }
  // The detail table as it stands, to see that a report wrote nothing.
  QStringList Detalles() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec("SELECT * FROM PagosCuenta_Detalle ORDER BY idPagosCuenta_Detalle"));
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i) f << Texto(q.value(i));
      r << f.join(u'|');
    }
    return r;
  }

  RamaPagosCuenta rama;

  // The texts of a control of a laid-out report, in its order.
  static QStringList textos(const DocumentoReporte& d, const QString& control) {
    QStringList r;
    for (const auto& p : d.paginas)
      for (const auto& e : p.elementos)
        if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
    return r;
  }
  // The payments report (58) or the daily summary's payments section (60)
  // laid out with `diseno` on the branch's rows; none when it fails.
  std::unique_ptr<ReporteGrafico> ejecutar(int clave, const char* diseno) {
    app.actor = QString();
    auto ctx = clave == 60 ? Seccion(60, QString(), false, {}) : Contexto(clave, false);
    if (!rama.Preparar(Reportes(), *ctx)) {
      ADD_FAILURE() << ctx->Motivo.toStdString();
      return nullptr;
    }
    QString error;
    auto r = ReporteGrafico::DesdeArchivo(
        CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), QString::fromLatin1(diseno)), error);
    if (!r) {
      ADD_FAILURE() << error.toStdString();
      return nullptr;
    }
    r->FijarConexion(&db_);
    r->FijarOrigen(ctx->SQL, ctx->Valores);
    if (!r->Ejecutar(error)) {
      ADD_FAILURE() << error.toStdString();
      return nullptr;
    }
    return r;
  }
};

const QStringList kColumnas{"cpoCODIGO",          "cpoCODIGODETALLE",      "cpoCODIGOMOVIMIENTOCUENTA",
                            "cpoCLIENTE",         "cpoNombreActorCuenta",  "cpoVendedor",
                            "cpoMONTO",           "cpoMONTOCAJAPAGO",      "cpoFORMADEPAGOCAJA",
                            "cpoCAJADOCUMENTO",   "cpoMONTOCAJA",          "cpoMONTOTOTALPAGO",
                            "cpoMONTOTOTALCREDITO", "cpoDESCRIPCIONCREDITO", "cpoMONTOCREDITO",
                            "RotuloActor",        "cpoBOPERACION"};

// Payment 1's first row carries none of its money; its last one (detail
// 12, of movement 1, whose sale names salesperson V1) carries it all.
const QString kPago1a = "1|11|2|C01|CLIENTE UNO|NULL|100|NULL|NULL|NULL|NULL|0|0|NULL|NULL|CLIENTE|NULL";
const QString kPago1b = "1|12|1|C01|CLIENTE UNO|V1|100|100|EFECTIVO|CH-1|100|100|0|NULL|NULL|CLIENTE|NULL";
// Through the bank: no cash amount, the total is the bank's.
const QString kPago2 = "2|13|3|C02|CLIENTE DOS|NULL|70|NULL|DEP|D-9|70|70|0|NULL|NULL|CLIENTE|DEP";
const QString kPago3 = "3|14|2|C01|CLIENTE UNO|NULL|30|NULL|NULL|NULL|NULL|0|30|CREDITO UTILIZADO|30|CLIENTE|NULL";
const QString kPago10a = "10|21|3|C02|CLIENTE DOS|NULL|50|20|EFECTIVO|NULL|20|20|0|NULL|NULL|CLIENTE|NULL";
const QString kPago10b = "10|21|3|C02|CLIENTE DOS|NULL|50|30|TDEBITO|T-6|30|30|0|NULL|NULL|CLIENTE|NULL";
const QString kPago8 = "8|19|5|C02|CLIENTE DOS|NULL|15|15|EFECTIVO|NULL|15|15|0|NULL|NULL|CLIENTE|NULL";
// The supplier's payment finds no salesperson, though its origin code is
// a sale's number.
const QString kPago7 = "7|18|4|P01|PROVEEDOR UNO|NULL|40|40|EFECTIVO|NULL|40|40|0|NULL|NULL|PROVEEDOR|NULL";
// (It was paid out of the register: the money shows as paid.)

// The payments report and the daily summary's payments, laid out on the
// branch's own rows: each payment shows what it settled on the accounts
// and every movement it came in by, whole (payment 10 came in 20 in cash
// and 30 by card; payment 1 settled two movements with 100; payment 3 used
// a credit of 30; payment 2 came in by the bank), and the report's totals count each payment once.
TEST_P(PagosCuenta, CadaPagoSeTotalizaEnteroEnElReporteYEnElResumenDiario) {
  for (const auto& [clave, diseno] : {std::pair{58, "arpt1PagosCuenta"}, std::pair{60, "arpt1SUBPagosCuenta"}}) {
    SCOPED_TRACE(diseno);
    const auto r = ejecutar(clave, diseno);
    ASSERT_TRUE(r);
    const DocumentoReporte& d = r->Documento();
    // Payments 1, 2, 3 and 10, in the order of the report.
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOCUENTAS_H_cpoCODIGO")),
              (QStringList{"100,00", "70,00", "30,00", "50,00"}));
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALPAGO_H_cpoCODIGO")),
              (QStringList{"100,00", "70,00", "0,00", "50,00"}));
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO_H_cpoCODIGO")),
              (QStringList{"0,00", "0,00", "30,00", "0,00"}));
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTO")), QStringList{"250,00"});
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALPAGO")), QStringList{"220,00"});
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO")), QStringList{"30,00"});
  }
}

// A credit note applied to the invoice it returns is a payment of the
// invoice (no money) and the credit-use row that goes with it, which
// settles the note: the payment lists with its credit in it, what the
// accounts settled counts the invoice once, and the payment's credit and
// money still add up to it.
TEST_P(PagosCuenta, LaNotaDeCreditoAplicadaSeCuentaUnaVezEnElTotal) {
  cuenta(7, "CXCOBRAR", "idCliente", "C01", "NC 1", "NULL", "DEF");
  pago(11, "idCliente", "C01", "12:40", "30");
  pago(12, "idCliente", "C01", "12:40", "30", 1, 0, 1);
  sql("UPDATE PagosCuenta SET RebajaCreditoidPagoCuenta = 11 WHERE idPagoCuenta = 12");
  detalle(22, 11, 1, "30");
  detalle(23, 12, 7, "30");
  for (const auto& [clave, diseno] : {std::pair{58, "arpt1PagosCuenta"}, std::pair{60, "arpt1SUBPagosCuenta"}}) {
    SCOPED_TRACE(diseno);
    const auto r = ejecutar(clave, diseno);
    ASSERT_TRUE(r);
    const DocumentoReporte& d = r->Documento();
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOCUENTAS_H_cpoCODIGO")),
              (QStringList{"100,00", "70,00", "30,00", "30,00", "50,00"}));
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO_H_cpoCODIGO")),
              (QStringList{"0,00", "0,00", "30,00", "30,00", "0,00"}));
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO")), QStringList{"60,00"});
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALPAGO")), QStringList{"220,00"});
    EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTO")), QStringList{"280,00"});
  }
}

// A supplier paid as the accounts window posts it: two purchases of 300 and
// 70,40 settled with a credit note of 43,20 and 327,20 in cash, the note
// in the payment's credit companion; and a purchase of 25 settled by a
// note alone (its payment moved no money). Each payment lists whole, its
// credit in it; the money paid shows as paid; the report's totals add up
// its payments'.
TEST_P(PagosCuenta, LosPagosEmitidosConCreditoSeListanEnterosYSuman) {
  cuenta(8, "CXPAGAR", "idProveedor", "P01", "COMPRA 2", "NULL", "DEF");
  cuenta(9, "CXPAGAR", "idProveedor", "P01", "COMPRA 3", "NULL", "DEF");
  cuenta(10, "CXPAGAR", "idProveedor", "P01", "NC PROVEEDOR", "NULL", "DEF");
  cuenta(11, "CXPAGAR", "idProveedor", "P01", "COMPRA 4", "NULL", "DEF");
  cuenta(12, "CXPAGAR", "idProveedor", "P01", "NC PROVEEDOR 2", "NULL", "DEF");
  pago(21, "idProveedor", "P01", "15:00", "327.20");
  pago(22, "idProveedor", "P01", "15:00", "43.20", 1, 0, 1);
  pago(23, "idProveedor", "P01", "16:00", "0");
  pago(24, "idProveedor", "P01", "16:00", "25", 1, 0, 1);
  sql("UPDATE PagosCuenta SET RebajaCreditoidPagoCuenta = 21 WHERE idPagoCuenta = 22");
  sql("UPDATE PagosCuenta SET RebajaCreditoidPagoCuenta = 23 WHERE idPagoCuenta = 24");
  detalle(31, 21, 8, "300");
  detalle(32, 21, 9, "70.40");
  detalle(33, 22, 10, "43.20");
  detalle(34, 23, 11, "25");
  detalle(35, 24, 12, "25");
  caja(11, 21, "'EFECTIVO'", "-327.20", "NULL");
  app.actor = QString();
  auto ctx = Contexto(98, false);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  QString error;
  auto r = ReporteGrafico::DesdeArchivo(
      CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), QStringLiteral("arpt1PagosCuenta")), error);
  ASSERT_TRUE(r) << error.toStdString();
  r->FijarConexion(&db_);
  r->FijarOrigen(ctx->SQL, ctx->Valores);
  ASSERT_TRUE(r->Ejecutar(error)) << error.toStdString();
  const DocumentoReporte& d = r->Documento();
  // Payments 7, 21 (with its note) and 23 (its note alone).
  EXPECT_EQ(textos(d, QStringLiteral("fldcpoCODIGO")), (QStringList{"7", "21", "23"}));
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOCUENTAS_H_cpoCODIGO")),
            (QStringList{"40,00", "370,40", "25,00"}));
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO_H_cpoCODIGO")),
            (QStringList{"0,00", "43,20", "25,00"}));
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALPAGO_H_cpoCODIGO")),
            (QStringList{"40,00", "327,20", "0,00"}));
  EXPECT_EQ(textos(d, QStringLiteral("fldcpoMONTOCAJA")), (QStringList{"40,00", "", "327,20", "", "", ""}));
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTO")), QStringList{"435,40"});
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALCREDITO")), QStringList{"68,20"});
  EXPECT_EQ(textos(d, QStringLiteral("fldTotcpoMONTOTOTALPAGO")), QStringList{"367,20"});
}

TEST_P(PagosCuenta, CadaPagoCuentaSuDineroUnaVezEnSuUltimoDetalle) {
  const struct {
    const char* caso;
    int clave;
    std::optional<QString> actor;  // 58, 98: the prompt's answer
    bool sinAlcance;
    QStringList filas;
    QString descriptor;
  } casos[] = {
      {"58 every customer",
       58,
       QString(),
       false,
       {kPago1a, kPago1b, kPago2, kPago3, kPago10a, kPago10b},
       "Período del 04-may-26"},
      {"58 one customer", 58, QStringLiteral("C01"), false, {kPago1a, kPago1b, kPago3},
       "Período del 04-may-26\r\nClientes: C01"},
      {"58 another", 58, QStringLiteral(" C02 "), false, {kPago2, kPago10a, kPago10b},
       "Período del 04-may-26\r\nClientes: C02"},
      {"58 no scope",
       58,
       QString(),
       true,
       {kPago1a, kPago1b, kPago2, kPago3, kPago10a, kPago10b, kPago8},
       "Período del 04-may-26"},
      {"58 hostile code", 58, QStringLiteral("C01' OR '1'='1"), false, {},
       "Período del 04-may-26\r\nClientes: C01' OR '1'='1"},
      {"98 every supplier", 98, QString(), false, {kPago7}, "Período del 04-may-26"},
      {"98 one supplier", 98, QStringLiteral("P01"), false, {kPago7}, "Período del 04-may-26\r\nProveedores: P01"},
      {"98 a customer's code", 98, QStringLiteral("C01"), false, {}, "Período del 04-may-26\r\nProveedores: C01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QStringList antes = Detalles();
    app.actor = c.actor;
    auto ctx = Contexto(c.clave, c.sinAlcance);
    ASSERT_TRUE(rama.Prepara(ctx->Modulo, ctx->ClaveReporte));
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, c.descriptor);
    // The party and the period are bound, never written; the detail rows
    // stay as they were.
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("2026")));
    EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("C01")));
    EXPECT_EQ(Detalles(), antes);
  }
}

// Two stations print the payments received at the same moment, each on
// its own connection (on MariaDB under the station's daily login): both
// read the same rows, and the detail rows stay as they were.
TEST_P(PagosCuenta, DosEstacionesAlMismoTiempoLeenLoMismoSinEscribir) {
  const QStringList antes = Detalles();
  auto ctx = Contexto(58);
  ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
  QStringList filas[2];
  QString errores[2];
  std::atomic<int> listas{0};
  const auto imprimir = [&](int i) {
    QSqlDatabase c;
    QString nombre;
    if (!estacion_.Conectar(c, nombre, errores[i])) return;
    {
      // The program's own database object, which binds dates as each
      // engine keeps them.
      clsDB base;
      base.Conexion(c);
      clsRecordset rs;
      // Both start reading once both have their connection.
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      if (!base.AbrirRsParam(rs, ctx->SQL, ctx->Valores, {.soloAvance = true, .avisarError = false}))
        errores[i] = base.UltimoError().text();
      for (; errores[i].isEmpty() && !rs.Eof(); rs.MoveNext()) {
        QStringList f;
        for (const char* col : {"cpoCODIGO", "cpoCODIGODETALLE", "cpoMONTOTOTALPAGO", "cpoFORMADEPAGOCAJA"})
          f << Texto(rs.Valor(QLatin1String(col)));
        filas[i] << f.join(u'|');
      }
      rs.Close();
      base.Conexion(QSqlDatabase());
    }
    c.close();
    c = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre);
  };
  std::thread una(imprimir, 0), otra(imprimir, 1);
  una.join();
  otra.join();
  EXPECT_TRUE(errores[0].isEmpty()) << errores[0].toStdString();
  EXPECT_TRUE(errores[1].isEmpty()) << errores[1].toStdString();
  const QStringList esperadas{"1|11|0|NULL", "1|12|100|EFECTIVO", "2|13|70|DEP", "3|14|0|NULL", "10|21|20|EFECTIVO",
                              "10|21|30|TDEBITO"};
  EXPECT_EQ(filas[0], esperadas);
  EXPECT_EQ(filas[1], esperadas);
  EXPECT_EQ(Detalles(), antes);
}

TEST_P(PagosCuenta, LosPagosRecibidosYEmitidosPreguntanPeriodoYActor) {
  const struct {
    int clave;
    const char* busqueda;
    const char* pedido;
  } casos[] = {
      {58, "0", "idCliente|SELECT idCliente FROM Clientes|Clientes|1|BUSQUEDA 0|0|0"},
      {98, "1", "idProveedor|SELECT idProveedor FROM Proveedores|Proveedores|1|BUSQUEDA 1|0|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    periodo.llamadas.clear();
    app.busquedas.clear();
    app.pedidos.clear();
    app.actor = QString();
    auto ctx = Contexto(c.clave);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(periodo.llamadas, QStringList{"PC.Fecha||0||0|0"});
    EXPECT_EQ(app.busquedas, QStringList{c.busqueda});
    EXPECT_EQ(app.pedidos, QStringList{c.pedido});

    // The period declined: nothing more is asked and nothing is bound.
    periodo.aceptar = false;
    app.pedidos.clear();
    auto sinPeriodo = Contexto(c.clave);
    EXPECT_FALSE(rama.Preparar(Reportes(), *sinPeriodo));
    EXPECT_TRUE(sinPeriodo->SQL.isEmpty());
    EXPECT_TRUE(app.pedidos.isEmpty());
    periodo.aceptar = true;

    // The party declined.
    app.actor.reset();
    auto sinActor = Contexto(c.clave);
    EXPECT_FALSE(rama.Preparar(Reportes(), *sinActor));
    EXPECT_TRUE(sinActor->SQL.isEmpty());

    // No question while a transaction is open.
    periodo.llamadas.clear();
    app.actor = QString();
    auto enTransaccion = Contexto(c.clave);
    bool preparado = true;
    db_.EjecutarTransaccion([&] {
      preparado = rama.Preparar(Reportes(), *enTransaccion);
      return false;
    });
    EXPECT_FALSE(preparado);
    EXPECT_TRUE(periodo.llamadas.isEmpty());
    EXPECT_FALSE(enTransaccion->Motivo.isEmpty());
  }
  // A period of several days takes them whole.
  periodo.desde = QDate(2026, 5, 1);
  periodo.hasta = QDate(2026, 5, 5);
  app.actor = QStringLiteral("C01");
  auto semana = Contexto(58);
  ASSERT_TRUE(rama.Preparar(Reportes(), *semana));
  EXPECT_EQ(Filas(*semana, {"cpoCODIGODETALLE"}), (QStringList{"11", "12", "14", "20"}));
}

// A receivable names the documents the customer holds, as the account
// window does, not the keys of their rows; a payable keeps its own.
TEST_P(PagosCuenta, CadaCuentaPorCobrarNombraElDocumentoQueTieneElCliente) {
  sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES (1, 41, 0, 6)");
  sql("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES (3, 41, 6, 2)");
  const struct {
    int clave;
    const char* actor;
    QStringList filas;
  } casos[] = {
      // Movement 1 holds invoice 6, 2 a row that names no document, 3 the
      // credit note 2.
      {58, "C01", {"1|FAC 00006", "2|NULL"}},
      {58, "C02", {"3|NC 00002"}},
      {98, "P01", {"4|4"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.actor);
    app.actor = QString::fromLatin1(c.actor);
    auto ctx = Contexto(c.clave);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    QStringList filas = FilasOrdenadas(*ctx, {"cpoCODIGOMOVIMIENTOCUENTA", "cpoDoc1"});
    filas.removeDuplicates();
    EXPECT_EQ(filas, c.filas);
  }
}

TEST_P(PagosCuenta, LaSeccionDelResumenTomaElDiaYNoLaCaja) {
  const struct {
    const char* caso;
    const char* caja;
    bool sinAlcance;
    std::optional<std::pair<QTime, QTime>> exacto;
    QStringList filas;
  } casos[] = {
      {"day", nullptr, false, {}, {kPago1a, kPago1b, kPago2, kPago3, kPago10a, kPago10b}},
      {"a register is no payment's", "ZZ", false, {}, {kPago1a, kPago1b, kPago2, kPago3, kPago10a, kPago10b}},
      {"no scope", nullptr, true, {}, {kPago1a, kPago1b, kPago2, kPago3, kPago10a, kPago10b, kPago8}},
      // A cash day to the second of its closing.
      {"cash day", nullptr, false, std::pair{QTime(10, 0), QTime(11, 0)}, {kPago1a, kPago1b, kPago2}},
      {"cash day after", nullptr, false, std::pair{QTime(10, 0, 1), QTime(10, 59, 59)}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto ctx = Seccion(60, c.caja ? QString::fromLatin1(c.caja) : QString(), c.sinAlcance, c.exacto);
    ctx->DescripcionFiltro = QStringLiteral("del resumen");
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
    EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
  }
  // Nothing is asked for the section.
  EXPECT_TRUE(periodo.llamadas.isEmpty());
  EXPECT_TRUE(app.pedidos.isEmpty());
}

TEST_P(PagosCuenta, SinPeriodoLaSeccionNoSePreparaYLoAjenoSeRechaza) {
  auto sinPeriodo = Contexto(60);
  EXPECT_FALSE(rama.Preparar(Reportes(), *sinPeriodo));
  EXPECT_TRUE(sinPeriodo->SQL.isEmpty());
  EXPECT_FALSE(sinPeriodo->Motivo.isEmpty());

  const std::function<void(ParametrosReporte&)> ajenos[] = {
      [](ParametrosReporte& p) { p.Codigo("id1", "PC.Fecha > 0"); },
      [](ParametrosReporte& p) { p.Codigo("Desde", "2026-05-04"); },
      [](ParametrosReporte& p) { p.Entero("idCaja", 1); },
  };
  for (const auto& poner : ajenos) {
    auto h = Seccion(60, {});
    poner(h->Parametros);
    EXPECT_FALSE(Admite(rama, *h));
  }
  // 58 and 98 take no values at all: they ask.
  for (int n : {58, 98}) {
    auto h = Contexto(n);
    h->Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C01"));
    EXPECT_FALSE(Admite(rama, *h)) << n;
  }
  for (const char* clave : {"REPORTES_058", "REPORTES_60 ", "REPORTES_6", "REPORTES_99"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QStringLiteral("REPORTES_58")));
}

VELMORA_EN_CADA_MOTOR(PagosCuenta);

}  // namespace
}  // namespace pagos_prueba
