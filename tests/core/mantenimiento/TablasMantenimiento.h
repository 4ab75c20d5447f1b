#pragma once
// Small stand-ins for the tables the maintenance windows read and write,
// with only the columns those windows use; the real tables belong to the
// item, stock, staff and workstation areas.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "IRelojServidor.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace tablas {

inline void ejecutar(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

inline void crearValores(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL "
                              "DEFAULT 0, ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)"));
}

inline void crearEstaciones(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE EstacionesDeTrabajo (idEstacion VARCHAR(38) NOT NULL PRIMARY KEY, "
                              "Nombre VARCHAR(50) NULL)"));
}

// Columns of a table whose rows are hidden instead of deleted.
inline QString columnasOcultas() {
  return QStringLiteral("Oculto SMALLINT NOT NULL DEFAULT 0, OcultoPor VARCHAR(20) NULL, OcultoDesde VARCHAR(38) "
                        "NULL, OcultoFecha DATETIME NULL");
}

inline void crearItems(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, Descripcion VARCHAR(60) "
                              "NULL, TipoItem INT NOT NULL DEFAULT 0, ") +
                   columnasOcultas() + u')');
}

inline void crearPersonal(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE Personal (idPersonal VARCHAR(20) NOT NULL PRIMARY KEY, Nombre "
                              "VARCHAR(60) NULL, ") +
                   columnasOcultas() + u')');
}

inline void crearInventario(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE MovimientoInventario_A (idMovimientoInventario INT NOT NULL PRIMARY KEY, "
                              "idItem VARCHAR(20) NULL, Fecha DATETIME NULL, idIngreso INT NULL, idEgreso INT NULL, "
                              "idVenta INT NULL, idTraslado INT NULL, RequiereSeriales SMALLINT NOT NULL DEFAULT 0, "
                              "RequiereSerialesCompuesto SMALLINT NOT NULL DEFAULT 0)"));
  ejecutar(db, QStringLiteral("CREATE TABLE Cantidades (idItem VARCHAR(20) NOT NULL, idAlmacen VARCHAR(20) NOT NULL, "
                              "Cantidad DECIMAL(19,4) NOT NULL DEFAULT 0, PRIMARY KEY (idItem, idAlmacen))"));
}

// The check refuses one item code, so a test can make one update fail.
inline void crearSeriales(const QSqlDatabase& db) {
  ejecutar(db, QStringLiteral("CREATE TABLE MovimientoInventario_Seriales_A (idSerial INT NOT NULL PRIMARY KEY, "
                              "idMovimientoInventario INT NOT NULL, idItemCompuesto VARCHAR(20) NULL, "
                              "CHECK (idItemCompuesto IS NULL OR idItemCompuesto <> 'ROTO'))"));
}

// A server clock that always reads the same moment.
class RelojFijo : public IRelojServidor {
 public:
  explicit RelojFijo(QDateTime t) : t_(std::move(t)) {}
  QDateTime FechaHoraServidor(clsDB&, bool) override { return t_; }

 private:
  QDateTime t_;
};

}  // namespace tablas

// A database object on the engine's fresh database, with the prompt service
// scripted.
class PruebaMantenimiento : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    mensajes = std::make_unique<MensajesGuionados>();
    cdb_ = std::make_unique<clsDB>();
    cdb_->Conexion(db());
  }
  void TearDown() override {
    // The object's handle must go before the test database closes its connection.
    cdb_.reset();
    mensajes.reset();
    PruebaConMotor::TearDown();
  }

  void sql(const QString& s) { tablas::ejecutar(db(), s); }

  qint64 numero(const QString& consulta) {
    QSqlQuery q(db());
    if (!q.exec(consulta) || !q.next()) {
      ADD_FAILURE() << consulta.toStdString() << ": " << q.lastError().text().toStdString();
      return -1;
    }
    return q.value(0).toLongLong();
  }

  QStringList columna(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(consulta)) ADD_FAILURE() << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r << q.value(0).toString();
    r.sort();
    return r;
  }

  clsDB& cdb() { return *cdb_; }

  std::unique_ptr<MensajesGuionados> mensajes;

 private:
  std::unique_ptr<clsDB> cdb_;
};
