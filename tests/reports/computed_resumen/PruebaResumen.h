#pragma once
// The movement summary on a fresh database of each engine made from the
// shipped scripts. The builder works through estacion_, opened as a
// workstation opens the database (on MariaDB under the daily login the
// program creates); set-up and checks use the administrator's connection.
// Each run goes as the generation window's worker runs it: inside one
// transaction, rolled back when the builder gives no id.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "ProgresoGrabado.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/ConstructorReporteTemporal.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/clsReporteTemporal.h"

class PruebaResumen : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJ', 'CAJA')");
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("resumen"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A statement with its "?" values bound.
  void sql(const QString& s, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  static QVariant T(const char* t) {
    return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType(QMetaType::QString));
  }
  static QVariant N(int n) { return n ? QVariant(n) : QVariant(QMetaType(QMetaType::Int)); }

  // An item with its units; the first one is the main unit.
  void item(const char* id, std::initializer_list<const char*> unidades = {"DEF"}) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"), {T(id), T(id)});
    bool primera = true;
    for (const char* u : unidades) {
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, ?, ?)"),
          {T(id), T(u), primera ? 1 : 0});
      primera = false;
    }
  }
  void existencia(const char* inv, const char* deposito, const char* item, const char* unidad, const char* capa,
                  const char* cantidad) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                       "(?, ?, ?, ?, ?, ?)"),
        {T(inv), T(deposito), T(item), T(unidad), T(capa), T(cantidad)});
  }
  void instantanea(int codigo, const char* inv, const char* dia, const char* fecha) {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Inv, Fecha, TotalPiezas) VALUES "
                       "(?, ?, ?, ?, 1)"),
        {codigo, T(dia), T(inv), T(fecha)});
  }
  void linea(int codigo, const char* deposito, const char* item, const char* unidad, const char* capa,
             const char* cantidad) {
    sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, "
                       "ItemCapaCodigo, Cantidad) VALUES (?, ?, ?, ?, ?, ?)"),
        {codigo, T(deposito), T(item), T(unidad), T(capa), T(cantidad)});
  }

  // One ledger row; ids 0 are NULL.
  struct Mov {
    int tipo = 0;
    const char* fecha = "2026-03-02 10:00:00";
    const char* item = "A";
    const char* deposito = "D1";
    const char* cant = "0";
    const char* costo = "0";
    const char* diferencia = "0";
    const char* anterior = nullptr;
    int venta = 0, ingreso = 0, egreso = 0;
    const char* unidad = "DEF";
    const char* inv = "DEF";
    int valido = 1, anulado = 0, quitado = 0;
  };
  // The new row's id.
  int mov(const Mov& m) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, idDepositoAnterior, "
                       "idUnidad, idIngreso, idEgreso, idVenta, Cant, DiferenciaAjuste, CostoTotalNeto, Valido, "
                       "Anulado, Quitado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {T(m.inv), m.tipo, T(m.fecha), T(m.item), T(m.deposito), T(m.anterior), T(m.unidad), N(m.ingreso), N(m.egreso),
         N(m.venta), T(m.cant), T(m.diferencia), T(m.costo), m.valido, m.anulado, m.quitado});
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) && q.next());
    return q.value(0).toInt();
  }
  // A component of a composite ledger row: quantity per unit of the
  // composite and its unit cost.
  void componente(int movimiento, const char* item, const char* cant, const char* costoUnitario) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, "
                       "idUnidad, Cant, CostoUnitario) VALUES (?, ?, 'DEF', ?, ?)"),
        {movimiento, T(item), T(cant), T(costoUnitario)});
  }
  // The goods entry (0) or exit (1) document `movimiento` belongs to a purchase.
  void compra(int idCompra, int movimiento, int tipo) {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion) VALUES (?, 'COMPRA')"), {idCompra});
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, ?)"),
        {idCompra, movimiento, tipo});
  }
  // A document of a sale: 0 invoice, 6 credit note, 1 delivery note...
  void documento(int venta, int tipo) {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (?, ?, ?)"), {venta, tipo, venta});
  }

  // A builder's run as the worker makes it.
  struct Corrida {
    ProgresoGrabado progreso;
    ContextoReporteTemporal c;
    explicit Corrida(clsDB& db) : c(db, progreso) {
      c.IdInstancia = clsReporteTemporal::NuevoGUID();
      c.TablaTemporal = QStringLiteral("rptTemporal_ResumenKardexInventario");
      c.Inventario = QStringLiteral("DEF");
      c.Compania = QStringLiteral("DEF");
      c.MascaraFecha = QStringLiteral("dd/mm/yyyy hh:nn");
      c.opciones.IncluirSinMovimiento = true;
      c.opciones.IncluirSinVariacion = true;
    }
  };
  QString correr(ConstructorReporteTemporal& b, Corrida& r) {
    EXPECT_TRUE(estacion_.vBeginTrans());
    const QString id = b.Ejecutar(r.c);
    if (id.isEmpty())
      estacion_.vRollBackTrans();
    else
      EXPECT_TRUE(estacion_.vCommitTrans(false));
    EXPECT_EQ(estacion_.NivelTransaccion(), 0);
    return id;
  }

  // The run's rows in the report's order: item, unit, warehouse, origin,
  // start, quantities now and at the start | quantity/cost of entries,
  // transfers in, returns, exits, sales, transfers out | variation and the
  // movements flag. Amounts in their shortest form.
  QStringList filas(const QString& id) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT * FROM rptTemporal_ResumenKardexInventario WHERE idInstancia = ? "
                                         "ORDER BY idDeposito, idItem, idUnidad"),
                          {id}, {.avisarError = false}))
      return {QStringLiteral("error: ") + db_.UltimoError().text()};
    QStringList r;
    const auto m = [&rs](const char* campo) { return rs.MontoCampo(QString::fromLatin1(campo)).toString(); };
    for (; !rs.Eof(); rs.MoveNext()) {
      QString f = rs.Texto(QStringLiteral("idItem")) + u' ' + rs.Texto(QStringLiteral("idUnidad")) + u' ' +
                  rs.Texto(QStringLiteral("idDeposito")) + u' ' + rs.Texto(QStringLiteral("OrigenInicial")) + u' ' +
                  rs.FechaHora(QStringLiteral("Fecha")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u' ' +
                  m("CantidadActual") + u' ' + m("CantidadInicial") + QStringLiteral(" |");
      for (const char* par : {"Entradas", "TrasladosD", "Devoluciones", "Salidas", "Ventas", "TrasladosH"})
        f += u' ' + m(par) + u'/' + m((QByteArray(par) + "_C").constData());
      f += QStringLiteral(" | ") + QString::number(rs.Entero(QStringLiteral("Variacion"))) + u' ' +
           QString::number(rs.Entero(QStringLiteral("TieneMovimientos")));
      r << f;
    }
    return r;
  }
  int filasDeLaTabla() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_ResumenKardexInventario")) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  // Makes every UPDATE (or DELETE) of the run table that matches `cuando`
  // fail on the engine.
  void prohibir(const char* operacion, const char* cuando) {
    const QString op = QString::fromLatin1(operacion), cond = QString::fromLatin1(cuando);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER prohibido BEFORE ") + op +
          QStringLiteral(" ON rptTemporal_ResumenKardexInventario WHEN ") + cond +
          QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'prohibido'); END"));
    else
      sql(QStringLiteral("CREATE TRIGGER prohibido BEFORE ") + op +
          QStringLiteral(" ON rptTemporal_ResumenKardexInventario FOR EACH ROW BEGIN IF ") + cond +
          QStringLiteral(" THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'prohibido'; END IF; END"));
  }

  EstacionDiaria diaria_;
  clsDB estacion_;
};
