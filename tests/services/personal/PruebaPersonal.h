#pragma once
// The staff on a fresh database of each engine made from the shipped
// scripts: the built-in person "DEF", the seller "ANA" with number 5, two
// ambients and one commission table; a user who holds the rights given, and
// scripted prompts. The code under test works through db_, opened as a
// workstation opens the database (on MariaDB under the daily login the
// program creates); the test's own set-up and checks use the
// administrator's connection db().
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EstacionDiaria.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"

class SeguridadPersonal : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{20075, 20076};
  QStringList pedidos;      // rights asked for
  QStringList credenciales;  // "USUARIO:anterior" for each credentials window
  QString vendedor;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << QString::number(permiso);
    return permisos.contains(permiso);
  }
  void EditarCredencialesUsuario(QWidget*, const QString& usuario, bool requiereAnterior, bool, bool) override {
    credenciales << usuario + (requiereAnterior ? QStringLiteral(":anterior") : QStringLiteral(":nueva"));
  }
  QString VendedorAsignado() const override { return vendedor; }
};

class PruebaPersonal : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // One more commission table than "DEF": the card lists their codes.
    sql(QStringLiteral("INSERT INTO TablaComisiones (idTablaComision, Descripcion) VALUES ('T1', 'TABLA UNO')"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Numero, Estado_Venta, Direccion, "
                       "TablaComision_Servicio) VALUES ('ANA', 'ANA PEREZ', 5, 1, 'AV. BOLIVAR 1', 'TSERV')"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('BAR', 'BARRA')"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('TER', 'TERRAZA')"));
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("personal"), estacion, error))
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

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // The value as text, "NULL" for a NULL and "?" when the query failed.
  QString texto(const QString& consulta) {
    QSqlQuery q(db());
    if (!q.exec(consulta) || !q.next()) return QStringLiteral("?");
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
  // Every row of the query, its columns joined by "|".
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
  // A statement on the table that fails from now on (the engines' own
  // refusal, as a lost lock or a full disk would give).
  void fallarEn(const char* momento, const char* tabla) {
    const QString m = QLatin1String(momento), t = QLatin1String(tabla);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); "
                         "END")
              .arg(m, t));
    else
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla de prueba'")
              .arg(m, t));
  }

  EstacionDiaria estacion_;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadPersonal seguridad_;
};
