#pragma once
// Installation templates on a fresh database made from the shipped
// scripts, on each engine: a kitchen-fitting service COCINA with its one
// unit, articles for its categories (TOPE1, TOPE2 and GRIFO with unit UND,
// SINUNIDAD with none), and the items that may not take part: a service
// with serials, a service with two units, an article (no service), a hidden,
// a serialised and an inactive article. The templates are written on the
// station's connection, under the daily login the program creates on
// MariaDB.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "EstacionDiaria.h"
#include "PruebaItems.h"
#include "catalogo/AlmacenInstalaciones.h"
#include "clsDB.h"

class PruebaInstalaciones : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    servicio("COCINA");
    for (const char* a : {"TOPE1", "TOPE2", "GRIFO"}) articulo(a);
    item(QStringLiteral("SINUNIDAD"));
    item(QStringLiteral("SRVSER"), 2, true);
    unidad(QStringLiteral("SRVSER"), QStringLiteral("UND"), true);
    servicio("SRV2U");
    unidad(QStringLiteral("SRV2U"), QStringLiteral("CAJA"), false);
    articulo("ARTICULO");
    item(QStringLiteral("OCULTO"), 0, false, true);
    item(QStringLiteral("SERIAL"), 0, true);
    articulo("INACTIVO");
    sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'INACTIVO'"));
    item(QStringLiteral("SRVSINU"), 2);
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("instalaciones"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaItems::TearDown();
  }

  void servicio(const char* id) {
    item(QString::fromLatin1(id), 2);
    unidad(QString::fromLatin1(id), QStringLiteral("UND"), true);
  }
  void articulo(const char* id) {
    item(QString::fromLatin1(id));
    unidad(QString::fromLatin1(id), QStringLiteral("UND"), true);
  }
  // A category of COCINA written as it stands.
  void categoria(int orden, const char* etiqueta, int modo = 0, bool requerido = true, bool activo = true) {
    sql(QStringLiteral("INSERT INTO InstalacionDefinicionesDetalle (idItemInstalacion, idUnidadInstalacion, Orden, "
                       "Etiqueta, Requerido, ModalidadCantidad, MostrarEnPresupuesto, Activo) VALUES ('COCINA', "
                       "'DEF', %1, '%2', %3, %4, 1, %5)")
            .arg(orden)
            .arg(QString::fromUtf8(etiqueta))
            .arg(requerido ? 1 : 0)
            .arg(modo)
            .arg(activo ? 1 : 0));
  }
  void candidato(int orden, const char* item) {
    sql(QStringLiteral("INSERT INTO InstalacionDefinicionesDetalleItems (idItemInstalacion, idUnidadInstalacion, "
                       "Orden, idItem, idUnidad) VALUES ('COCINA', 'DEF', %1, '%2', 'UND')")
            .arg(orden)
            .arg(QString::fromLatin1(item)));
  }
  // Makes every `evento` (INSERT or DELETE) on `tabla` fail inside the
  // database while `condicion` holds for the row (NEW or OLD).
  void fallar(const char* tabla, const char* evento, const char* condicion) {
    const QString t = QString::fromLatin1(tabla), e = QString::fromLatin1(evento), c = QString::fromLatin1(condicion);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER falla_paso BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(t, e, c));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_paso BEFORE %2 ON %1 FOR EACH ROW BEGIN IF %3 THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(t, e, c));
  }
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Every row of the templates, in key order.
  QStringList plantilla() {
    return filas(QStringLiteral("SELECT idItemInstalacion, Orden, Etiqueta, Requerido, ModalidadCantidad, "
                                "MostrarEnPresupuesto, Activo FROM InstalacionDefinicionesDetalle ORDER BY "
                                "idItemInstalacion, Orden")) +
           filas(QStringLiteral("SELECT idItemInstalacion, Orden, idItem, idUnidad FROM "
                                "InstalacionDefinicionesDetalleItems ORDER BY idItemInstalacion, Orden, idItem"));
  }
  QStringList candidatos(int orden) {
    return filas(QStringLiteral("SELECT idItem FROM InstalacionDefinicionesDetalleItems WHERE idItemInstalacion = "
                                "'COCINA' AND Orden = %1 ORDER BY idItem")
                     .arg(orden));
  }
  AlmacenInstalaciones almacen() { return AlmacenInstalaciones(estacion_); }

  clsDB estacion_;
  EstacionDiaria diaria_;
};
