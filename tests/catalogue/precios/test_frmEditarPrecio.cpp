// The item price card driven as its opener and the user drive it, on each
// engine: a new price calculated from cost and saved, a stored price opened
// on its own lot and changed keeping its financing, the event and the
// change-tracking row of every save, the rights that refuse a change, and a
// save that fails halfway leaving the stored price as it was.
#include <gtest/gtest.h>

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PruebaPrecios.h"
#include "nucleo/Core.h"
#include "precios/ui/frmEditarPrecio.h"

namespace {

class FichaEditarPrecioPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridadPrecios_.permisos = {20032, 550};
    Core::EstablecerAplicacion(&db_, nullptr);
    impuestos({{0, "0.16"}});
    sql("UPDATE Departamentos SET PorcentajeCAP = 0.05 WHERE idDepartamento = 'DEF'");
    lista({.id = "DETAL", .margen = "0.25"});
    articulo("X", {{"DEF", "100"}, {"L2", "200"}});
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPrecios::TearDown();
  }
  // As the item prices card opens it: the four codes, and "-1" for a new
  // price or the item for an existing one.
  bool abrir(frmEditarPrecio& f, const QString& clave, const QString& item = QStringLiteral("X")) {
    f.local_InfoAdicional(item + QStringLiteral(" DEF DETAL UND"));
    ArgumentosLlenarForm a;
    a.id = clave;
    a.AvisarError = false;
    if (!f.Local_LlenarForm(a)) return false;
    f.show();
    return QTest::qWaitForWindowExposed(&f);
  }
  void teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }
  QString fila(const QString& capa) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Precio, PrecioAnterior, TipoFinanciamiento, Fijo FROM Precios WHERE idItem = 'X' "
                          "AND ItemCapaCodigo = '%1'")
               .arg(capa));
    if (!q.next()) return QStringLiteral("(none)");
    return Monto::desdeVariant(q.value(0))->toString() + u' ' + Monto::desdeVariant(q.value(1))->toString() + u' ' +
           q.value(2).toString() + u' ' + q.value(3).toString();
  }
  std::vector<SeguridadDePrecios::Evento> eventos(const char* nombre) {
    std::vector<SeguridadDePrecios::Evento> r;
    for (const auto& e : seguridadPrecios_.eventos)
      if (e.nombreCorto == QLatin1String(nombre)) r.push_back(e);
    return r;
  }
  int cambios(int operacion) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM CambiosDB WHERE Tabla = 'Precios' AND Clave1String = 'DETAL' "
                                 "AND Clave2String = 'X' AND Clave3String = 'UND' AND Operacion = %1")
                      .arg(operacion));
  }
};

TEST_P(FichaEditarPrecioPrueba, PrecioNuevoDesdeElCostoSeInserta) {
  frmEditarPrecio f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Actualizar precios"));
  ASSERT_TRUE(abrir(f, QStringLiteral("-1")));
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.cmbCapa()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f.Estado().CostoTotal, M("105"));
  EXPECT_EQ(f.Estado().Precio, M("131.25"));
  EXPECT_EQ(f.Estado().PrecioMasImpuesto, M("152.25"));
  EXPECT_EQ(f.lblAlicuota()->text(), QStringLiteral("(16%)"));
  EXPECT_EQ(f.lblGananciaNum()->text(), QStringLiteral("(26,25)"));

  // The price with tax typed is taken as it stands.
  teclear(f.txtMasImpuesto(), QStringLiteral("160"));
  EXPECT_EQ(f.Estado().Precio, M("137.931"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible()) << "a saved card hides";
  EXPECT_EQ(fila("DEF"), QStringLiteral("137.931 0 0 1"));
  EXPECT_EQ(*Monto::desdeVariant(valor("SELECT MargenFijado FROM Precios")), f.Estado().Margen);
  EXPECT_EQ(cambios(3), 1);
  // The event tells of the new price too, and names the list it went to.
  const auto cpvp = eventos("CPVP");
  ASSERT_EQ(cpvp.size(), 1u);
  EXPECT_TRUE(cpvp[0].descripcion.startsWith(QStringLiteral("Item: X, Anterior: "))) << cpvp[0].descripcion.toStdString();
  EXPECT_TRUE(cpvp[0].descripcion.endsWith(QStringLiteral("160,00 Lista DETAL"))) << cpvp[0].descripcion.toStdString();
  EXPECT_TRUE(eventos("MRED").empty()) << "a new price is not a change of one";
}

