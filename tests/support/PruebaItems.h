#pragma once
// The item master on a fresh database made from the shipped scripts, on each
// engine, with the few department rows the item rules read. The departments
// table belongs to another area; it is made here only when the scripts of
// this build do not make it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "UnidadesDePrueba.h"

class PruebaItems : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Codes compare without regard to case, as the shipped tables do.
    const QString codigo = motor() == MotorPrueba::SQLite ? QStringLiteral("VARCHAR(12) COLLATE NOCASE")
                                                          : QStringLiteral("VARCHAR(12)");
    if (!db_.ExisteTabla(QStringLiteral("Departamentos")))
      sql(QStringLiteral("CREATE TABLE Departamentos (idDepartamento %1 NOT NULL PRIMARY KEY, "
                         "Descripcion VARCHAR(50) NULL, RequerirSeriales INT NOT NULL DEFAULT 0, "
                         "EsServicio INT NOT NULL DEFAULT 0, UsoInterno INT NOT NULL DEFAULT 0, "
                         "ClaseI INT NOT NULL DEFAULT 0, Bloqueado INT NOT NULL DEFAULT 0)")
              .arg(codigo));
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"));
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
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }

  void departamento(const QString& id, int seriales = 0, bool servicio = false, bool usoInterno = false, int clase = 0,
                    bool bloqueado = false) {
    // The seeded "DEF" department is already there: it takes the values.
    if (cuantos(QStringLiteral("Departamentos WHERE idDepartamento = '%1'").arg(id)) > 0) {
      sql(QStringLiteral("UPDATE Departamentos SET RequerirSeriales = %2, EsServicio = %3, UsoInterno = %4, ClaseI = "
                         "%5, Bloqueado = %6 WHERE idDepartamento = '%1'")
              .arg(id)
              .arg(seriales)
              .arg(servicio ? 1 : 0)
              .arg(usoInterno ? 1 : 0)
              .arg(clase)
              .arg(bloqueado ? 1 : 0));
      return;
    }
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, RequerirSeriales, EsServicio, UsoInterno, ClaseI, "
                       "Bloqueado) VALUES ('%1', %2, %3, %4, %5, %6)")
            .arg(id)
            .arg(seriales)
            .arg(servicio ? 1 : 0)
            .arg(usoInterno ? 1 : 0)
            .arg(clase)
            .arg(bloqueado ? 1 : 0));
  }
  void item(const QString& id, int tipo = 0, bool seriales = false, bool oculto = false) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, RequiereSeriales, Oculto) VALUES "
                       "('%1', 'ITEM %1', %2, %3, %4)")
            .arg(id)
            .arg(tipo)
            .arg(seriales ? 1 : 0)
            .arg(oculto ? 1 : 0));
  }
  void unidad(const QString& item, const QString& unidad, bool principal, const QString& inv = QString()) {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), unidad));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', '%2', %3)")
            .arg(item, unidad)
            .arg(principal ? 1 : 0));
    if (!inv.isEmpty())
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('%1', '%2', '%3')")
              .arg(inv, item, unidad));
  }
  void existencia(const QString& inv, const QString& deposito, const QString& item, const QString& unidad,
                  const QString& cantidad, const QString& capa = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                       "('%1', '%2', '%3', '%4', '%5', %6)")
            .arg(inv, deposito, item, unidad, capa, cantidad));
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};
