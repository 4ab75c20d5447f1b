/*
 * Builds the point of sale window: the constructor creates the controls at fixed pixel positions,
 * then the popup menus, and keeps the pointers in members that the other methods read. The
 * customer code, the seller and the selected row are taken from the widgets at the moment of the
 * call rather than from copies. The overridden event handlers hand their events on to
 * FichaRegistro.
 */
#include "ui/frmPos01.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "lineas/clsRenglonFactura.h"
#include "texto/TablaCadenas.h"
#include "ui/ModeloLineasPos.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Looks a text up by its number in the shared string table. The result is copied into the control
// once, so a later change of the table does not reach a button that already exists.
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// The window is laid out in twips, as its positions were always given.
int px(int twips) { return twips / 15; }

// W needs a constructor that takes just the parent widget. The parent owns the result, so nobody
// deletes it by hand, and positions given later are relative to that parent.
template <typename W>
W* crear(QWidget* padre, const char* nombre) {
  W* w = new W(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = crear<QLabel>(padre, nombre);
  l->setText(texto);
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  QPushButton* b = crear<QPushButton>(padre, nombre);
  b->setText(texto);
  // In a QDialog, push buttons are auto-default and Enter can press one of them; with this off,
  // Enter typed in an entry field does not set off a command.
  b->setAutoDefault(false);
  return b;
}

// A box for displaying a computed amount. Read-only stops typing, and without a focus policy both
// Tab and a mouse click pass it by, so the keyboard stays with the entry fields.
QLineEdit* casillaTotal(QWidget* padre, const char* nombre) {
  QLineEdit* t = crear<QLineEdit>(padre, nombre);
  t->setReadOnly(true);
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

}  // namespace

// A null entorno is replaced by a default EntornoVenta, so entorno_ is not null after construction
// and a caller without its own environment may pass nullptr.
frmPos01::frmPos01(std::shared_ptr<EntornoVenta> entorno, clsDB* db, QWidget* parent)
    : FichaRegistro(parent), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoVenta>()), db_(db) {
  CrearControles();
  CrearMenus();
}

// The controls need no delete here: they are created with a parent, and Qt deletes children
// together with it.
frmPos01::~frmPos01() = default;

