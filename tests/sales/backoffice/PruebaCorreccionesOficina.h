#pragma once
// A fresh database on each engine with three customers (C1 with branches
// DEF and NORTE), stored sales written by the test, and a security
// stand-in that grants the rights a test names and writes its events as
// rows of the log on the connection it is handed, so that a rollback
// takes them back with the rest.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadOficina : public ServiciosSeguridad {
 public:
  std::set<qint32> concedidos;
  std::set<qint32> pedidos;
  std::atomic<bool> fallarEvento{false};
  // Run once the event row is written, still inside the caller's transaction.
  std::function<void()> despuesDelEvento;
  std::mutex m;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    std::lock_guard<std::mutex> l(m);
    pedidos.insert(permiso);
    return concedidos.count(permiso) > 0;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    if (fallarEvento || !db) return false;
    // PeligrosidadEvento keeps whether it was written inside a transaction.
    const bool escrito = db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena, PeligrosidadEvento) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        nullptr,
        {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena,
         db->NivelTransaccion() > 0 ? 1 : 0},
        {.avisarError = false});
    if (escrito && despuesDelEvento) despuesDelEvento();
    return escrito;
  }
};

class PruebaCorreccionesOficina : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadOficina>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    for (const char* c : {"C1", "C2", "C3"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'X')").arg(QLatin1String(c)));
    for (const char* s : {"DEF", "NORTE"})
      sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C1', '%1', 'S')")
              .arg(QLatin1String(s)));
    sql("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C2', 'SUR', 'S')");
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }

  // A stored, completed office sale of C1 at branch DEF; answers its id.
  qint32 venta() {
    sql("INSERT INTO Ventas (idCliente, idSede, idUsuario, idCompania, idSedeCompania, VentaRealizada, PuntoDeVenta, "
        "SubTotal, GranTotal, FechaCreacion) VALUES ('C1', 'DEF', 'DEF', 'DEF', 'DEF', 1, 0, 100, 100, "
        "'2026-01-01 10:00:00')");
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  qint32 documento(qint32 idVenta, int tipo, int numero) {
    // A series of the sale's own keeps the numbers of every sale apart.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, idCompania, Serie) VALUES (%1, %2, %3, 'DEF', "
                       "'S%1')")
            .arg(idVenta)
            .arg(tipo)
            .arg(numero));
    return valor(QStringLiteral("SELECT MAX(idFactura) FROM Documentos")).toInt();
  }
  qint64 sello(qint32 idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }
  QVariant columna(qint32 idVenta, const char* col) {
    return valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(col)).arg(idVenta));
  }
  int eventos(qint32 idVenta, const QString& corto) {
    return cuantos(
        QStringLiteral("Eventos WHERE NombreCorto = '%1' AND CodigoRegistroNumerico = %2").arg(corto).arg(idVenta));
  }
  // Makes every later update that changes column `col` of Ventas fail, on
  // either engine (a trigger of the test's own).
  void fallarAlCambiar(const char* col) {
    const QString c = QLatin1String(col);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE UPDATE OF %1 ON Ventas BEGIN SELECT RAISE(ABORT, "
                         "'falla de prueba'); END")
              .arg(c));
    else
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE UPDATE ON Ventas FOR EACH ROW BEGIN IF NOT (NEW.%1 <=> "
                         "OLD.%1) THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END")
              .arg(c));
  }
  void quitarFalla() { sql("DROP TRIGGER FallaPrueba"); }

  std::shared_ptr<SeguridadOficina> seguridad_;
};
