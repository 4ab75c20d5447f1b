// The keyboard point of sale's entry row and totals panel, driven by keys
// (offscreen, each engine): the line the document loaded is changed in the
// boxes and added with the rights each change needs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

#include "PruebaPos01.h"
#include "ServicioPrestado.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosRegistroFichas.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "lineas/IImpuestoLineas.h"
#include "pos/EstadoEntradaPos.h"
#include "pos01/ReglasPos01.h"
#include "texto/TablaCadenas.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class frmPos01Entrada : public PruebaPos01 {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    PruebaPos01::SetUp();
  }
  void TearDown() override {
    PruebaPos01::TearDown();
    RegionalVelmora::restablecer();
  }
  // The window with a sale open and a line loaded in the entry row, as the
  // document leaves it after resolving a code.
  frmPos01& conLinea(const char* precio = "80") {
    frmPos01& f = ventanaConVenta();
    LineaVenta& l = f.LineaActual();
    l.idItem = QStringLiteral("A");
    l.Descripcion = QStringLiteral("ITEM A");
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.PrecioUnitario = M(precio);
    l.CalcularTotales();
    f.RepintarLineaVenta(l, true, false);
    return f;
  }
  static void enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

TEST_P(frmPos01Entrada, LasFlechasYLaSalidaDeLaCantidad) {
  entorno_->permisos.insert(154);
  frmPos01& f = conLinea("2.5");
  const struct {
    const char* texto;
    Qt::Key tecla;
    const char* queda;
  } casos[] = {{"7", Qt::Key_Up, "8"}, {"7", Qt::Key_Down, "6"}, {"1", Qt::Key_Down, "1"},
               {"", Qt::Key_Up, "1"},  {"", Qt::Key_Down, "1"}};
  enfocar(f.txtCantidad_);
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  EXPECT_FALSE(f.cmbItem_->isEnabled());
  for (const auto& c : casos) {
    f.txtCantidad_->setText(QString::fromLatin1(c.texto));
    QTest::keyClick(f.txtCantidad_, c.tecla);
    EXPECT_EQ(f.txtCantidad_->text(), QString::fromLatin1(c.queda)) << c.texto;
  }
  // Leaving the box takes the quantity; Enter moves on to the price, which
  // the user may change.
  f.txtCantidad_->setText(QStringLiteral("4"));
  QTest::keyClick(f.txtCantidad_, Qt::Key_Up);
  QTest::keyClick(f.txtCantidad_, Qt::Key_Return);
  EXPECT_EQ(f.LineaActual().Cant, M("5"));
  EXPECT_EQ(f.txtImporte_->text(), QStringLiteral("12.50"));
  EXPECT_TRUE(f.txtPU_->hasFocus());
  // An empty box is refused with "1" and keeps the focus.
  enfocar(f.txtCantidad_);
  f.txtCantidad_->clear();
  QTest::keyClick(f.txtCantidad_, Qt::Key_Return);
  EXPECT_EQ(f.txtCantidad_->text(), QStringLiteral("1"));
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
}

// At most three characters; the minus sign only with the negative-line
// right; letters refused; a backspace is an edit too.
TEST_P(frmPos01Entrada, LoQueSeTecleaEnLaCantidad) {
  const struct {
    bool negativos;
    const char* tecleado;
    const char* queda;
  } casos[] = {{false, "1234", "123"}, {false, "-5", "5"}, {false, "a7", "7"}, {true, "-5", "-5"},
               {true, "-99", "-99"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    if (c.negativos) entorno_->permisos.insert(264);
    frmPos01& f = conLinea();
    enfocar(f.txtCantidad_);
    f.txtCantidad_->clear();
    QTest::keyClicks(f.txtCantidad_, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(f.txtCantidad_->text(), QString::fromLatin1(c.queda));
  }
  frmPos01& f = conLinea();
  enfocar(f.txtCantidad_);
  f.txtCantidad_->setText(QStringLiteral("25"));
  f.txtCantidad_->end(false);
  QTest::keyClick(f.txtCantidad_, Qt::Key_Backspace);
  QTest::keyClick(f.txtCantidad_, Qt::Key_Tab);
  EXPECT_EQ(f.LineaActual().Cant, Monto(2));
}

// Enter in the quantity and price boxes goes on by the user's rights, not
// by which box is locked: to the price with the right to change it, to the
// discount with the line-discount right, else the line is added.
TEST_P(frmPos01Entrada, EnterSigueLosDerechos) {
  const struct {
    const char* nombre;
    std::set<qint32> derechos;
    bool desdePrecio;
    const char* foco;  // nullptr: the line was added
  } casos[] = {{"cantidad_con_154_va_al_precio", {154}, false, "txtPU"},
               {"cantidad_con_257_va_al_descuento", {257}, false, "txtDescuento"},
               {"cantidad_sin_derechos_agrega", {}, false, nullptr},
               {"precio_con_257_va_al_descuento", {154, 257}, true, "txtDescuento"},
               {"precio_sin_257_agrega", {154}, true, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    entorno_->permisos.insert(c.derechos.begin(), c.derechos.end());
    frmPos01& f = conLinea();
    QLineEdit* caja = c.desdePrecio ? f.txtPU_ : f.txtCantidad_;
    enfocar(caja);
    QTest::keyClick(caja, Qt::Key_Return);
    if (c.foco) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.foco));
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    } else {
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    }
  }
}