// Places the controls with setGeometry and no layout, so resizing the window moves nothing. The
// order of creation matters too: it is Qt's default Tab order among the fields, and a later
// sibling is drawn over an earlier one where they overlap.
void frmPos01::CrearControles() {
  setObjectName(QStringLiteral("frmPos01"));
  // At 15 twips to the pixel this is 760 by 560 pixels.
  resize(px(11400), px(8400));

  // Customer row.
  lblCodigo_ = etiqueta(this, "lblCodigo", QStringLiteral("Cliente:"));
  cmbCodigo_ = crear<QComboBox>(this, "cmbCodigo");
  // Must stay editable: CodigoDelCliente writes with setEditText, which has no effect on a combo
  // box without an edit field.
  cmbCodigo_->setEditable(true);
  txtNombreCliente_ = crear<QLineEdit>(this, "txtNombreCliente");
  txtNombreCliente_->setReadOnly(true);
  bAbrirCliente_ = crear<QToolButton>(this, "bAbrirCliente");
  lblVendedor_ = etiqueta(this, "lblVendedor", QStringLiteral("Vendedor:"));
  cmbVendedor_ = crear<QComboBox>(this, "cmbVendedor");
  lblDeposito_ = etiqueta(this, "lblDeposito", QStringLiteral("Depósito:"));
  cmbDeposito_ = crear<QComboBox>(this, "cmbDeposito");
  bFijarDeposito_ = crear<QToolButton>(this, "bFijarDeposito");
  lblNumeracion_[0] = crear<QLabel>(this, "lblNumeracion");
  // Both frames carry the same object name, as the two lblNumeracion labels do, so a findChild by
  // name yields just one of them. Use the array index to tell them apart.
  lblNumeracion_[1] = crear<QLabel>(this, "lblNumeracion");
  lblTotal_ = crear<QLabel>(this, "lblTotal");
  lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // font() gives a read-only reference, so a copy is changed and set again; this keeps the family
  // and the other properties of the label's font.
  QFont grande = lblTotal_->font();
  grande.setPointSize(24);
  grande.setBold(true);
  lblTotal_->setFont(grande);

  lblCodigo_->setGeometry(px(120), px(120), px(900), px(315));
  cmbCodigo_->setGeometry(px(1020), px(120), px(1800), px(315));
  // Horizontal positions follow from the neighbour on the left: the combo box ends at 1020 + 1800
  // = 2820 twips (pixel 188) and this button starts at 2850 (pixel 190), a gap of 2 pixels.
  // Widening one control means shifting those to its right.
  bAbrirCliente_->setGeometry(px(2850), px(120), px(315), px(315));
  txtNombreCliente_->setGeometry(px(3195), px(120), px(3600), px(315));
  lblVendedor_->setGeometry(px(120), px(510), px(900), px(315));
  cmbVendedor_->setGeometry(px(1020), px(510), px(1800), px(315));
  lblDeposito_->setGeometry(px(2880), px(510), px(900), px(315));
  cmbDeposito_->setGeometry(px(3780), px(510), px(1800), px(315));
  bFijarDeposito_->setGeometry(px(5610), px(510), px(315), px(315));
  lblNumeracion_[0]->setGeometry(px(6900), px(120), px(2100), px(315));
  lblNumeracion_[1]->setGeometry(px(6900), px(450), px(2100), px(315));
  // The right edge is 6900 + 4380 = 11280 twips, pixel 752, the same as that of the line list (120
  // + 11160). Change both together to keep them aligned.
  lblTotal_->setGeometry(px(6900), px(780), px(4380), px(600));
  // Holds the same two pointers again, not new labels; the seller comes first and the deposit
  // second, so their order must stay as it is for access by position.
  lbl_ = {lblVendedor_, lblDeposito_};

  // Centre: the line list and the intro panel in its place.
  rpVenta_ = crear<QTableView>(this, "rpVenta");
  modeloVenta_ = new ModeloLineasPos(this);
  rpVenta_->setModel(modeloVenta_);
  // FilaSeleccionada depends on this pair of settings: selectedRows reports a row when all its
  // columns are selected, and single selection keeps the result to one row at most.
  rpVenta_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rpVenta_->setSelectionMode(QAbstractItemView::SingleSelection);
  rpVenta_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A right click now just emits customContextMenuRequested; the view opens no menu by itself.
  rpVenta_->setContextMenuPolicy(Qt::CustomContextMenu);
  rpVenta_->verticalHeader()->hide();
  rpVenta_->setGeometry(px(120), px(1500), px(11160), px(3315));
  rpVenta_->setToolTip(ModeloLineasPos::TextoSinFilas());
  // Shares space with the list: the label covers y 40 to 280 in pixels and the list 100 to 321.
  // Being created later, the label is drawn on top while both are visible.
  lbIntro_ = crear<QLabel>(this, "lbIntro");
  lbIntro_->setTextFormat(Qt::RichText);
  lbIntro_->setWordWrap(true);
  lbIntro_->setGeometry(px(120), px(600), px(11160), px(3600));

  // Entry panel: the first of two panels; the second stays hidden.
  pbPanel_[0] = crear<QFrame>(this, "pbPanel");
  pbPanel_[1] = crear<QFrame>(this, "pbPanel");
  pbPanel_[1]->hide();
  // The entry controls are children of this frame, so their coordinates start at its corner: an x
  // of 0 lies at pixel 100 of the window. Hiding the frame hides them all.
  QFrame* p = pbPanel_[0];
  p->setGeometry(px(1500), px(5040), px(9780), px(1080));
  lblItem_ = etiqueta(p, "lblItem", QStringLiteral("ARTICULO"));
  cmbItem_ = crear<QComboBox>(p, "cmbItem");
  cmbItem_->setEditable(true);
  lblCantidad_ = etiqueta(p, "lblCantidad", QStringLiteral("CANT"));
  txtCantidad_ = crear<QLineEdit>(p, "txtCantidad");
  lblDescuento_ = etiqueta(p, "lblDescuento", QStringLiteral("DESCUENTO"));
  txtDescuento_ = crear<QLineEdit>(p, "txtDescuento");
  lblPU_ = etiqueta(p, "lblPU", QStringLiteral("PRECIO UNIT."));
  txtPU_ = crear<QLineEdit>(p, "txtPU");
  lblImporte_ = etiqueta(p, "lblImporte", QStringLiteral("IMPORTE"));
  txtImporte_ = crear<QLineEdit>(p, "txtImporte");
  txtDescripcion_ = crear<QLabel>(p, "txtDescripcion");
  bAgregar_ = boton(p, "bAgregar", cadena(120));
  // Each caption takes y 0 to 16 and its field starts at 17, in pixels. Columns are 60 twips (4
  // pixels) apart: the item ends at 3000 and the quantity starts at 3060.
  lblItem_->setGeometry(0, 0, px(3000), px(240));
  cmbItem_->setGeometry(0, px(255), px(3000), px(345));
  lblCantidad_->setGeometry(px(3060), 0, px(900), px(240));
  txtCantidad_->setGeometry(px(3060), px(255), px(900), px(345));
  lblPU_->setGeometry(px(4020), 0, px(1500), px(240));
  txtPU_->setGeometry(px(4020), px(255), px(1500), px(345));
  lblDescuento_->setGeometry(px(5580), 0, px(1500), px(240));
  txtDescuento_->setGeometry(px(5580), px(255), px(1500), px(345));
  lblImporte_->setGeometry(px(7140), 0, px(1500), px(240));
  txtImporte_->setGeometry(px(7140), px(255), px(1500), px(345));
  bAgregar_->setGeometry(px(8700), px(255), px(1050), px(345));
  txtDescripcion_->setGeometry(0, px(660), px(9750), px(330));

  // Totals panel.
  pbTotales_ = crear<QFrame>(this, "pbTotales");
  QFrame* t = pbTotales_;
  Picture1_ = crear<QFrame>(t, "Picture1");
  lblSubTotal_ = etiqueta(t, "lblSubTotal", QStringLiteral("Sub-Total:"));
  txtSubTotal_ = casillaTotal(t, "txtSubTotal");
  lblDescuentoTotal_ = etiqueta(t, "lblDescuentoTotal", QStringLiteral("Descuento:"));
  txtDescuentoTotal_ = casillaTotal(t, "txtDescuentoTotal");
  lblNeto_ = etiqueta(t, "lblNeto", QStringLiteral("Neto:"));
  txtNeto_ = casillaTotal(t, "txtNeto");
  lblImpuesto_ = etiqueta(t, "lblImpuesto", QStringLiteral("Impuesto:"));
  txtImpuesto_ = casillaTotal(t, "txtImpuesto");
  lblTotalPagar_ = etiqueta(t, "lblTotalPagar", QStringLiteral("Total a Pagar:"));
  txtTotalPagar_ = casillaTotal(t, "txtTotalPagar");
  txtRetenciones_ = casillaTotal(t, "txtRetenciones");
  bRetenciones_ = boton(t, "bRetenciones", QStringLiteral("Retenc&ión"));
  lblRenglones_ = crear<QLabel>(t, "lblRenglones");
  lblPiezas_ = crear<QLabel>(t, "lblPiezas");
  chkAnulado_ = crear<QCheckBox>(t, "chkAnulado");
  chkAnulado_->setText(QStringLiteral("Anulado"));
  // Disabled for the user, who sees the state but cannot toggle it; code can still set it with
  // setChecked.
  chkAnulado_->setEnabled(false);
  const std::array<std::pair<QLabel*, QLineEdit*>, 5> filas{{{lblSubTotal_, txtSubTotal_},
                                                             {lblDescuentoTotal_, txtDescuentoTotal_},
                                                             {lblNeto_, txtNeto_},
                                                             {lblImpuesto_, txtImpuesto_},
                                                             {lblTotalPagar_, txtTotalPagar_}}};
  // Each pair gets a column of 124 pixels with the caption above its box. The last one, i = 4,
  // starts at 496 and ends at 616, just before Picture1_ at 620, so a sixth pair would run into
  // that frame.
  for (size_t i = 0; i < filas.size(); ++i) {
    const int x = static_cast<int>(i) * px(1860);
    filas[i].first->setGeometry(x, 0, px(1800), px(240));
    filas[i].second->setGeometry(x, px(255), px(1800), px(345));
  }
  // The second row reuses the 124-pixel columns: 1860, 3720, 5580 and 7440 twips are columns 1 to
  // 4.
  bRetenciones_->setGeometry(0, px(660), px(1800), px(345));
  txtRetenciones_->setGeometry(px(1860), px(660), px(1800), px(345));
  lblRenglones_->setGeometry(px(3720), px(660), px(1800), px(345));
  lblPiezas_->setGeometry(px(5580), px(660), px(1800), px(345));
  chkAnulado_->setGeometry(px(7440), px(660), px(1800), px(345));
  Picture1_->setGeometry(px(9300), 0, px(1800), px(1000));
  // The top is the list's top plus its height plus a gap of 120: 4935 twips, pixel 329. These are
  // copies of the numbers given to rpVenta_, so a change there must be repeated here.
  pbTotales_->setGeometry(px(120), px(1500 + 3315 + 120), px(11160), px(1080));

  // Command buttons.
  bSeriales_ = boton(this, "bSeriales", QStringLiteral("&Seriales"));
  bAnular_ = boton(this, "bAnular", QStringLiteral("A&nular"));
  bDescuento_ = boton(this, "bDescuento", QStringLiteral("&Descuento"));
  bAbrir_ = boton(this, "bAbrir", QStringLiteral("&Revisar"));
  bEmitir_ = boton(this, "bEmitir", QStringLiteral("&Emitir"));
  bValidar_ = boton(this, "bValidar", QStringLiteral("&Validar"));
  bArticulo_ = boton(this, "bArticulo", QStringLiteral("Ar&tículo..."));
  bElim_ = boton(this, "bElim", QStringLiteral("&Quitar"));
  bCancelar_ = boton(this, "bCancelar", QStringLiteral("&Cerrar"));
  // This order, not the order of creation, is the one seen from left to right.
  const std::array<QPushButton*, 9> comandos{bSeriales_, bAnular_, bDescuento_, bArticulo_, bElim_,
                                             bEmitir_,   bValidar_, bAbrir_,    bCancelar_};
  // The step is rounded down before it is multiplied: 1240 / 15 gives 82, and with buttons 80 wide
  // the gap is 2 pixels. The ninth button starts at 8 + 8 * 82 = 664 and ends at 744, inside the
  // 760 of the window; a tenth would not fit.
  for (size_t i = 0; i < comandos.size(); ++i)
    comandos[i]->setGeometry(px(120) + static_cast<int>(i) * px(1240), px(7620), px(1200), px(450));
}

