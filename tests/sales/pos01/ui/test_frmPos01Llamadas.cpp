// What the keyboard point of sale answers its sale document and how it
// shows its lines (offscreen): the entry fields and buttons after a line is
// repainted, the salesperson box, the fiscal printer, and the line list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "PruebaPos01.h"
#include "ServicioPrestado.h"
#include "documentos/IRutasEmisionFactura.h"
#include "formato/FormatoValores.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "cobros/ui/frmAccionDespuesDeGuardar.h"

namespace {

class ImpresoraGrabadora : public IRutasEmisionFactura {
 public:
  bool ImpresoraFiscalHabilitada() override { return true; }
  bool ImprimirVentaFiscal(qint32 idVenta) override {
    impresas.push_back(idVenta);
    return true;
  }
  std::vector<qint32> impresas;
};

// The totals agree with the quantity: 3 x 1250 = 3750 net and 3 x 10 = 30 discount. Keep them in
// step when changing one, since the repaint test derives its expected amount from them. The flag
// marks the item as sold by weight and changes nothing else.
LineaVenta lineaLlena(bool balanza = false) {
  LineaVenta l;
  l.idItem = QStringLiteral("A");
  l.Descripcion = QStringLiteral("CAFE");
  l.DescripcionPatron = QStringLiteral("T-M");
  l.Cant = Monto(3);
  l.PrecioUnitario = Monto(1250);
  l.PrecioTotalNeto = Monto(3750);
  l.DescuentoUnitario = Monto(10);
  l.DescuentoTotalNeto = Monto(30);
  l.UtilizaBalanzaVenta = balanza;
  return l;
}

}  // namespace

// Its own suite name lets these tests be instantiated apart from the other suites built on the
// same fixture, here for SQLite only.
class frmPos01Llamadas : public PruebaPos01 {};

TEST_P(frmPos01Llamadas, RepaintingALineFillsOrEmptiesTheEntryFields) {
  frmPos01& f = ventanaConVenta();
  f.RepintarLineaVenta(lineaLlena(), true, false);
  EXPECT_EQ(f.txtCantidad_->text(), "3");
  // Money in the boxes' mask; the amount is the net less the line's discount.
  const QString mascara = QStringLiteral("#,##0.00");
  EXPECT_EQ(f.txtPU_->text(), FormatoValores::formatear(Monto(1250), mascara));
  // 3750 - 30 = 3720: the whole line's discount is taken off, not the unit discount of 10 that the
  // discount box shows.
  EXPECT_EQ(f.txtImporte_->text(), FormatoValores::formatear(Monto(3720), mascara));
  EXPECT_EQ(f.txtDescuento_->text(), FormatoValores::formatear(Monto(10), mascara));
  EXPECT_EQ(f.txtDescripcion_->text(), "CAFE T-M");
  EXPECT_TRUE(f.txtCantidad_->isVisible());
  EXPECT_FALSE(f.txtCantidad_->isReadOnly());
  EXPECT_TRUE(f.bAgregar_->isEnabled());
  // Limpiar empties them whatever the line holds, and so does a sale that
  // is not open for entry.
  f.RepintarLineaVenta(lineaLlena(), true, true);
  for (QLineEdit* t : {f.txtCantidad_, f.txtPU_, f.txtImporte_, f.txtDescuento_}) EXPECT_TRUE(t->text().isEmpty());
  EXPECT_TRUE(f.txtDescripcion_->text().isEmpty());
  // The entry state stays on the window between repaints, which is why it is switched back on
  // before the scale check; left off, the quantity box would stay hidden and empty.
  f.Agregar(false);
  f.RepintarLineaVenta(lineaLlena(), true, false);
  EXPECT_TRUE(f.txtCantidad_->text().isEmpty());
  EXPECT_FALSE(f.txtCantidad_->isVisible());
  EXPECT_FALSE(f.cmbItem_->isEnabled());
  // A weighed item's quantity comes from the scale.
  f.Agregar(true);
  f.RepintarLineaVenta(lineaLlena(true), true, false);
  EXPECT_TRUE(f.txtCantidad_->isReadOnly());
  // Not editable: only the article box shows, the price box locked.
  f.RepintarLineaVenta(lineaLlena(), false, false);
  EXPECT_FALSE(f.txtPU_->isVisible());
  EXPECT_TRUE(f.txtPU_->isReadOnly());
  EXPECT_FALSE(f.bAgregar_->isEnabled());
}

