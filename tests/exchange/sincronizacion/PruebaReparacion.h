#pragma once
// A fresh database of each engine made from the shipped scripts, with the
// code under test on a station's own connection (on MariaDB under a daily
// login the program creates), a progress that records what it is told and
// an event log kept in memory. The fixture's own statements go through the
// test's connection.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "EstacionDiaria.h"
#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "sincronizacion/IProgresoProceso.h"
#include "stock/ContextoAjusteSistema.h"

// What a process reported: its lines as the log shows them, the bar's
// limits and the answers it was given.
class ProgresoReparacion : public IProgresoProceso {
 public:
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override {
    if (nuevaLinea || lineas.isEmpty())
      lineas << texto;
    else
      lineas.last() += texto;
  }
  bool LogOK(bool ok) override {
    if (lineas.isEmpty()) lineas << QString();
    lineas.last() += ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR");
    return ok;
  }
  void IniciarProgreso(qint32 limite, bool apagar = false) override {
    if (!apagar) limites << limite;
  }
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override { avance = sumar ? avance + cantidad : cantidad; }
  void MensajeProgreso(const QString& m) override { mensaje = m; }
  void TituloProceso(const QString& t) override { titulo = t; }
  void CaptionVentana(const QString& c) override { caption = c; }
  int Preguntar(const QString&, int, const QString&) override { return 0; }
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32, qint32) override {
    preguntas << titulo + QLatin1Char(':') + opciones.join(QLatin1Char('|'));
    return opcion;
  }
  QString Texto() const override { return lineas.join(QLatin1Char('\n')); }
  void SolicitarTraza() override { traza = true; }

  QStringList lineas;
  QList<qint32> limites;
  qint32 avance = 0;
  QString mensaje;
  QString titulo;
  QString caption;
  QStringList preguntas;
  qint32 opcion = 1;
  bool traza = false;
};

// The session's company as the test sets it.
class CompaniaReparacion : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override { return d; }
  typeDatosCompania d;
};

class PruebaReparacion : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("repar"), conexion_, error))
        << error.toStdString();
    local_.Conexion(conexion_);
    compania_.d.Inv = QStringLiteral("DEF");
    compania_.d.idCompania = QStringLiteral("DEF");
    compania_.d.idCompaniaSede = QStringLiteral("DEF");
    PrestarServicio<ServiciosCompania>(&compania_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosCompania>(nullptr);
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaItems::TearDown();
  }

  // The adjustments' company, branch, user and inventory; no upload lot.
  static ContextoAjusteSistema contexto() {
    ContextoAjusteSistema c;
    c.Inventario = QStringLiteral("DEF");
    c.Compania = QStringLiteral("DEF");
    c.Sede = QStringLiteral("DEF");
    c.Usuario = QStringLiteral("ANA");
    return c;
  }

  // A ledger row of the item; its id.
  int movimiento(const QString& item, int tipo = 1, bool valido = true, bool anulado = false) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idUnidad, Cant, Valido, Anulado) "
                       "VALUES ('DEF', %1, '%2', 'UND', 1, %3, %4)")
            .arg(tipo)
            .arg(item)
            .arg(valido ? 1 : 0)
            .arg(anulado ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  // n serials of the item lying in the warehouse (empty: in none), moved by
  // one ledger row of that kind.
  void seriales(const QString& item, const QString& deposito, int n, int tipo = 1, bool valido = true,
                bool anulado = false) {
    const int mov = movimiento(item, tipo, valido, anulado);
    for (int i = 0; i < n; ++i) {
      QSqlQuery q(db());
      q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                               "DepositoActual, idItemCompuesto) VALUES ('DEF', ?, ?, ?, ?)"));
      q.addBindValue(mov);
      q.addBindValue(QStringLiteral("S%1-%2").arg(mov).arg(i));
      q.addBindValue(deposito.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(deposito));
      q.addBindValue(item);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  // An item that requires serials, its principal unit UND in inventory DEF.
  void serializado(const QString& id, bool revisar = false) {
    item(id, 0, true);
    unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
    if (revisar) sql(QStringLiteral("UPDATE Items SET RevisarSerial = 1 WHERE idItem = '%1'").arg(id));
  }
  // The item's stock as "warehouse/lot=quantity", sorted.
  QStringList stock(const QString& id) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idDeposito, ItemCapaCodigo, Cantidad FROM Cantidades WHERE Inv = 'DEF' "
                                      "AND idItem = '%1' ORDER BY idDeposito, ItemCapaCodigo")
                           .arg(id)));
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('=') +
               clsRecordset::MontoDe(q.value(2)).toString();
    return r;
  }
  // The system adjustments' ledger rows as "item/warehouse/lot=quantity",
  // in the order written.
  QStringList ajustes() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT M.idItem, M.idDeposito, M.ItemCapaCodigo, M.Cant FROM "
                                      "MovimientoInventario_A M INNER JOIN AjusteInventario A ON A.idAjuste = "
                                      "M.idAjuste WHERE A.Sistema = 1 ORDER BY M.idMovimientoInventario")));
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') +
               q.value(2).toString() + QLatin1Char('=') + clsRecordset::MontoDe(q.value(3)).toString();
    return r;
  }
  int ajustesDistintos() {
    return valor(QStringLiteral("SELECT COUNT(DISTINCT idAjuste) FROM MovimientoInventario_A WHERE idAjuste IS NOT NULL"))
        .toInt();
  }
  bool revisar(const QString& id) {
    return valor(QStringLiteral("SELECT RevisarSerial FROM Items WHERE idItem = '%1'").arg(id)).toInt() != 0;
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  // The station's database object: the code under test works on it.
  clsDB local_;
  CompaniaReparacion compania_;
  RegistroEventosEnMemoria eventos_;
  ProgresoReparacion progreso_;
};
