// One price set in several inventories on each engine: which inventories
// are offered, the net and foreign prices each gets (tax taken out unless
// a point of its branch lies in a free zone), the cost written beside them,
// the rights a rise and a reduction need, and a failure in one inventory
// leaving every inventory as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "PruebaPrecios.h"
#include "precios/PrecioVariosInventarios.h"
#include "precios/ui/frmEstablecerPrecio.h"

namespace {

class PrecioVariosInventariosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridadPrecios_.permisos = {20032, 550};
    impuestos({{0, "0.16"}});
    lista({.id = "DETAL"});
    articulo("X", {{"DEF", "50"}});
    sql("UPDATE Items SET FactorCambioUtilizado = 4 WHERE idItem = 'X'");
    // T2 is listed by its code; T3's branch has a point in a free zone; T4
    // belongs to no branch.
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('T2', 'PREDETERMINADO')");
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('T3', 'Zona Libre')");
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('T4', 'Suelto')");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S2', 'T2')");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S3', 'T3')");
    sql("INSERT INTO Puntos (idPunto, idCompania, idSedeCompania, PtoEstaEnZonaLibre) VALUES ('P3', 'DEF', 'S3', 1)");
  }
  PrecioVariosInventarios::Solicitud solicitud(const QStringList& inventarios, const char* precio) {
    PrecioVariosInventarios::Solicitud s;
    s.idItem = "X";
    s.idUnidad = "UND";
    s.idLista = "DETAL";
    s.inventarios = inventarios;
    s.precioConImpuesto = M(precio);
    return s;
  }
  // Price, previous price, foreign price, exemption and margin of the
  // inventory's row.
  QString fila(const char* inv) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Precio, PrecioAnterior, Precio_Ext, Exento, MargenFijado FROM Precios WHERE Inv = "
                          "'%1' AND idItem = 'X' AND ItemCapaCodigo = 'DEF'")
               .arg(QLatin1String(inv)));
    if (!q.next()) return QStringLiteral("(none)");
    return Monto::desdeVariant(q.value(0))->toString() + u' ' + Monto::desdeVariant(q.value(1))->toString() + u' ' +
           Monto::desdeVariant(q.value(2))->toString() + u' ' + q.value(3).toString() +
           (q.value(4).isNull() ? QStringLiteral(" null") : QStringLiteral(" margin"));
  }
  QString costo(const char* tabla, const char* inv) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT CostoActual FROM %1 WHERE Inv = '%2' AND idItem = 'X'")
                                         .arg(QLatin1String(tabla), QLatin1String(inv))))
        .value_or(Monto::desdeDiezmilesimas(-1))
        .toString();
  }
  int filasPrecios() { return entero("SELECT COUNT(*) FROM Precios"); }
};

TEST_P(PrecioVariosInventariosPrueba, InventariosOfrecidos) {
  PrecioVariosInventarios motor(db_);
  PrecioVariosInventarios::Datos d;
  ASSERT_TRUE(motor.Leer("X", d));
  QStringList textos;
  for (const auto& i : d.inventarios) textos << i.codigo + u'=' + i.texto;
  EXPECT_EQ(textos, QStringList({"DEF=Inventario Principal", "T2=T2", "T3=Zona Libre"}));
  EXPECT_EQ(d.unidades, QStringList{"UND"});
  EXPECT_TRUE(d.listas.contains("DETAL"));
  EXPECT_EQ(d.factorCambio, M("4"));
  EXPECT_TRUE(motor.PuntoExento("T3"));
  EXPECT_FALSE(motor.PuntoExento("DEF"));
  EXPECT_EQ(motor.SugerirCosto("X", "UND"), Monto()) << "the highest unit cost, none stored yet";
  EXPECT_FALSE(motor.Leer("NOEXISTE", d));
}

TEST_P(PrecioVariosInventariosPrueba, CadaInventarioSuPrecioYSuCosto) {
  precio("DETAL", "X", "90");
  PrecioVariosInventarios motor(db_);
  PrecioVariosInventarios::Datos d;
  ASSERT_TRUE(motor.Leer("X", d));
  // A negative entry counts by its absolute value; an inventory ticked
  // twice is written once.
  PrecioVariosInventarios::Solicitud s = solicitud({"DEF", "T2", "T3", "DEF"}, "-116");
  s.actualizarCosto = true;
  s.costo = M("80");
  ASSERT_TRUE(motor.Aplicar(s, d)) << motor.Error().toStdString();
  EXPECT_EQ(fila("DEF"), "100 90 25 0 null");
  EXPECT_EQ(fila("T2"), "100 0 25 0 null");
  EXPECT_EQ(fila("T3"), "116 0 29 1 null") << "a free-zone point makes the price exempt";
  for (const char* inv : {"DEF", "T2", "T3"}) {
    EXPECT_EQ(costo("ItemsUnidadesInvCapas", inv), "80") << inv;
    EXPECT_EQ(costo("ItemsUnidadesInv", inv), "80") << inv;
  }
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT CostoAnterior FROM ItemsUnidadesInvCapas WHERE Inv = 'DEF'"))->toString(),
            "50");
  EXPECT_EQ(costo("ItemsUnidadesInv", "T4"), "-0.0001") << "an inventory not chosen is left alone";
  EXPECT_EQ(motor.SugerirCosto("X", "UND"), M("80"));
  // Every rise is logged (DEF from 90, T2 and T3 new), each with its inventory.
  int mred = 0;
  for (const auto& e : seguridadPrecios_.eventos) mred += e.nombreCorto == "MRED";
  EXPECT_EQ(mred, 3);

  // No cost written without the box ticked or with a cost of 0.
  s = solicitud({"DEF"}, "116");
  s.costo = M("70");
  ASSERT_TRUE(motor.Aplicar(s, d));
  EXPECT_EQ(costo("ItemsUnidadesInv", "DEF"), "80");
  EXPECT_EQ(fila("DEF"), "100 100 25 0 null") << "writing the same price again moves it into the previous one";
}

