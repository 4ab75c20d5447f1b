#pragma once
// The dental chart's states and the specialist's appointments on a fresh
// database of each engine made from the shipped scripts. The code under test
// works through db_, opened as a workstation opens the database (on MariaDB
// under the daily login the program creates); the test's own set-up and
// checks use the administrator's connection db().
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clinica/EntornoClinica.h"
#include "nucleo/Core.h"

class SeguridadCitas : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{26196, 26197};
  QStringList pedidos;
  QString vendedor;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << QString::number(permiso);
    return permisos.contains(permiso);
  }
  QString VendedorAsignado() const override { return vendedor; }
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("PRINCIPAL"); }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 12, 31), QTime(15, 20)); }
};

// The server's clock of the test, whatever the machine's says.
class EntornoClinicaPrueba : public EntornoClinica {
 public:
  QDateTime ahora{QDate(2026, 12, 31), QTime(15, 20)};
  QDateTime FechaHoraServidor() override { return ahora; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

class PruebaCitasEsp : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("citasesp"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A statement with its values bound, for texts with quotes and breaks.
  void sqlCon(const QString& s, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(consulta)) return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i)
        c << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }
  QStringList estados() {
    return filas(QStringLiteral("SELECT idEstado, Color, Borde, PiezaCompleta, Sistema FROM tlvOdontogramaEstado "
                                "ORDER BY idEstado"));
  }
  void colores() {
    sql("INSERT INTO Colores (idColor, Descripcion, R, G, B, Web) VALUES ('00FF00', 'Verde', 0, 255, 0, 65280), "
        "('FF0000', 'Rojo', 255, 0, 0, 16711680), ('C0C0C0', 'Plata', 192, 192, 192, 12632256)");
  }
  // The day's appointments of the tests, inserted out of their order:
  // three of company DEF on 2026-12-31 (a first-time visitor at 00:00
  // whose activity is missing, CLI1/PAC1 at 10:30 for DR1, CLI1/PAC2 at
  // 23:59:59 for DR1), one at 00:00 of the next day and one of another
  // company on the same day.
  void citas() {
    sqlCon(QStringLiteral("INSERT INTO tlvActividades (idActividad, Descripcion, PrepagarNivel, MRU) VALUES "
                          "('CONS', ?, 0, 0), ('CTRL', ?, 0, 0)"),
           {QStringLiteral("Consulta"), QStringLiteral("Control\r\nmensual\rde <b>rutina</b>\nfinal")});
    const QString ins = QStringLiteral(
        "INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, NombrePrimeraVez, idActividad, FechaInicio, "
        "Servidor) VALUES (?, ?, ?, ?, ?, ?, ?)");
    const QVariant nulo = QVariant(QMetaType(QMetaType::QString));
    sqlCon(ins, {"DEF", "CLI1", "PAC2", nulo, "CTRL", "2026-12-31 23:59:59", "DR1"});
    sqlCon(ins, {"DEF", "CLI2", "PAC1", nulo, "CONS", "2027-01-01 00:00:00", "DR1"});
    sqlCon(ins, {"DEF", "CLI1", "PAC1", nulo, "CONS", "2026-12-31 10:30:00", "DR1"});
    sqlCon(ins, {"OTRA", "CLI1", "PAC1", nulo, "CONS", "2026-12-31 11:00:00", "DR1"});
    sqlCon(ins, {"DEF", nulo, nulo, QStringLiteral("Ana O'Hara & \"Hijos\"\r\nPérez"), "NADA", "2026-12-31 00:00:00",
                 "DR2"});
  }

  EstacionDiaria estacion_;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadCitas seguridad_;
};