TEST_P(frmPos01Entrada, ShiftConFlechaVuelveAlArticulo) {
  frmPos01& f = conLinea();
  enfocar(f.txtDescuento_);
  EXPECT_FALSE(f.cmbItem_->isEnabled());
  QTest::keyClick(f.txtDescuento_, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_TRUE(f.cmbItem_->isEnabled());
  EXPECT_TRUE(f.cmbItem_->hasFocus());
}

// "112+" in the price box and "25%" in the discount box, with both rights:
// the line goes into the sale at once, the panel shows it.
TEST_P(frmPos01Entrada, PrecioConImpuestoYPorcentajeAgreganLaLinea) {
  entorno_->permisos.insert({154, 266});
  frmPos01& f = conLinea();
  const Monto r = f.Venta().Renglones().IVARenglon().AlicuotaClase(0);
  const Monto esperado = (M("112") / (Monto(1) + r)).redondear(2);
  enfocar(f.txtPU_);
  QTest::keyClicks(f.txtPU_, QStringLiteral("112"));
  QTest::keyClick(f.txtPU_, Qt::Key_Plus);
  EXPECT_EQ(f.LineaActual().PrecioUnitario, esperado);
  EXPECT_TRUE(f.txtDescuento_->hasFocus());
  QTest::keyClicks(f.txtDescuento_, QStringLiteral("25"));
  QTest::keyClick(f.txtDescuento_, Qt::Key_Percent);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  const LineaVenta& l = f.Venta().Renglones().Linea(1);
  EXPECT_EQ(l.PrecioUnitario, esperado);
  EXPECT_EQ(l.DescuentoUnitario, esperado / 4);
  EXPECT_TRUE(l.PrecioModificadoManual);
  EXPECT_EQ(f.txtSubTotal_->text(), FormatoValores::formatear(esperado, QStringLiteral("#,##0.00")));
  EXPECT_EQ(f.lblTotal_->text(), f.txtTotalPagar_->text());
  EXPECT_EQ(f.lblRenglones_->text(), QStringLiteral("R:1 / P:1"));
  EXPECT_TRUE(f.bValidar_->isEnabled());
  EXPECT_EQ(entorno_->pedidosConAviso, 0);
  // The article box has the focus again and the marks are gone.
  EXPECT_FALSE(f.EstadoEntrada().PrecioCambiadoManual || f.EstadoEntrada().DescuentoCambiadoManual);
}

// A typed price and a typed discount without the rights: each asks for
// its own; the line is added only when both are authorised.
TEST_P(frmPos01Entrada, PrecioYDescuentoPidenCadaUnoSuDerecho) {
  frmPos01& f = conLinea();
  const auto teclear = [&] {
    f.LineaActual().PrecioUnitario = M("80");
    f.RepintarLineaVenta(f.LineaActual(), true, false);
    enfocar(f.txtPU_);
    QTest::keyClicks(f.txtPU_, QStringLiteral("70"));
    QTest::keyClick(f.txtPU_, Qt::Key_Tab);
    ASSERT_TRUE(f.txtDescuento_->hasFocus());
    QTest::keyClicks(f.txtDescuento_, QStringLiteral("5"));
    QTest::keyClick(f.txtDescuento_, Qt::Key_Return);
  };
  // Neither right: the price's is asked and refused; nothing more.
  teclear();
  EXPECT_EQ(entorno_->pedidosConAviso, 1);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  // The supervisor gives the price: the discount's is asked and refused.
  entorno_->permisos.insert(154);
  entorno_->pedidosConAviso = 0;
  teclear();
  EXPECT_EQ(entorno_->pedidosConAviso, 2);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  // Both given: added.
  entorno_->permisos.insert(257);
  entorno_->pedidosConAviso = 0;
  teclear();
  EXPECT_EQ(entorno_->pedidosConAviso, 2);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).PrecioUnitario, M("70"));
}