TEST_P(PrecioVariosInventariosPrueba, SinElDerechoNingunInventarioCambia) {
  precio("DETAL", "X", "150");
  PrecioVariosInventarios motor(db_);
  PrecioVariosInventarios::Datos d;
  ASSERT_TRUE(motor.Leer("X", d));

  seguridadPrecios_.permisos = {};
  EXPECT_FALSE(motor.Aplicar(solicitud({"T2"}, "116"), d));
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>{20032});
  EXPECT_TRUE(mensajes_.ultima().texto.contains("aumentar Precio de Venta"));
  EXPECT_EQ(filasPrecios(), 1);

  // DEF would be lowered from 150: without the right to reduce, T2's rise
  // is not written either.
  seguridadPrecios_.permisos = {20032};
  seguridadPrecios_.pedidos.clear();
  EXPECT_FALSE(motor.Aplicar(solicitud({"T2", "DEF"}, "116"), d));
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>{550});
  EXPECT_EQ(fila("DEF"), "150 0 0 0 null");
  EXPECT_EQ(fila("T2"), "(none)");

  // A supervisor grants the reduction.
  seguridadPrecios_.supervisor = "JEFE";
  ASSERT_TRUE(motor.Aplicar(solicitud({"T2", "DEF"}, "116"), d));
  EXPECT_EQ(fila("DEF"), "100 150 25 0 null");
  EXPECT_EQ(fila("T2"), "100 0 25 0 null");
}

TEST_P(PrecioVariosInventariosPrueba, UnFalloDejaTodosLosInventariosComoEstaban) {
  PrecioVariosInventarios motor(db_);
  PrecioVariosInventarios::Datos d;
  ASSERT_TRUE(motor.Leer("X", d));
  // The last inventory does not exist: its unit row is refused after DEF
  // and T2 were already written.
  PrecioVariosInventarios::Solicitud s = solicitud({"DEF", "T2", "ZZ"}, "116");
  s.actualizarCosto = true;
  s.costo = M("80");
  EXPECT_FALSE(motor.Aplicar(s, d));
  EXPECT_FALSE(motor.Error().isEmpty());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(filasPrecios(), 0);
  EXPECT_EQ(costo("ItemsUnidadesInvCapas", "DEF"), "50");
  EXPECT_EQ(entero("SELECT COUNT(*) FROM ItemsUnidadesInv WHERE Inv = 'T2'"), 0);
}

TEST_P(PrecioVariosInventariosPrueba, LaVentanaAplicaLosInventariosMarcados) {
  frmEstablecerPrecio f(&db_);
  ASSERT_TRUE(f.LlenarFormOK("X"));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_EQ(f.lInventario()->count(), 3);
  EXPECT_EQ(f.lInventario()->item(1)->text(), "T2");
  EXPECT_EQ(f.lLista()->currentItem()->text(), "DEF") << "the built-in list is preselected";
  EXPECT_EQ(f.lUnidad()->currentItem()->text(), "UND");

  // Nothing ticked: told so, nothing written, the window stays.
  f.txtPrecio()->setFocus();
  QTest::keyClicks(f.txtPrecio(), "116");
  mensajes_.limpiar();
  EXPECT_FALSE(f.bAceptar_Click());
  EXPECT_EQ(mensajes_.ultima().texto, "Favor seleccione al menos un inventario de la lista");
  EXPECT_EQ(filasPrecios(), 0);

  f.lInventario()->item(1)->setCheckState(Qt::Checked);
  f.lLista()->setCurrentItem(f.lLista()->findItems("DETAL", Qt::MatchExactly).first());
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(fila("T2"), "100 0 25 0 null");
  EXPECT_EQ(fila("DEF"), "(none)");
}

VELMORA_EN_CADA_MOTOR(PrecioVariosInventariosPrueba);

}  // namespace