TEST_P(frmPos01Llamadas, TheButtonsFollowTheSaleAndItsLines) {
  frmPos01& f = ventanaConVenta();
  // The first three flags set up the sale and the last four are the expected buttons. Lines alone
  // do not enable validation: it also needs the sale to be open for entry, while the serials
  // button needs only a line.
  const struct {
    const char* caso;
    bool linea, agregar, anulado;
    bool validar, seriales, elim, anular;
  } casos[] = {{"entry, no lines", false, true, false, false, false, true, false},
               {"entry, one line", true, true, false, true, true, true, false},
               {"stored sale", true, false, false, false, true, false, true},
               {"stored annulled sale", true, false, true, false, true, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // One window serves all the cases, so the previous case's line and header must be cleared
    // first; otherwise lines would pile up and an annulled mark or row id could carry over.
    f.Venta().Limpiar();
    if (c.linea) agregarLinea(f);
    // The header is edited as a copy, so the changes reach the document only when it is handed
    // back below.
    EncabezadoVenta e = f.Venta().Encabezado();
    e.Anulado = c.anulado;
    // A shown stored sale has its row.
    if (!c.agregar) e.idVenta = 1;
    f.Venta().Encabezado(e);
    f.Agregar(c.agregar);
    // The buttons are read after this repaint, so the lines, header and entry state must all be
    // set before it. The empty line is passed because only the buttons matter here.
    f.RepintarLineaVenta(LineaVenta{}, false, true);
    EXPECT_EQ(f.bValidar_->isEnabled(), c.validar);
    EXPECT_EQ(f.bSeriales_->isEnabled(), c.seriales);
    EXPECT_EQ(f.bElim_->isEnabled(), c.elim);
    EXPECT_EQ(f.bAnular_->isEnabled(), c.anular);
    // Issuing shares the annul column: both are offered only for a stored sale that is not
    // annulled.
    EXPECT_EQ(f.bEmitir_->isEnabled(), c.anular);
    EXPECT_EQ(f.cmbVendedor_->isEnabled(), c.agregar);
  }
}

TEST_P(frmPos01Llamadas, TheSalespersonBox) {
  frmPos01& f = ventanaConVenta();
  // The later index and count checks rest on this single starting entry: "def" becomes the second
  // one, and choosing "DEF" again returns to index 0 without adding a third.
  ASSERT_EQ(f.cmbVendedor_->count(), 1);
  EXPECT_FALSE(f.TieneVariosVendedores());
  // A name the box does not hold is added and selected; the match is exact.
  f.FijarVendedor(QStringLiteral("def"));
  EXPECT_EQ(f.TextoCMBVendedor(), "def");
  EXPECT_TRUE(f.TieneVariosVendedores());
  f.FijarVendedor(QStringLiteral("DEF"));
  EXPECT_EQ(f.cmbVendedor_->currentIndex(), 0);
  EXPECT_EQ(f.cmbVendedor_->count(), 2);
  EXPECT_EQ(f.TextoCMBCodigo(), "DEF");
  EXPECT_EQ(f.CaptionVentana(), f.windowTitle());
}

TEST_P(frmPos01Llamadas, TheFiscalPrinterPrintsOnlyWhenTheOptionEnablesIt) {
  ImpresoraGrabadora impresora;
  PrestarServicio<IRutasEmisionFactura>(&impresora);
  frmPos01& f = ventanaConVenta();
  // Only "1" enables printing; "2" counts as off. The same window is used throughout, so the
  // changed option has to take effect without opening a new one.
  for (const char* valor : {"0", "2"}) {
    entorno_->opciones[frmPos01::kOpcionImpresoraFiscal] = QString::fromLatin1(valor);
    EXPECT_FALSE(f.PrepararFacturaMaquinaFiscal()) << valor;
  }
  EXPECT_TRUE(impresora.impresas.empty());
  entorno_->opciones[frmPos01::kOpcionImpresoraFiscal] = QStringLiteral("1");
  EXPECT_TRUE(f.PrepararFacturaMaquinaFiscal());
  EXPECT_EQ(impresora.impresas.size(), 1u);
  // The printer is a local object, so the loan must end before it goes out of scope. The checks
  // above use EXPECT, which lets a failing test still reach this line.
  PrestarServicio<IRutasEmisionFactura>(nullptr);
}

TEST_P(frmPos01Llamadas, TheListShowsTheKeyboardColumnsAndTheLines) {
  frmPos01& f = ventanaConVenta();
  const auto* m = dynamic_cast<const ModeloLineasPos*>(f.rpVenta_->model());
  // The cast gives null for any other model class, and stopping here keeps the checks below from
  // dereferencing it.
  ASSERT_NE(m, nullptr);
  const struct {
    int columna;
    const char* titulo;
    bool visible, derecha;
  } columnas[] = {{0, "Código", true, false},   {1, "Descripción", true, false}, {2, "Almacén", false, false},
                  {3, "Cant", true, true},       {4, "Unidad", false, false},     {5, "Lista Precio", false, false},
                  {6, "P Unit", true, true},     {7, "Importe", true, true},      {8, "%", true, true}};
  for (const auto& c : columnas) {
    SCOPED_TRACE(c.titulo);
    EXPECT_EQ(m->headerData(c.columna, Qt::Horizontal).toString(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(!f.rpVenta_->isColumnHidden(c.columna), c.visible);
    const auto alineacion = m->headerData(c.columna, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_EQ(bool(alineacion & Qt::AlignRight), c.derecha);
  }
  EXPECT_EQ(m->rowCount(), 0);
  agregarLinea(f, "A");
  agregarLinea(f, "B");
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->CodigoFila(1), "B");
  EXPECT_EQ(m->IndiceLinea(1), 2);
  EXPECT_EQ(m->IndiceLinea(2), 0);
  // The list follows the document when a new sale empties it.
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  // The model pointer taken at the start is used again after this, so opening a new sale must
  // refill the same model rather than replace it.
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_EQ(m->rowCount(), 0);
  agregarLinea(f, "C");
  ASSERT_EQ(m->rowCount(), 1);
  EXPECT_EQ(m->CodigoFila(0), "C");
}

TEST_P(frmPos01Llamadas, TheListMenuEditsOnlyDuringEntry) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  f.rpVenta_->selectRow(0);
  const QPoint fila = f.rpVenta_->visualRect(f.rpVenta_->model()->index(0, 0)).center();
  // The signal is emitted by hand at the centre of the first row's cell, so the menu request falls
  // on a real line without a mouse event.
  emit f.rpVenta_->customContextMenuRequested(fila);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus.back(), f.mnuEditarLista_);
  EXPECT_TRUE(f.mnuModificarRenglon_->isEnabled());
  EXPECT_EQ(f.mnuEditarLista_->defaultAction(), f.mnuModificarRenglon_);
  f.Agregar(false);
  emit f.rpVenta_->customContextMenuRequested(fila);
  EXPECT_FALSE(f.mnuModificarRenglon_->isEnabled());
  EXPECT_FALSE(f.mnuQuitarRenglon_->isEnabled());
  // The price checker takes the selected row's item.
  fichas.clear();
  f.Agregar(true);
  f.bArticulo_Click();
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 25);
  EXPECT_EQ(fichas.back().Clave, "A");
  // Joined with "or", so the check fails if even one of the three permissions is granted.
  EXPECT_FALSE(fichas.back().PermitirEdicion || fichas.back().PermitirEliminar || fichas.back().PermitirAgregar);
  EXPECT_EQ(f.cmbItem_->currentText(), "A");
}