// An item whose description may be changed asks for it when added from
// the article box; the typed description goes with the line.
TEST_P(frmPos01Entrada, LaDescripcionModificableSePideAlAgregar) {
  frmPos01& f = ventanaConVenta();
  // The add command from the article box, once the document has loaded
  // the line.
  enfocar(f.cmbItem_);
  LineaVenta& l = f.LineaActual();
  l.idItem = QStringLiteral("A");
  l.Descripcion = QStringLiteral("ITEM A");
  l.idDeposito = QStringLiteral("DEF");
  l.Cant = Monto(1);
  l.PrecioUnitario = M("80");
  QStringList vistas;
  f.PreguntarDescripcion = [&](const QString& texto, bool& modificado) {
    vistas << texto;
    modificado = true;
    return QStringLiteral("A MEDIDA");
  };
  l.DescripcionModificable = true;
  ASSERT_TRUE(f.cmbItem_->hasFocus());
  f.bAgregar_Click();
  EXPECT_EQ(vistas, QStringList{QStringLiteral("ITEM A")});
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Descripcion, QStringLiteral("A MEDIDA"));
  EXPECT_TRUE(f.Venta().Renglones().Linea(1).TieneDescripcionPersonal);
}

// Space in the article box searches the items (active ones, with the
// window's warehouse, in the layout the query gives); the chosen code is
// resolved by the document, and a code it does not find adds nothing.
TEST_P(frmPos01Entrada, EspacioBuscaElArticulo) {
  struct Fichas : ServiciosRegistroFichas {
    std::vector<BusquedaFicha> pedidas;
    QString CadenaBusquedaFicha(BusquedaFicha& b) override {
      pedidas.push_back(b);
      b.patronColumnas = QStringLiteral("COD;DESC");
      return QStringLiteral("SELECT idItem FROM Items");
    }
  } fichas;
  struct Busqueda : ServiciosBusquedaFichas {
    std::vector<PeticionBusqueda> pedidas;
    bool MostrarVentanaBusqueda(const PeticionBusqueda& p, QString& r, qint32*) override {
      pedidas.push_back(p);
      r = QStringLiteral("NOEXISTE");
      return true;
    }
  } busqueda;
  PrestarServicio<ServiciosRegistroFichas>(&fichas);
  PrestarServicio<ServiciosBusquedaFichas>(&busqueda);
  frmPos01& f = ventanaConVenta();
  enfocar(f.cmbItem_);
  f.cmbItem_->setEditText(QStringLiteral("tornillo"));
  QTest::keyClick(f.cmbItem_, Qt::Key_Space);
  PrestarServicio<ServiciosRegistroFichas>(nullptr);
  PrestarServicio<ServiciosBusquedaFichas>(nullptr);
  ASSERT_EQ(fichas.pedidas.size(), 1u);
  EXPECT_EQ(fichas.pedidas[0].ficha, 2);
  EXPECT_TRUE(fichas.pedidas[0].soloActivo);
  EXPECT_EQ(fichas.pedidas[0].texto, QStringLiteral("tornillo"));
  EXPECT_EQ(fichas.pedidas[0].infoAdic01, f.cmbDeposito_->currentText());
  ASSERT_EQ(busqueda.pedidas.size(), 1u);
  EXPECT_EQ(busqueda.pedidas[0].anchosColumnas, QStringLiteral("COD;DESC"));
  EXPECT_EQ(busqueda.pedidas[0].ordenClave, QStringLiteral("_vpos"));
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
}

