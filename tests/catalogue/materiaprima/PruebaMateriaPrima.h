/*
 * Builds the database state that the raw-material tests start from and gives them short helpers to
 * extend and read it. SetUp lets the catalogue base prepare the connection, then writes the
 * starting articles through the same helpers that the tests call later for their special items.
 * What the helpers and the engine share is the database: mp() builds a fresh MateriaPrima over db_
 * on every call, so whatever one call leaves for the next must have been stored there.
 */
#pragma once
// An article made from others: PAN (its principal unit DEF, cost 10 in the
// inventory in use) and the articles HARINA (by the kilo, 2.50), AGUA (0.10)
// and SAL that may go into it, with a second kind of raw material.
#include <QSqlQuery>

#include "PruebaCatalogo.h"
#include "UnidadesDePrueba.h"
#include "materiaprima/MateriaPrima.h"

class PruebaMateriaPrima : public PruebaCatalogo {
 protected:
  // Costs are written under this inventory by presentacion and read under it by mp(); the two must
  // agree for the expected sums to hold.
  static constexpr const char* kInv = "DEF";

  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or a fatal failure in the base ends that function but not this one, so it is tested
    // before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    articulo(QStringLiteral("PAN"));
    // Starts at 0 so that a test can see an accepted addition turn it to 1 and a refused one leave
    // it.
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'PAN'"));
    presentacion(QStringLiteral("PAN"), QStringLiteral("DEF"), true, QStringLiteral("10"));
    articulo(QStringLiteral("HARINA"));
    presentacion(QStringLiteral("HARINA"), QStringLiteral("KG"), true, QStringLiteral("2.5"));
    articulo(QStringLiteral("AGUA"));
    presentacion(QStringLiteral("AGUA"), QStringLiteral("DEF"), true, QStringLiteral("0.1"));
    articulo(QStringLiteral("SAL"));
    presentacion(QStringLiteral("SAL"), QStringLiteral("DEF"), true, QStringLiteral("0.05"));
    sql(QStringLiteral("INSERT INTO Tipos_MateriaPrima (idTipoMateriaPrima, Descripcion) VALUES (2, 'INSUMO')"));
  }

  MateriaPrima mp() { return MateriaPrima(db_, QString::fromLatin1(kInv)); }

  // A percent sign followed by a digit in the id or description would be taken as a place marker
  // by the later arg calls; "50% INTEGRAL" passes because a space follows.
  void articulo(const QString& id, int tipo = 0, bool seriales = false, const QString& descripcion = {}) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, RequiereSeriales) VALUES ('%1', '%2', %3, %4)")
            .arg(id, descripcion.isEmpty() ? id : descripcion)
            .arg(tipo)
            .arg(seriales ? 1 : 0));
  }
  void presentacion(const QString& item, const QString& unidad, bool principal, const QString& costo = {}) {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), unidad));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', '%2', %3)")
            .arg(item, unidad)
            .arg(principal ? 1 : 0));
    // Without a cost the presentation exists but has no row in the inventory. The cost goes into
    // the statement unquoted, so it needs a decimal point.
    if (!costo.isEmpty())
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('%1', '%2', "
                         "'%3', %4)")
              .arg(QString::fromLatin1(kInv), item, unidad, costo));
  }
  // The composite detail comes with the composites' own scripts; a build
  // without them gets the columns read here.
  void componente(const QString& compuesto, const QString& renglon) {
    if (!db_.ExisteTabla(QStringLiteral("ItemCompuestoDetalle")))
      sql(QStringLiteral("CREATE TABLE ItemCompuestoDetalle (idItem VARCHAR(20) NOT NULL, idRenglon VARCHAR(20) NOT "
                         "NULL, Cant DECIMAL(19,4) NOT NULL DEFAULT 1, PRIMARY KEY (idItem, idRenglon))"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('%1', '%2', 1)")
            .arg(compuesto, renglon));
  }
  int lineas(const QString& item = QStringLiteral("PAN")) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM ItemMateriaPrima WHERE idItem = '%1'").arg(item));
  }
  static Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
};