// A new price typed and then Enter, again and again, as a user moves on:
// the card never hides with the price dropped. Enter on "Cancelar" asks.
TEST_P(FichaEditarPrecioPrueba, EnterTrasUnPrecioNuevoNuncaLoDescartaSinPreguntar) {
  {
    frmEditarPrecio f;
    ASSERT_TRUE(abrir(f, QStringLiteral("-1")));
    QApplication::setActiveWindow(&f);
    teclear(f.txtMasImpuesto(), QStringLiteral("160"));
    mensajes_.limpiar();
    for (int i = 0; i < 3; ++i) mensajes_.responder(vb::Yes);
    for (int i = 0; i < 12 && f.isVisible(); ++i) {
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QTest::keyClick(foco, Qt::Key_Return);
      if (!f.isVisible()) EXPECT_EQ(fila("DEF"), QStringLiteral("137.931 0 0 1")) << "hidden after " << i + 1;
    }
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fila("DEF"), QStringLiteral("137.931 0 0 1"));
  }
  sql("DELETE FROM Precios");
  const struct {
    int respuesta;
    bool visible;
    const char* fila;
  } casos[] = {{vb::Cancel, true, "(none)"}, {vb::No, false, "(none)"}, {vb::Yes, false, "137.931 0 0 1"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    frmEditarPrecio f;
    ASSERT_TRUE(abrir(f, QStringLiteral("-1")));
    QApplication::setActiveWindow(&f);
    teclear(f.txtMasImpuesto(), QStringLiteral("160"));
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    f.bCancelar()->setFocus();
    QTest::keyClick(f.bCancelar(), Qt::Key_Return);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().front().texto, QStringLiteral("¿Desea guardar el precio antes de cerrar?"));
    EXPECT_EQ(f.isVisible(), c.visible);
    EXPECT_EQ(fila("DEF"), QString::fromLatin1(c.fila));
    sql("DELETE FROM Precios");
  }
}

// A new item not bought yet has no cost: the price typed for it stays when
// the exemption is ticked with the mouse, and is the one saved.
TEST_P(FichaEditarPrecioPrueba, MarcarExentoConservaElPrecioTecleadoDeUnArticuloSinCosto) {
  articulo("N");
  frmEditarPrecio f;
  ASSERT_TRUE(abrir(f, QStringLiteral("-1"), QStringLiteral("N")));
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(f.Estado().CostoTotal.esCero());
  teclear(f.txtPrecio(), QStringLiteral("100"));
  ASSERT_EQ(f.Estado().PrecioMasImpuesto, M("116"));
  // On its box, where a person clicks it.
  const QPoint marca(6, f.chkExento()->height() / 2);
  QTest::mouseClick(f.chkExento(), Qt::LeftButton, {}, marca);
  ASSERT_TRUE(f.chkExento()->isChecked());
  EXPECT_EQ(f.Estado().Precio, M("100"));
  EXPECT_EQ(f.Estado().PrecioMasImpuesto, M("100"));
  EXPECT_EQ(f.txtPrecio()->text(), QStringLiteral("100,00"));
  EXPECT_EQ(f.txtMasImpuesto()->text(), QStringLiteral("100,00"));
  EXPECT_TRUE(f.lblAlicuota()->text().isEmpty());
  // Unticked, the tax is back on the same price.
  QTest::mouseClick(f.chkExento(), Qt::LeftButton, {}, marca);
  EXPECT_EQ(f.Estado().Precio, M("100"));
  EXPECT_EQ(f.txtMasImpuesto()->text(), QStringLiteral("116,00"));
  QTest::mouseClick(f.chkExento(), Qt::LeftButton, {}, marca);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(*Monto::desdeVariant(valor("SELECT Precio FROM Precios WHERE idItem = 'N'")), M("100"));
  EXPECT_EQ(valor("SELECT Exento FROM Precios WHERE idItem = 'N'").toInt(), 1);
}

// An item with a cost (105 with its surcharge): a net price typed and then
// the exemption ticked with the mouse keeps the price as typed, whatever the
// calculation mode; the margin is the one of that price, and both are saved.
// Rebuilding the price from the rounded margin gave 499,9995 (or 500,01).
TEST_P(FichaEditarPrecioPrueba, MarcarExentoConservaElPrecioTecleadoSobreElCosto) {
  const struct {
    int modalidad;
    const char* margen;
  } casos[] = {{0, "3.7619"}, {1, "0.79"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modalidad);
    sql("DELETE FROM Precios");
    frmEditarPrecio f;
    ASSERT_TRUE(abrir(f, QStringLiteral("-1")));
    QApplication::setActiveWindow(&f);
    ASSERT_EQ(f.Estado().CostoTotal, M("105"));
    f.cmbModalidadGanancia()->setCurrentIndex(c.modalidad);
    teclear(f.txtPrecio(), QStringLiteral("500"));
    ASSERT_EQ(f.Estado().Precio, M("500"));
    ASSERT_EQ(f.Estado().PrecioMasImpuesto, M("580"));
    const QPoint marca(6, f.chkExento()->height() / 2);
    QTest::mouseClick(f.chkExento(), Qt::LeftButton, {}, marca);
    ASSERT_TRUE(f.chkExento()->isChecked());
    EXPECT_EQ(f.Estado().Precio, M("500"));
    EXPECT_EQ(f.txtPrecio()->text(), QStringLiteral("500,00"));
    EXPECT_EQ(f.txtMasImpuesto()->text(), QStringLiteral("500,00"));
    EXPECT_EQ(f.Estado().Margen, M(c.margen));
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(*Monto::desdeVariant(valor("SELECT Precio FROM Precios WHERE idItem = 'X'")), M("500"));
    EXPECT_EQ(*Monto::desdeVariant(valor("SELECT MargenFijado FROM Precios WHERE idItem = 'X'")), M(c.margen));
    EXPECT_EQ(valor("SELECT Exento FROM Precios WHERE idItem = 'X'").toInt(), 1);
  }
}