// A line with a size pattern: without a scanned cell the quantity is
// broken into cells first, and their total is the quantity; a cancelled
// dialog or a total of 0 adds nothing; a scanned cell asks nothing.
TEST_P(frmPos01Entrada, ElPatronPideSusCeldas) {
  const struct {
    const char* nombre;
    qint32 posicionEscaneada;
    bool acepta;
    qint32 total;
    int pedidos;
    const char* cantidad;  // nullptr: nothing added
  } casos[] = {{"celdas_dan_la_cantidad", 0, true, 4, 1, "4"},
               {"cancelado", 0, false, 4, 1, nullptr},
               {"total_cero", 0, true, 0, 1, nullptr},
               {"celda_escaneada", 3, true, 9, 0, "2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos01& f = conLinea();
    int pedidos = 0;
    f.PreguntarCeldasPatron = [&](DatosPatron& p) {
      ++pedidos;
      EXPECT_EQ(p.Cantidad, 2);
      p.celda(1) = c.total;
      p.Cantidad = c.total;
      return c.acepta;
    };
    f.LineaActual().Patron.idPatron = QStringLiteral("TALLAS");
    f.LineaActual().Cant = Monto(2);
    f.EstadoEntrada().PosicionPatron = c.posicionEscaneada;
    f.AgregarLineaActual();
    EXPECT_EQ(pedidos, c.pedidos);
    if (!c.cantidad) {
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
      continue;
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, M(c.cantidad));
    EXPECT_EQ(f.EstadoEntrada().PosicionPatron, 0);
  }
}

// The discount command from the window: nothing without lines (a
// warning), and "remove discounts" takes the lines' and the sale's off
// together, with the panel painted again.
TEST_P(frmPos01Entrada, QuitarDescuentosDesdeLaVentana) {
  entorno_->permisos.insert(266);
  frmPos01& f = ventanaConVenta();
  f.AccionDescuento(ReglasPos01::kGlobal);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, TablaCadenas::zelVuzazir().texto(10022));

  LineaVenta l;
  l.idItem = QStringLiteral("A");
  l.idDeposito = QStringLiteral("DEF");
  l.Cant = Monto(2);
  l.PrecioUnitario = Monto(50);
  l.DescuentoUnitario = Monto(5);
  l.CalcularTotales();
  bool condensar = false;
  f.Venta().Renglones().AgregarLinea(l, condensar);
  f.Venta().DescuentoGlobal(Monto(10));
  f.RepintarTotal();
  EXPECT_EQ(f.txtDescuentoTotal_->text(), QStringLiteral("(20%) 20.00"));
  f.AccionDescuento(ReglasPos01::kQuitar);
  EXPECT_EQ(f.Venta().DescuentoGlobal(), Monto());
  EXPECT_EQ(f.Venta().Renglones().Linea(1).DescuentoUnitario, Monto());
  EXPECT_EQ(f.txtDescuentoTotal_->text(), QStringLiteral("(0%) 0.00"));
  EXPECT_EQ(f.txtNeto_->text(), QStringLiteral("100.00"));
}

// The salesperson's Enter goes to the article box when there is one
// warehouse.
TEST_P(frmPos01Entrada, EnterDelVendedor) {
  frmPos01& f = ventanaConVenta();
  ASSERT_LT(f.cmbDeposito_->count(), 2);
  enfocar(f.cmbVendedor_);
  QTest::keyClick(f.cmbVendedor_, Qt::Key_Return);
  EXPECT_TRUE(f.cmbItem_->hasFocus());
}

// The sale's issued invoice and credit note, each with its issue date as
// tool tip; a sale without them leaves both labels empty.
TEST_P(frmPos01Entrada, NumeracionDeLosDocumentos) {
  frmPos01& f = ventanaConVenta();
  f.RepintarNumeracion();
  for (QLabel* l : f.lblNumeracion_) {
    EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(l->toolTip().isEmpty());
  }
  EncabezadoVenta e = f.Venta().Encabezado();
  auto& factura = e.Documentos[EncabezadoVenta::DocFactura];
  factura.Existe = true;
  factura.PrefijoNumero = QStringLiteral("A-");
  factura.Numero = QStringLiteral("12");
  factura.Fecha = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
  auto& nota = e.Documentos[EncabezadoVenta::DocNotaCredito];
  nota.Existe = true;
  nota.Numero = QStringLiteral("7");
  nota.Fecha = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
  f.Venta().Encabezado(e);
  f.RepintarNumeracion();
  EXPECT_EQ(f.lblNumeracion_[0]->text(), QStringLiteral("A-00012"));
  EXPECT_TRUE(f.lblNumeracion_[0]->toolTip().contains(QStringLiteral("04/03/2026")));
  EXPECT_EQ(f.lblNumeracion_[1]->text(), QStringLiteral("00007"));
  EXPECT_TRUE(f.lblNumeracion_[1]->toolTip().contains(QStringLiteral("05/03/2026")));
}

TEST_P(frmPos01Entrada, ColorDelTotalSegunLaOpcion) {
  frmPos01& f = ventana();
  for (const auto& c : {std::pair{"1", "#ffffff"}, std::pair{"0", "#00ff00"}, std::pair{"", "#00ff00"}}) {
    entorno_->opciones[frmPos01::kOpcionMonocromatico] = QString::fromLatin1(c.first);
    f.ColoresTotal();
    EXPECT_TRUE(f.lblTotal_->styleSheet().contains(QString::fromLatin1(c.second))) << c.first;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmPos01Entrada);