// The window owns the menus and each menu owns its actions; the members just point to them.
// Building a menu does not show it.
void frmPos01::CrearMenus() {
  mnuEditarLista_ = new QMenu(this);
  mnuEditarLista_->setObjectName(QStringLiteral("mnuEditarLista"));
  mnuModificarRenglon_ = mnuEditarLista_->addAction(QStringLiteral("&Modificar Renglon"));
  mnuQuitarRenglon_ = mnuEditarLista_->addAction(QStringLiteral("Quitar Renglon"));
  mnuArticuloLista_ = mnuEditarLista_->addAction(QStringLiteral("Ar&tículo..."));
  mnuEditarLista_->addSeparator();
  mnuMasInformacion_ = mnuEditarLista_->addAction(QStringLiteral("Más Información"));
  // Affects the look alone: the style marks the entry as the default, but this call makes no
  // double click or key trigger it.
  mnuEditarLista_->setDefaultAction(mnuModificarRenglon_);

  mnuDescuento_ = new QMenu(this);
  mnuDescuento_->setObjectName(QStringLiteral("mnuDescuento"));
  mnuDescuentoGlobal_ = mnuDescuento_->addAction(QStringLiteral("Global"));
  mnuDescuentoRenglones_ = mnuDescuento_->addAction(QStringLiteral("Porcentaje por renglones"));
  mnuDescuento_->addSeparator();
  mnuRedondearTotal_ = mnuDescuento_->addAction(QStringLiteral("&Redondear Total"));
  mnuQuitarDescuentos_ = mnuDescuento_->addAction(QStringLiteral("&Quitar Descuentos"));

  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  mnuRevisarEntradas_[0] = mnuRevisar_->addAction(QStringLiteral("&Todas las Ventas Válidas"));
  mnuRevisarEntradas_[1] = mnuRevisar_->addAction(QStringLiteral("Ventas Válidas sin Factura &Emitida"));
  mnuRevisar_->addSeparator();
  // The separator has no place in the array, so index 2 is the fourth item of the menu. Code that
  // picks an entry by number must use the array index, not the position on screen.
  mnuRevisarEntradas_[2] = mnuRevisar_->addAction(QStringLiteral("Por Número de &Factura"));
  mnuRevisarEntradas_[3] = mnuRevisar_->addAction(QStringLiteral("Por Número de &Nota de Crédito"));
}