TEST_P(FichaEditarPrecioPrueba, PrecioGuardadoSeAbreEnSuLoteYConservaElFinanciamiento) {
  precio("DETAL", "X", "150", "L2");
  sql("UPDATE Precios SET TipoFinanciamiento = 1, FinanciamientoCuotaInicial = 20");
  frmEditarPrecio f;
  ASSERT_TRUE(abrir(f, QStringLiteral("X")));
  EXPECT_FALSE(f.Agregar());
  // The card shows the lot of the price it opened, and its cost.
  EXPECT_EQ(f.cmbCapa()->currentText(), QStringLiteral("L2"));
  EXPECT_EQ(f.Estado().CostoTotal, M("210"));
  EXPECT_EQ(f.Estado().Precio, M("150"));
  EXPECT_EQ(f.txtRedondear()->text(), QStringLiteral("0"));

  teclear(f.txtPrecio(), QStringLiteral("180"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila("L2"), QStringLiteral("180 150 1 1"));
  EXPECT_EQ(fila("DEF"), QStringLiteral("(none)")) << "the lot shown is the lot saved";
  EXPECT_EQ(*Monto::desdeVariant(valor("SELECT FinanciamientoCuotaInicial FROM Precios")), M("20"));
  EXPECT_EQ(cambios(0), 1);
  const auto cpvp = eventos("CPVP");
  ASSERT_EQ(cpvp.size(), 1u);
  EXPECT_TRUE(cpvp[0].descripcion.contains(QStringLiteral("Anterior: 174,00 Nuevo: 208,80 Lista DETAL")))
      << cpvp[0].descripcion.toStdString();
  ASSERT_EQ(eventos("MRED").size(), 1u) << "a rise is logged with its right";
}

TEST_P(FichaEditarPrecioPrueba, SinDerechosNadaSeGuarda) {
  seguridadPrecios_.permisos = {};
  {
    frmEditarPrecio f;
    EXPECT_FALSE(f.PermisoOK()) << "the card needs the right to define prices";
  }
  // The right to define prices does not lower one.
  seguridadPrecios_.permisos = {20032};
  precio("DETAL", "X", "150");
  frmEditarPrecio f;
  ASSERT_TRUE(abrir(f, QStringLiteral("X")));
  teclear(f.txtPrecio(), QStringLiteral("120"));
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(fila("DEF"), QStringLiteral("150 0 0 1"));
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>{550});
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("reducir Precio de Venta")));
  EXPECT_TRUE(eventos("CPVP").empty());
  EXPECT_EQ(entero("SELECT COUNT(*) FROM CambiosDB WHERE Tabla = 'Precios'"), 0);

  // A supervisor's word lets it through, and is logged.
  seguridadPrecios_.supervisor = QStringLiteral("JEFE");
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila("DEF"), QStringLiteral("120 150 0 1"));
  ASSERT_EQ(eventos("MRED").size(), 1u);
  EXPECT_EQ(eventos("MRED")[0].autorizadoPor, QStringLiteral("JEFE"));
}

// The button to the price lists' card looks disabled to a user who may not
// open that card, instead of refusing when pressed.
TEST_P(FichaEditarPrecioPrueba, ElBotonDeListasDePreciosSinSuDerechoSeVeDeshabilitado) {
  {
    frmEditarPrecio f;
    ASSERT_TRUE(f.PermisoOK());
    EXPECT_FALSE(f.bAbrirDepartamento()->isEnabled());
  }
  seguridadPrecios_.permisos.insert(frmEditarPrecio::kPermisoListas);
  frmEditarPrecio f;
  EXPECT_TRUE(f.bAbrirDepartamento()->isEnabled());
}

TEST_P(FichaEditarPrecioPrueba, UnNuevoPrecioSobreUnaFilaGuardadaPideSuDerecho) {
  // Adding a price for the lot whose row another station stored
  // meanwhile: the row replaced is checked against the new price.
  seguridadPrecios_.permisos = {20032};
  frmEditarPrecio f;
  ASSERT_TRUE(abrir(f, QStringLiteral("-1")));
  ASSERT_TRUE(f.Agregar());
  precio("DETAL", "X", "200");
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila("DEF"), QStringLiteral("200 0 0 1"));
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>{550});
}

TEST_P(FichaEditarPrecioPrueba, UnFalloAMitadNoDejaNadaEscrito) {
  precio("DETAL", "X", "150");
  frmEditarPrecio f;
  ASSERT_TRUE(abrir(f, QStringLiteral("X")));
  teclear(f.txtPrecio(), QStringLiteral("170"));
  // The change-tracking row cannot be written: the price goes back too.
  sql("DROP TABLE CambiosDB");
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(fila("DEF"), QStringLiteral("150 0 0 1"));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Error al intentar actualizar")))
      << mensajes_.ultima().texto.toStdString();
}

VELMORA_EN_CADA_MOTOR(FichaEditarPrecioPrueba);

}  // namespace
