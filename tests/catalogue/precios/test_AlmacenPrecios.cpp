// The stored prices on each engine: the update-or-insert that keeps the
// replaced price, one row per lot, two database objects saving the same new
// key, and what the price tables refuse or carry along with their list.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaPrecios.h"
#include "precios/AlmacenPrecios.h"

namespace {

class AlmacenPreciosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    lista({.id = "DETAL"});
    articulo("X");
  }
  FilaPrecio fila(const char* precio, const QString& capa = QString()) {
    FilaPrecio f;
    f.Inv = "DEF";
    f.idLista = "DETAL";
    f.idItem = "X";
    f.idUnidad = "UND";
    f.ItemCapaCodigo = capa;
    f.Precio = M(precio);
    f.PrecioExt = M(precio);
    f.FechaAjuste = QDate(2024, 3, 9);
    f.idUsuario = "ANA";
    return f;
  }
  QString columnas(const QString& capa = QStringLiteral("DEF")) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Precio, PrecioAnterior, Precio_Ext, PrecioAnterior_Ext, Fijo, TipoFinanciamiento, "
                          "idUsuario FROM Precios WHERE idItem = 'X' AND ItemCapaCodigo = '%1'")
               .arg(capa));
    if (!q.next()) return QStringLiteral("(none)");
    QStringList r;
    for (int i = 0; i < 4; ++i) r << Monto::desdeVariant(q.value(i))->toString();
    r << q.value(4).toString() << q.value(5).toString() << q.value(6).toString();
    return r.join(u' ');
  }
};

TEST_P(AlmacenPreciosPrueba, ActualizaOInsertaMoviendoElPrecioAnterior) {
  EXPECT_EQ(AlmacenPrecios::GuardarPrecio(db_, fila("150")), AlmacenPrecios::Resultado::Insertado);
  EXPECT_EQ(columnas(), "150 0 150 0 1 0 ANA") << "an empty lot is the item without lots";
  EXPECT_EQ(texto("SELECT FechaAjuste FROM Precios").left(10), "2024-03-09");

  sql("UPDATE Precios SET TipoFinanciamiento = 1");
  FilaPrecio f = fila("180");
  f.quitarFinanciamiento = true;
  EXPECT_EQ(AlmacenPrecios::GuardarPrecio(db_, f), AlmacenPrecios::Resultado::Actualizado);
  EXPECT_EQ(columnas(), "180 150 180 150 1 0 ANA");

  // The price replaced is the one stored, whatever the caller saw.
  sql("UPDATE Precios SET Precio = 175");
  EXPECT_EQ(AlmacenPrecios::GuardarPrecio(db_, fila("190")), AlmacenPrecios::Resultado::Actualizado);
  EXPECT_EQ(columnas(), "190 175 190 180 1 0 ANA");

  // Another lot is another price.
  EXPECT_EQ(AlmacenPrecios::GuardarPrecio(db_, fila("9.9999", "L1")), AlmacenPrecios::Resultado::Insertado);
  EXPECT_EQ(columnas("L1"), "9.9999 0 9.9999 0 1 0 ANA");
  EXPECT_EQ(columnas(), "190 175 190 180 1 0 ANA");

  // The margin only when the writer keeps one, Null without it.
  f = fila("200");
  f.escribirMargen = true;
  f.MargenFijado = M("0.25");
  AlmacenPrecios::GuardarPrecio(db_, f);
  EXPECT_EQ(*Monto::desdeVariant(valor("SELECT MargenFijado FROM Precios WHERE ItemCapaCodigo = 'DEF'")), M("0.25"));
  f.MargenFijado.reset();
  AlmacenPrecios::GuardarPrecio(db_, f);
  EXPECT_TRUE(valor("SELECT MargenFijado FROM Precios WHERE ItemCapaCodigo = 'DEF'").isNull());
}

TEST_P(AlmacenPreciosPrueba, DosEstacionesGuardanLaMismaClaveNueva) {
  // Both stations' updates found no row; the first inserts, and the
  // second's insert, which comes after, must end as an update of that row
  // instead of a duplicate-key failure.
  EXPECT_EQ(AlmacenPrecios::GuardarPrecio(db_, fila("60")), AlmacenPrecios::Resultado::Insertado);
  FilaPrecio otra = fila("70");
  otra.idUsuario = "LUIS";
  EXPECT_NE(AlmacenPrecios::InsertarOActualizar(db_, otra, false), AlmacenPrecios::Resultado::Fallido);
  EXPECT_EQ(columnas(), "70 60 70 60 1 0 LUIS");
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios"), 1);
}

TEST_P(AlmacenPreciosPrueba, LasFilasDeUnaListaSeVanConElla) {
  sql("INSERT INTO Puntos (idPunto) VALUES ('WEB1')");
  sql("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('WEB1', 'DETAL')");
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento) VALUES ('DETAL', 'DEF')");
  AlmacenPrecios::GuardarPrecio(db_, fila("10"));
  lista({.id = "VIR", .virtual_ = true, .basadoEn = "DETAL"});

  QSqlQuery q(db());
  EXPECT_FALSE(q.exec("DELETE FROM ListaDePrecios WHERE idLista = 'DETAL'"))
      << "a list a virtual list rests on stays";
  EXPECT_FALSE(q.exec("DELETE FROM Departamentos WHERE idDepartamento = 'DEF'"));
  sql("DELETE FROM ListaDePrecios WHERE idLista = 'VIR'");
  sql("DELETE FROM ListaDePrecios WHERE idLista = 'DETAL'");
  for (const char* t : {"Precios", "ListaDePreciosDepartamentos", "ListaDePreciosPuntos"})
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0) << t;

  // A price needs its item's unit, and the unit's deletion takes its prices.
  EXPECT_FALSE(q.exec("INSERT INTO Precios (Inv, idLista, idItem, idUnidad) VALUES ('DEF', 'DEF', 'X', 'CAJA')"));
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad) VALUES ('DEF', 'DEF', 'X', 'UND')");
  EXPECT_EQ(texto("SELECT ItemCapaCodigo FROM Precios"), "DEF");
  sql("DELETE FROM ItemsUnidades WHERE idItem = 'X'");
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios"), 0);
}

VELMORA_EN_CADA_MOTOR(AlmacenPreciosPrueba);

}  // namespace