void frmPos01::Agregar(bool valor) { FichaRegistro::Agregar(valor); }
void frmPos01::ValoresAgruparOrdenar() {}
bool frmPos01::LlenarCodigo() { return true; }
void frmPos01::local_MostrarCampos(bool Mostrar) { CampoMostrar(Mostrar); }
bool frmPos01::Local_LlenarForm(ArgumentosLlenarForm&) { return false; }
void frmPos01::local_FocoPrimerCampo() {}
bool frmPos01::Local_GuardarRegistro(bool) { return false; }
void frmPos01::SolicitarDatosCliente(bool) {}
QString frmPos01::TextoCMBCodigo() { return CodigoDelCliente(); }
QString frmPos01::TextoCMBVendedor() { return cmbVendedor_->currentText(); }
// False for an empty list as well as for a single seller.
bool frmPos01::TieneVariosVendedores() { return cmbVendedor_->count() > 1; }
void frmPos01::FijarVendedor(const QString&) {}
void frmPos01::FocoCampoVendedor() {}
void frmPos01::ActualizarVisor() {}
void frmPos01::PrepararDatosVenta(bool) {}
bool frmPos01::AbrirRegistro(qint32, qint32) { return false; }
bool frmPos01::EmitirFacturaDeVenta(bool) { return false; }
bool frmPos01::PrepararFacturaMaquinaFiscal() { return false; }
void frmPos01::RepintarLineaVenta(const LineaVenta&, bool, bool) {}
QString frmPos01::CaptionVentana() { return windowTitle(); }
void frmPos01::bAgregar_Click() {}
void frmPos01::bValidar_Click() {}
void frmPos01::bEmitir_Click() {}
void frmPos01::bAnular_Click() {}
void frmPos01::bSeriales_Click() {}
void frmPos01::bDescuento_Click() {}
void frmPos01::bAbrir_Click() {}
void frmPos01::bArticulo_Click() {}
void frmPos01::bElim_Click() {}
void frmPos01::bCancelar_Click() {}
void frmPos01::bRetenciones_Click() {}
void frmPos01::bAbrirCliente_Click() {}
void frmPos01::bFijarDeposito_Click() {}
void frmPos01::RevisarVentas(qint32) {}
void frmPos01::AbrirFichaCliente(bool) {}
void frmPos01::Descargar() {}
void frmPos01::keyPressEvent(QKeyEvent* e) { FichaRegistro::keyPressEvent(e); }
void frmPos01::keyReleaseEvent(QKeyEvent* e) { FichaRegistro::keyReleaseEvent(e); }
// The base's answer must be returned unchanged: true tells Qt that the event is dealt with and
// keeps it from the watched object.
bool frmPos01::eventFilter(QObject* o, QEvent* e) { return FichaRegistro::eventFilter(o, e); }
void frmPos01::closeEvent(QCloseEvent* e) { FichaRegistro::closeEvent(e); }
void frmPos01::showEvent(QShowEvent* e) { FichaRegistro::showEvent(e); }
void frmPos01::VisorEnReposo() {}

// Gives the row of the model, counted from 0, or -1 when nothing is selected or the view has no
// selection model. It is a row of the view, not a line number; IndiceLineaSeleccionada has the
// model translate it.
qint32 frmPos01::FilaSeleccionada() const {
  const QModelIndexList filas = rpVenta_->selectionModel() ? rpVenta_->selectionModel()->selectedRows()
                                                           : QModelIndexList();
  return filas.size() == 1 ? filas.front().row() : -1;
}
