// The clean-up at the end of a transmission on each engine: only the
// brands, departments and classes that the service brought and that
// nothing names any longer go; the default ones, the ones made here and
// the ones still named (by an item, by a sales restriction, by a price
// list, by a remaining department) stay; one failing statement undoes the
// whole clean-up. And the mark of a row the service brought on a database
// made before it.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaDemanda.h"
#include "UltimaVersionEsquema.h"
#include "intercambio/IntercambiosVWEB.h"

namespace {

class LimpiezaMarcasDepartamentos : public PruebaDemanda {
 protected:
  void SetUp() override {
    PruebaDemanda::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every default row marked as brought and the system's own item gone,
    // to show the default is kept whatever its mark and its use.
    sql(QStringLiteral("DELETE FROM Items WHERE idItem = 'DEF'"));
    sql(QStringLiteral("UPDATE Marcas SET vwebRecibido = 1 WHERE idMarca = 'DEF'"));
    sql(QStringLiteral("UPDATE Departamentos SET vwebRecibido = 1 WHERE idDepartamento = 'DEF'"));
    sql(QStringLiteral("UPDATE ClasesDepartamentos SET vwebRecibido = 1 WHERE idClaseDepartamento = 'DEF'"));
    const struct {
      const char* codigo;
      int recibido;
    } marcas[] = {{"MSRV", 1}, {"MUSO", 1}, {"MLOC", 0}};
    for (const auto& m : marcas)
      sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion, vwebRecibido) VALUES (?, 'x', ?)"),
          {QString::fromLatin1(m.codigo), m.recibido});
    const struct {
      const char* codigo;
      int recibido;
    } clases[] = {{"CSRV", 1}, {"CUSO", 1}, {"CLOC", 0}};
    for (const auto& c : clases)
      sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion, vwebRecibido) VALUES (?, "
                         "'x', ?)"),
          {QString::fromLatin1(c.codigo), c.recibido});
    const struct {
      const char* codigo;
      const char* clase;
      int recibido;
    } departamentos[] = {{"DSRV", "CSRV", 1}, {"DREQ", "DEF", 1}, {"DUSO", "DEF", 1},
                         {"DLIS", "DEF", 1},  {"DLOC", "CUSO", 0}};
    for (const auto& d : departamentos)
      sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento, vwebRecibido) "
                         "VALUES (?, 'x', ?, ?)"),
          {QString::fromLatin1(d.codigo), QString::fromLatin1(d.clase), d.recibido});
    // Items use MUSO and DUSO; DLOC's sales require DREQ; the default list
    // names DLIS.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES ('I1', 'x', 'MUSO', "
                       "'DUSO')"));
    sql(QStringLiteral("INSERT INTO DepartamentosRestriccionVenta (idDepartamento, idDepartamentoRequerido) VALUES "
                       "('DLOC', 'DREQ')"));
    sql(QStringLiteral("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento) VALUES ('DEF', 'DLIS')"));
  }
  QStringList marcas() { return columna(QStringLiteral("SELECT idMarca FROM Marcas ORDER BY idMarca")); }
  QStringList departamentos() {
    return columna(QStringLiteral("SELECT idDepartamento FROM Departamentos ORDER BY idDepartamento"));
  }
  QStringList clases() {
    return columna(QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos ORDER BY idClaseDepartamento"));
  }
};

TEST_P(LimpiezaMarcasDepartamentos, SoloSeVaLoQueTrajoElServicioYNadieNombra) {
  const QStringList todasMarcas = marcas();
  ASSERT_TRUE(todasMarcas.contains(QStringLiteral("MSRV")));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    eventos_.clear();
    cliente_->LimpiarMarcasDepartamentos();
    EXPECT_EQ(eventos_, QStringList({"Limpiando Marcas y Departamentos que no están relacionados"}));
    QStringList esperadas = todasMarcas;
    esperadas.removeAll(QStringLiteral("MSRV"));
    EXPECT_EQ(marcas(), esperadas);
    const QStringList d = departamentos();
    EXPECT_FALSE(d.contains(QStringLiteral("DSRV")));
    for (const char* queda : {"DEF", "DREQ", "DUSO", "DLIS", "DLOC"})
      EXPECT_TRUE(d.contains(QString::fromLatin1(queda))) << queda;
    const QStringList c = clases();
    EXPECT_FALSE(c.contains(QStringLiteral("CSRV"))) << "its only department went first";
    for (const char* queda : {"DEF", "CUSO", "CLOC"}) EXPECT_TRUE(c.contains(QString::fromLatin1(queda))) << queda;
  }
  EXPECT_EQ(punto_.NivelTransaccion(), 0);
}

TEST_P(LimpiezaMarcasDepartamentos, UnaSentenciaQueFallaDeshaceTodaLaLimpieza) {
  // The departments' statement cannot run: the brands' one is undone too.
  sql(QStringLiteral("DROP TABLE ListaDePreciosDepartamentos"));
  const QStringList m = marcas(), d = departamentos(), c = clases();
  cliente_->LimpiarMarcasDepartamentos();
  EXPECT_EQ(marcas(), m);
  EXPECT_EQ(departamentos(), d);
  EXPECT_EQ(clases(), c);
  EXPECT_EQ(punto_.NivelTransaccion(), 0);
}

TEST_P(LimpiezaMarcasDepartamentos, UnaBaseAnteriorRecibeLaMarcaComoFilasPropias) {
  EXPECT_GE(UltimaVersionEsquema(), 67);
  EXPECT_EQ(columna(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'")),
            QStringList({QString::number(UltimaVersionEsquema())}));
  const char* tablas[] = {"Marcas", "ClasesDepartamentos", "Departamentos"};
  for (const char* t : tablas) sql(QStringLiteral("ALTER TABLE %1 DROP COLUMN vwebRecibido").arg(QLatin1String(t)));
  ASSERT_TRUE(EjecutarBloqueDosVeces(67, db(), motor()));
  for (const char* t : tablas) {
    SCOPED_TRACE(t);
    EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT vwebRecibido FROM %1").arg(QLatin1String(t))),
              QStringList({"0"}));
  }
  // Nothing counts as brought: the clean-up keeps every row.
  const QStringList m = marcas(), d = departamentos(), c = clases();
  cliente_->LimpiarMarcasDepartamentos();
  EXPECT_EQ(marcas(), m);
  EXPECT_EQ(departamentos(), d);
  EXPECT_EQ(clases(), c);
  // A row added afterwards without a mark is one made here.
  sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('NUEVA', 'x')"));
  EXPECT_EQ(columna(QStringLiteral("SELECT vwebRecibido FROM Marcas WHERE idMarca = 'NUEVA'")), QStringList({"0"}));
}

VELMORA_EN_CADA_MOTOR(LimpiezaMarcasDepartamentos);

}  // namespace