TEST_P(frmPos01Llamadas, TheCustomerCardOpensEmptyForTheWalkInCustomer) {
  frmPos01& f = ventanaConVenta();
  f.bAbrirCliente_Click();
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 0);
  EXPECT_EQ(fichas.back().ModoLite, 2);
  EXPECT_TRUE(fichas.back().Clave.isEmpty());
  EXPECT_TRUE(fichas.back().PermitirAgregar);
  EXPECT_FALSE(fichas.back().PermitirEliminar);
}

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01Llamadas, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

TEST(frmAccionDespuesDeGuardar, OpensOnTheStoredChoiceAndAnswersTheChosenOne) {
  for (qint32 inicial : {0, 2, 3, 7}) {
    SCOPED_TRACE(inicial);
    frmAccionDespuesDeGuardar d(inicial);
    // Choices run from 0 to 3; a stored 7 is out of range and falls back to 0, while 0, 2 and 3
    // are kept.
    EXPECT_EQ(d.Opcion(), inicial > 3 ? 0 : inicial);
  }
  frmAccionDespuesDeGuardar d(1);
  EXPECT_EQ(d.windowTitle(), "¿Qué desea hacer?");
  // Choices are indexed from 0 but captioned from 1, hence index 3 reads "4.".
  EXPECT_EQ(d.Eleccion(3)->text(), "&4. Cerrar esta ventana");
  // The dialog was opened on 1, so an answer of 2 shows that it follows the button checked and not
  // the initial value.
  d.Eleccion(2)->setChecked(true);
  d.chkPredeterminar()->setChecked(true);
  EXPECT_EQ(d.Opcion(), 2);
  EXPECT_TRUE(d.Predeterminar());
}
