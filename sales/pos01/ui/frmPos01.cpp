/*
 * Runs the keyboard till's window: it builds the controls, opens a sale for a customer, takes
 * lines through the entry row, and validates, issues, annuls or closes the sale. mVenta holds the
 * sale document and mPagos its payments; handlers change them and then repaint the list, totals
 * and buttons from them. Agregar() tells whether a sale is open for entry, and the commands branch
 * on it. Function keys and closing collect the window's state, ask ReglasPos01 and act on its
 * answer. PrepararDocumentoVenta must run before the sale's lines are read, since it creates
 * mVenta.
 */
#include "pos01/ui/frmPos01.h"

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

#include <QApplication>
#include <QTimer>

#include "RegistroServicios.h"
#include "companias/TextosPais.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "formato/FormatoValores.h"
#include "IInfoFiscalCliente.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "taxes/AlmacenImpuestos.h"
#include "mensajes/ServicioMensajes.h"
#include "pos01/ConsultasPos01.h"
#include "pos01/EntornoPos01.h"
#include "pos01/ReglasPos01.h"
#include "pos/ConsultaVentasGuardadasPos.h"
#include "texto/TablaCadenas.h"
#include "modelo/ui/DelegadoLineasPos.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "modelo/ui/VistaLineasPos.h"
#include "cobros/ui/frmAccionDespuesDeGuardar.h"
#include "venta/clsRegistroVenta.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// The window is laid out in twips, as its positions were always given.
int px(int twips) { return twips / 15; }

const QString kMascaraMonto = QStringLiteral("#,##0.00");

// The ids a customer is found by: a person's id beside the tax id where
// the country's identity takes one in the tax id's box ("cédula, RIF");
// Mexico's takes the RFC alone.
QString identificacionesCliente() {
  // Only an identity that answers with an empty NombreCedula shortens the text to the tax id's
  // name. With no identity object at all the two-id form is used.
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad();
  const QString rif = TextosPais::NombreIdentificacion();
  if (identidad && identidad->NombreCedula().isEmpty()) return rif;
  return QStringLiteral("cédula, ") + rif;
}

// Builds the panel's rich text. titulo and nota are templates whose %1 takes the wording, and the
// pieces read in the order they are appended; the div opened first is closed by the last append.
QString introduccion() {
  const QString titulo = QStringLiteral("<p style=\"font-size:12pt; font-weight:600; margin:0\">%1</p>");
  const QString nota = QStringLiteral("<p style=\"margin:0 0 0 15px\">%1</p>");
  QString t = QStringLiteral(
      "<div style=\"color:#747474; border:1px solid #747474; border-radius:12px; padding:10px\">");
  t += titulo.arg(QStringLiteral("Comenzar una nueva Venta:"));
  t += nota.arg(QStringLiteral("Tipee el número de ") + identificacionesCliente() +
                QStringLiteral(" o nombre de un <b>Cliente</b> y pulse <i>ENTER</i>"));
  t += nota.arg(QStringLiteral("O si prefiere puede dejar la palabra <b>DEF</b> y pulsar <i>ENTER</i>"));
  t += titulo.arg(QStringLiteral("Poner en pantalla una Venta guardada anteriormente:"));
  // Where the till sells on delivery notes their number is the customer's
  // paper as well.
  t += nota.arg(QStringLiteral("Si tiene a mano el número de ") + ConsultaVentasGuardadasPos::DocumentoDeLaTecla() +
                QStringLiteral(" pulse <i>F6</i>."));
  t += nota.arg(
      QStringLiteral("También puede hacer clic directamente sobre el botón <b>Revisar</b> ubicado abajo y a la "
                     "derecha."));
  t += QStringLiteral("</div>");
  return t;
}

// Makes one box of the totals panel. NoFocus keeps both Tab and clicks from landing on it, so
// reading a total does not take the keyboard away from the entry boxes.
QLineEdit* casillaTotal(QWidget* padre, const char* nombre) {
  auto* t = new QLineEdit(padre);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setReadOnly(true);
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

}  // namespace

// The order counts. The controls must exist before the intro moves and the list and total are
// painted. mVenta is made only when PrepararFicha answers true, so it can be null afterwards and
// the commands test for that. ConectarComandos comes after the filling, so the commands it
// connects do not answer to it. The argument entorno is moved into the base; the body must use
// entorno_.
frmPos01::frmPos01(std::shared_ptr<EntornoPos01> entorno, clsDB* db, QWidget* parent)
    : FichaVenta(std::move(entorno), db, parent) {
  PreguntarCierre = [this](qint32 guardada) { return frmAccionDespuesDeGuardar::Preguntar(guardada, this); };
  // 1-2. The intro panel in its place.
  NombrarFicha("frmPos01", kPermisoVentana, 11400, 8400);
  CrearControles();
  CrearMenus();
  lbIntro_->move(px(120), px(600));
  // 5-6. The list's columns and the texts of the string table.
  RepintarLista(0, false);
  TextosDesdeTabla();
  // 7-8.
  AsignarIconos();
  ColoresTotal();
  lblTotal_->setText(FormatoValores::formatear(Monto(), kMascaraMonto));
  LimpiarMarcasEntrada();
  // 9-13. The caption and the right of the window's tag, on a workstation
  // that sells; then the sale's defaults.
  if (PrepararFicha(kPermisoVentana, cadena(kPermisoVentana), true)) {
    // An option without a value gives an empty code. Local_LlenarForm looks this code up in the
    // warehouse box and leaves the selection alone when it is not found.
    mDepositoPredeterminado = entorno_->TextoOpcion(kOpcionDepositoPredeterminado).value_or(QString());
    FormatearCamposMonto();
    local_MostrarCampos(false);
    ValoresAgruparOrdenar();
    PrepararDocumentoVenta();
    mPagos.LimpiarTodo();
    mCodigoPredeterminado = QStringLiteral("DEF");
    // Reads the tax of the document's lines, so it has to stay below PrepararDocumentoVenta, which
    // creates the document.
    mAlicuotaPredeterminada = mVenta->Renglones().IVARenglon().AlicuotaClase(0);
    // 3-4. The withholding's abbreviation and the tax label.
    if (mVenta->InfoFiscal()) mSiglasISLR = mVenta->InfoFiscal()->SiglasPredeterminadasISLR();
    if (auto* impuestos = dynamic_cast<ImpuestoLineasMotor*>(&mVenta->Renglones().IVARenglon()))
      lblImpuesto_->setText(impuestos->Motor().SiglasPredeterminadas() + QStringLiteral(":"));
  }
  ConectarComandos();
  PrepararCamposEntrada();
  Agregar(false);
  TerminarFicha();
}

frmPos01::~frmPos01() = default;

// Positions go through px, an integer division that drops the remainder: 1800 twips give 120
// pixels, 1000 give 66. Controls inside pbPanel_ and pbTotales_ are placed relative to their
// frame, so moving the frame in Agregar carries them along.
void frmPos01::CrearControles() {
  // Customer row.
  lblCodigo_ = Etiqueta(this, "lblCodigo", QStringLiteral("Cliente:"));
  cmbCodigo_ = Crear<QComboBox>(this, "cmbCodigo");
  cmbCodigo_->setEditable(true);
  txtNombreCliente_ = Crear<QLineEdit>(this, "txtNombreCliente");
  txtNombreCliente_->setReadOnly(true);
  bAbrirCliente_ = Crear<QToolButton>(this, "bAbrirCliente");
  lblVendedor_ = Etiqueta(this, "lblVendedor", QStringLiteral("Vendedor:"));
  cmbVendedor_ = Crear<QComboBox>(this, "cmbVendedor");
  lblDeposito_ = Etiqueta(this, "lblDeposito", QStringLiteral("Depósito:"));
  cmbDeposito_ = Crear<QComboBox>(this, "cmbDeposito");
  bFijarDeposito_ = Crear<QToolButton>(this, "bFijarDeposito");
  // The two labels share one object name; the array index is what tells them apart.
  lblNumeracion_[0] = Crear<QLabel>(this, "lblNumeracion");
  lblNumeracion_[1] = Crear<QLabel>(this, "lblNumeracion");
  lblTotal_ = Crear<QLabel>(this, "lblTotal");
  lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = lblTotal_->font();
  grande.setPointSize(24);
  grande.setBold(true);
  lblTotal_->setFont(grande);

  lblCodigo_->setGeometry(px(120), px(120), px(900), px(315));
  cmbCodigo_->setGeometry(px(1020), px(120), px(1800), px(315));
  bAbrirCliente_->setGeometry(px(2850), px(120), px(315), px(315));
  txtNombreCliente_->setGeometry(px(3195), px(120), px(3600), px(315));
  lblVendedor_->setGeometry(px(120), px(510), px(900), px(315));
  cmbVendedor_->setGeometry(px(1020), px(510), px(1800), px(315));
  lblDeposito_->setGeometry(px(2880), px(510), px(900), px(315));
  cmbDeposito_->setGeometry(px(3780), px(510), px(1800), px(315));
  bFijarDeposito_->setGeometry(px(5610), px(510), px(315), px(315));
  lblNumeracion_[0]->setGeometry(px(6900), px(120), px(2100), px(315));
  lblNumeracion_[1]->setGeometry(px(6900), px(450), px(2100), px(315));
  lblTotal_->setGeometry(px(6900), px(780), px(4380), px(600));
  lbl_ = {lblVendedor_, lblDeposito_};

  // Centre: the line list and the intro panel in its place.
  // The till's list repaints only the rows a scan adds.
  CrearLista(new ModeloLineasPos(this), QAbstractItemView::SingleSelection, new VistaLineasPos);
  rpVenta_->setItemDelegate(new DelegadoLineasPos(rpVenta_));
  // The model's columns come and go with the document's line collection:
  // their widths and visibility are set again each time.
  connect(modeloVenta_, &QAbstractItemModel::modelReset, this, [this] { AjustarColumnasLista(); });
  connect(modeloVenta_, &QAbstractItemModel::columnsInserted, this, [this] { AjustarColumnasLista(); });
  rpVenta_->setGeometry(px(120), px(1500), px(11160), px(3315));
  rpVenta_->setToolTip(ModeloLineasPos::TextoSinFilas());
  lbIntro_ = Crear<QLabel>(this, "lbIntro");
  lbIntro_->setTextFormat(Qt::RichText);
  lbIntro_->setText(introduccion());
  lbIntro_->setWordWrap(true);
  lbIntro_->setGeometry(px(120), px(600), px(11160), px(3600));

  // Entry panel: the first of two panels; the second stays hidden.
  pbPanel_[0] = Crear<QFrame>(this, "pbPanel");
  pbPanel_[1] = Crear<QFrame>(this, "pbPanel");
  pbPanel_[1]->hide();
  QFrame* p = pbPanel_[0];
  p->setGeometry(px(1500), px(5040), px(9780), px(1080));
  lblItem_ = Etiqueta(p, "lblItem", QStringLiteral("ARTÍCULO"));
  cmbItem_ = Crear<QComboBox>(p, "cmbItem");
  cmbItem_->setEditable(true);
  lblCantidad_ = Etiqueta(p, "lblCantidad", QStringLiteral("CANT"));
  txtCantidad_ = Crear<QLineEdit>(p, "txtCantidad");
  lblDescuento_ = Etiqueta(p, "lblDescuento", QStringLiteral("DESCUENTO"));
  txtDescuento_ = Crear<QLineEdit>(p, "txtDescuento");
  lblPU_ = Etiqueta(p, "lblPU", QStringLiteral("PRECIO UNIT."));
  txtPU_ = Crear<QLineEdit>(p, "txtPU");
  lblImporte_ = Etiqueta(p, "lblImporte", QStringLiteral("IMPORTE"));
  txtImporte_ = Crear<QLineEdit>(p, "txtImporte");
  txtDescripcion_ = Crear<QLabel>(p, "txtDescripcion");
  bAgregar_ = Boton(p, "bAgregar", QStringLiteral("A&gregar"));
  bAgregar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("120"));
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
  pbTotales_ = Crear<QFrame>(this, "pbTotales");
  QFrame* t = pbTotales_;
  Picture1_ = Crear<QFrame>(t, "Picture1");
  lblSubTotal_ = Etiqueta(t, "lblSubTotal", QStringLiteral("Sub-Total:"));
  txtSubTotal_ = casillaTotal(t, "txtSubTotal");
  lblDescuentoTotal_ = Etiqueta(t, "lblDescuentoTotal", QStringLiteral("Descuento:"));
  txtDescuentoTotal_ = casillaTotal(t, "txtDescuentoTotal");
  lblNeto_ = Etiqueta(t, "lblNeto", QStringLiteral("Neto:"));
  txtNeto_ = casillaTotal(t, "txtNeto");
  lblImpuesto_ = Etiqueta(t, "lblImpuesto", QStringLiteral("Impuesto:"));
  txtImpuesto_ = casillaTotal(t, "txtImpuesto");
  lblTotalPagar_ = Etiqueta(t, "lblTotalPagar", QStringLiteral("Total a Pagar:"));
  txtTotalPagar_ = casillaTotal(t, "txtTotalPagar");
  txtRetenciones_ = casillaTotal(t, "txtRetenciones");
  bRetenciones_ = Boton(t, "bRetenciones", QStringLiteral("Retenc&ión"));
  lblRenglones_ = Crear<QLabel>(t, "lblRenglones");
  lblPiezas_ = Crear<QLabel>(t, "lblPiezas");
  chkAnulado_ = Crear<QCheckBox>(t, "chkAnulado");
  chkAnulado_->setText(QStringLiteral("Anulado"));
  chkAnulado_->setEnabled(false);
  const std::array<std::pair<QLabel*, QLineEdit*>, 5> filas{{{lblSubTotal_, txtSubTotal_},
                                                             {lblDescuentoTotal_, txtDescuentoTotal_},
                                                             {lblNeto_, txtNeto_},
                                                             {lblImpuesto_, txtImpuesto_},
                                                             {lblTotalPagar_, txtTotalPagar_}}};
  // Column i starts at i * 124 pixels and is 120 wide, which leaves a gap of 4. The fifth pair,
  // the total to pay, runs from 496 to 616.
  for (size_t i = 0; i < filas.size(); ++i) {
    const int x = static_cast<int>(i) * px(1860);
    filas[i].first->setGeometry(x, 0, px(1800), px(240));
    filas[i].second->setGeometry(x, px(255), px(1800), px(345));
  }
  bRetenciones_->setGeometry(0, px(660), px(1800), px(345));
  txtRetenciones_->setGeometry(px(1860), px(660), px(1800), px(345));
  lblRenglones_->setGeometry(px(3720), px(660), px(1800), px(345));
  lblPiezas_->setGeometry(px(5580), px(660), px(1800), px(345));
  chkAnulado_->setGeometry(px(7440), px(660), px(1800), px(345));
  Picture1_->setGeometry(px(9300), 0, px(1800), px(1000));
  // The top is the list's top plus its height plus a gap: 4935 twips, or 329 pixels. Agregar works
  // it out again whenever the list changes height, so the two must keep the same gap.
  pbTotales_->setGeometry(px(120), px(1500 + 3315 + 120), px(11160), px(1080));

  // Command buttons.
  bSeriales_ = Boton(this, "bSeriales", QStringLiteral("&Seriales"));
  bAnular_ = Boton(this, "bAnular", QStringLiteral("A&nular"));
  bDescuento_ = Boton(this, "bDescuento", QStringLiteral("&Descuento"));
  bAbrir_ = Boton(this, "bAbrir", QStringLiteral("&Revisar"));
  bEmitir_ = Boton(this, "bEmitir", QStringLiteral("&Emitir"));
  bValidar_ = Boton(this, "bValidar", QStringLiteral("&Validar"));
  bArticulo_ = Boton(this, "bArticulo", QStringLiteral("Ar&tículo..."));
  bElim_ = Boton(this, "bElim", QStringLiteral("&Quitar"));
  bCancelar_ = Boton(this, "bCancelar", QStringLiteral("&Cerrar"));
  // The array's order is the order on screen from left to right, not that of creation. Button i
  // starts at 8 + i * 82 pixels and is 80 wide, so the ninth ends at 744, inside the 760 of the
  // window's 11400 twips.
  const std::array<QPushButton*, 9> comandos{bSeriales_, bAnular_, bDescuento_, bArticulo_, bElim_,
                                             bEmitir_,   bValidar_, bAbrir_,    bCancelar_};
  for (size_t i = 0; i < comandos.size(); ++i)
    comandos[i]->setGeometry(px(120) + static_cast<int>(i) * px(1240), px(7620), px(1200), px(450));
}

// Only creates the entries. ConectarComandos gives them their actions, and the handlers that show
// the menus set which entries are enabled just before. The indices of mnuRevisarEntradas_ matter:
// the kind of search is derived from them.
void frmPos01::CrearMenus() {
  mnuEditarLista_ = new QMenu(this);
  mnuEditarLista_->setObjectName(QStringLiteral("mnuEditarLista"));
  mnuModificarRenglon_ = mnuEditarLista_->addAction(QStringLiteral("&Modificar Renglón"));
  mnuQuitarRenglon_ = mnuEditarLista_->addAction(QStringLiteral("Quitar Renglón"));
  mnuArticuloLista_ = mnuEditarLista_->addAction(QStringLiteral("Ar&tículo..."));
  mnuEditarLista_->addSeparator();
  mnuMasInformacion_ = mnuEditarLista_->addAction(QStringLiteral("Más Información"));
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
  mnuRevisarEntradas_[2] = mnuRevisar_->addAction(ConsultaVentasGuardadasPos::TituloPorFactura());
  mnuRevisarEntradas_[3] = mnuRevisar_->addAction(QStringLiteral("Por Número de &Nota de Crédito"));
}


void frmPos01::ConectarComandos() {
  // A click on bCancelar closes at once unless a basket would be lost;
  // Escape goes through Cerrar too.
  ConectarComandosVenta();
  connect(bFijarDeposito_, &QToolButton::clicked, this, [this] { bFijarDeposito_Click(); });
  connect(mnuModificarRenglon_, &QAction::triggered, this, [this] { ModificarRenglon(); });
  connect(mnuQuitarRenglon_, &QAction::triggered, this, [this] { bElim_Click(); });
  connect(mnuArticuloLista_, &QAction::triggered, this, [this] { bArticulo_Click(); });
  connect(mnuMasInformacion_, &QAction::triggered, this, [this] { MasInformacion(); });
  // The action itself is captured, so one method serves the four entries and tells them apart by
  // pointer.
  for (QAction* a : {mnuDescuentoGlobal_, mnuDescuentoRenglones_, mnuRedondearTotal_, mnuQuitarDescuentos_})
    connect(a, &QAction::triggered, this, [this, a] { EjecutarDescuento(a); });
  for (size_t i = 0; i < mnuRevisarEntradas_.size(); ++i) {
    // Menu positions 0, 1, 3 and 4 (the separator is position 2).
    const qint32 tipo = i < 2 ? qint32(i) : qint32(i) + 1;
    // tipo is captured by value and fixed for the entry. Entry 2 passes 3, the same kind of search
    // F6 starts directly.
    connect(mnuRevisarEntradas_[i], &QAction::triggered, this, [this, tipo] { RevisarVentas(tipo); });
  }
}

// ---- the record card

void frmPos01::Agregar(bool valor) {
  FichaRegistro::Agregar(valor);
  if (valor) {
    // With the sale open the list shrinks from 221 to 145 pixels. That lets the totals move up and
    // frees the strip below them for the entry panel.
    rpVenta_->resize(rpVenta_->width(), px(2175));
    pbPanel_[1]->hide();
    pbPanel_[0]->move(px(1500), px(5040));
    pbPanel_[0]->show();
  } else {
    rpVenta_->resize(rpVenta_->width(), px(3315));
    pbPanel_[0]->hide();
    pbPanel_[1]->hide();
  }
  // Follows the list's lower edge. Open, 100 + 145 + 8 puts the totals at 253; they are 72 high
  // and end at 325, just above the entry panel at 336. Closed, 100 + 221 + 8 puts them at 329. The
  // list must therefore be resized first.
  pbTotales_->move(pbTotales_->x(), rpVenta_->y() + rpVenta_->height() + px(120));
}

void frmPos01::ValoresAgruparOrdenar() {
  // A shop that never chose keeps one line per item: the same code scanned
  // again adds to its line. Only an explicit 0 lists every scan apart.
  mAgruparRenglon = entorno_->NumeroOpcion(kOpcionAgruparRenglones).value_or(1) == 1;
}

// The first call creates the document, and so does the first one after Descargar has dropped it;
// later calls empty the same object. The window type and the numbering options are set at
// creation, while the settings of the lines are repeated on both paths.
void frmPos01::PrepararDocumentoVenta() {
  if (!mVenta) {
    mVenta = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, db_);
    mVenta->TipoVentanaVenta(kTipoVentana);
    mVenta->SumarImpuestoAImporte = false;
    // Without a fiscal printer the sale takes its number from the system
    // series when it is realised.
    mVenta->NumerarDocumentoSistema = true;
  } else {
    mVenta->Limpiar();
  }
  // Every clearing gives the document new lines: they get the window's
  // settings again.
  mVenta->Renglones().SetPermisoEditarSeriales(entorno_->Permiso(kPermisoEditarSeriales, false, false));
  mVenta->Renglones().SetSumarImpuestoAImporte(false);
}

// The codes are read before the box is cleared, so a failed read returns false and leaves the
// earlier list standing. Opening a sale passes true, which narrows the list to staff who may sell.
bool frmPos01::LlenarVendedores(bool ventaAbierta) {
  clsDB* db = BaseDatos();
  if (!db) return false;
  QStringList codigos;
  qint32 seleccion = -1;
  if (!ConsultasPos01(*db).Vendedores(entorno_->VendedorAsignado(), ventaAbierta, codigos, seleccion)) return false;
  cmbVendedor_->clear();
  cmbVendedor_->addItems(codigos);
  cmbVendedor_->setCurrentIndex(codigos.isEmpty() ? -1 : 0);
  DelegadoCodigoNombre::Nombrar(cmbVendedor_, NombresCodigos(*db).Vendedores());
  return true;
}

bool frmPos01::LlenarDepositos() {
  clsDB* db = BaseDatos();
  if (!db) return false;
  QStringList codigos;
  QString seleccion;
  if (!ConsultasPos01(*db).Depositos(entorno_->Usuario(), entorno_->InventarioActual(), codigos, seleccion))
    return false;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(codigos);
  const int i = cmbDeposito_->findText(seleccion);
  // The proposed warehouse is selected when it is among those offered, otherwise the first one; an
  // empty list selects nothing.
  cmbDeposito_->setCurrentIndex(i >= 0 ? i : (codigos.isEmpty() ? -1 : 0));
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, NombresCodigos(*db).Depositos(entorno_->InventarioActual()));
  return true;
}

// Stops at the first list that cannot be read, so the customer code is set only when both are
// filled. The code ends up selected, and typing replaces it.
bool frmPos01::LlenarCodigo() {
  if (!LlenarVendedores(false)) return false;
  if (!LlenarDepositos()) return false;
  CodigoDelCliente(mCodigoPredeterminado.isEmpty() ? QStringLiteral("DEF") : mCodigoPredeterminado);
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->selectAll();
  return true;
}

// Swaps the intro panel and the sale's fields, which are never asked to show together.
// CampoMostrar records the state that Cerrar, RevisarVentas and AbandonarVentaEnCursoOK read
// later. cmbCodigo_, bAbrir_ and bCancelar_ are not in the list because they are needed from the
// intro panel too. Hiding also puts the customer back to DEF.
void frmPos01::local_MostrarCampos(bool Mostrar) {
  for (QLabel* l : lbl_) l->setVisible(Mostrar);
  lbIntro_->setVisible(!Mostrar);
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtNombreCliente_, txtDescripcion_, cmbItem_, rpVenta_, txtSubTotal_, txtDescuentoTotal_, txtNeto_,
           txtImpuesto_, txtTotalPagar_, txtRetenciones_, cmbVendedor_, cmbDeposito_, bFijarDeposito_, bArticulo_,
           bValidar_, bEmitir_, lblNumeracion_[0], lblNumeracion_[1], bDescuento_, bRetenciones_, chkAnulado_,
           bAnular_, bSeriales_, bElim_})
    w->setVisible(Mostrar);
  CampoMostrar(Mostrar);
  if (!Mostrar) {
    CodigoDelCliente(QStringLiteral("DEF"));
    if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->selectAll();
  }
}

// Opens a new sale for the customer a.id. The previous document, its payments and the list are
// emptied before the checks, so a false return leaves an empty sale behind, not the earlier one.
// AvisarError decides whether the user is told the reason.
bool frmPos01::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // 1. The document, payments and list start empty.
  PrepararDocumentoVenta();
  mPagos.LimpiarTodo();
  CodigoDelCliente(a.id);
  RepintarLista(0, false);
  a.ErrorAlAbrir = false;
  clsDB* db = BaseDatos();
  // 3. Only staff who may sell.
  if (!LlenarVendedores(true)) {
    if (a.AvisarError) ServicioMensajes::MsgBox(cadena(10031), vb::Exclamation, windowTitle());
    return false;
  }
  // 2 and 4. The customer.
  bool existe = false;
  // The null test comes first, so the query is not built on a null database. A query that fails
  // sets ErrorAlAbrir when errors are to be told; a customer that does not exist shows the same
  // text but leaves the flag false.
  if (!db || !ConsultasPos01(*db).ClienteExiste(a.id, existe)) {
    if (a.AvisarError) {
      a.ErrorAlAbrir = true;
      ServicioMensajes::MsgBox(cadena(10002), vb::Exclamation, windowTitle());
    }
    return false;
  }
  if (!existe) {
    if (a.AvisarError) ServicioMensajes::MsgBox(cadena(10002), vb::Exclamation, windowTitle());
    return false;
  }
  // 5. The sale opens for entry.
  Picture1_->hide();
  // findText gives -1 when the preset warehouse is not offered to this user; the choice made by
  // LlenarDepositos, or by the user, then stands. The salesperson below is treated the same way
  // with DEF.
  const int deposito = cmbDeposito_->findText(mDepositoPredeterminado);
  if (deposito >= 0) cmbDeposito_->setCurrentIndex(deposito);
  const int vendedor = cmbVendedor_->findText(QStringLiteral("DEF"));
  if (vendedor >= 0) cmbVendedor_->setCurrentIndex(vendedor);
  // Must be lowered here. Left true from an earlier clearing, it would make Cerrar unload this new
  // sale as if the window were still empty, without asking.
  ventaLimpiada_ = false;
  // Comes before RepintarLineaVenta, which reads Agregar() to decide which boxes and buttons are
  // enabled.
  Agregar(true);
  RepintarLineaVenta(mLineaVacia, false, true);
  RepintarTotal();
  // Runs only when the lines' tax is engine-based. db cannot be null at this point, because the
  // customer check above has already returned in that case.
  if (auto* impuestos = dynamic_cast<ImpuestoLineasMotor*>(&mVenta->Renglones().IVARenglon()))
    AlmacenImpuestos::RefrescarRetencion(*db, impuestos->Motor(), 0, a.id);
  RepintarNumeracion();
  local_MostrarCampos(true);
  // The sale has been opened for this code, so the box is locked until AbandonarYLimpiar frees it.
  // The customer card stays enabled and is the way to another code meanwhile.
  cmbCodigo_->setEnabled(false);
  bAbrirCliente_->setEnabled(true);
  bAgregar_->setText(cadena(120));
  CargarApartadoCliente();
  return true;
}

void frmPos01::local_FocoPrimerCampo() {
  // With one salesperson or none there is nothing to choose, so the box's Enter handler is run
  // directly instead of giving it the focus.
  if (cmbVendedor_->count() > 1) Foco(cmbVendedor_);
  else cmbVendedor_Enter();
  RefrescarDatosCliente();
}

// Answers false whatever it is given and writes nothing: a sale is completed through ValidarVenta,
// not through the card's own save.
bool frmPos01::Local_GuardarRegistro(bool) { return false; }

// ---- what the sale document calls

void frmPos01::ActualizarVisor() { MostrarTotalVisor(); }

void frmPos01::PrepararDatosVenta(bool) { PrepararEncabezado(); }

bool frmPos01::AbrirRegistro(qint32 TipoBusqueda, qint32 idVenta) { return AbrirVentaGuardada(TipoBusqueda, idVenta); }

bool frmPos01::EmitirFacturaDeVenta(bool) { return EmitirVentaAbierta(); }

// Paints the entry row and sets the commands from the document, Agregar() and the two flags.
// Limpiar empties the boxes; Habilitar makes them usable, but only while a sale is open. Anything
// that changes the document or Agregar() should come before this call, or the buttons show the
// earlier state.
void frmPos01::RepintarLineaVenta(const LineaVenta& linea, bool Habilitar, bool Limpiar) {
  const bool agregar = Agregar();
  // A scanned line added at once keeps the row closed: its boxes would be
  // shown, filled and hidden again without ever being painted.
  if (mEscaneoDirecto && Habilitar && !Limpiar && agregar) {
    // Remembers that the row still has to be opened. bAgregar_Click calls AbrirFilaEntrada before
    // it sends the focus to the price or discount box.
    mFilaPorAbrir = true;
    EntradaLineaRepintada(linea, Habilitar, Limpiar);
    return;
  }
  mFilaPorAbrir = false;
  const bool editable = Habilitar && agregar;
  // A scanned line passes here several times in one Enter: a box whose text
  // stands is left alone, so it is not laid out again.
  const auto poner = [](auto* t, const QString& texto) {
    if (t->text() != texto) t->setText(texto);
  };
  // A line's values are shown only while a sale is open. The amount is the net total less the net
  // discount: 100 with a discount of 10 reads 90.00.
  if (!Limpiar && agregar) {
    poner(txtCantidad_, linea.Cant.toString());
    poner(txtPU_, FormatoValores::formatear(linea.PrecioUnitario, kMascaraMonto));
    poner(txtImporte_, FormatoValores::formatear(linea.PrecioTotalNeto - linea.DescuentoTotalNeto, kMascaraMonto));
    poner(txtDescuento_, FormatoValores::formatear(linea.DescuentoUnitario, kMascaraMonto));
    poner(txtDescripcion_, linea.Descripcion + QStringLiteral(" ") + linea.DescripcionPatron);
  } else {
    for (QLineEdit* t : {txtCantidad_, txtPU_, txtImporte_, txtDescuento_}) poner(t, QString());
    poner(txtDescripcion_, QString());
  }
  const bool hayLineas = mVenta && mVenta->Renglones().Renglones() > 0;
  // A stored sale keeps its salesperson and warehouse.
  cmbVendedor_->setEnabled(agregar);
  cmbDeposito_->setEnabled(agregar);
  bFijarDeposito_->setEnabled(agregar);
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad_, txtDescripcion_, txtDescuento_, txtPU_, txtImporte_})
    w->setEnabled(editable);
  // A line with UtilizaBalanzaVenta set keeps its quantity read-only even in an open row, so it
  // cannot be typed over.
  txtCantidad_->setReadOnly(!editable || linea.UtilizaBalanzaVenta);
  txtDescuento_->setReadOnly(!editable);
  txtPU_->setReadOnly(!Habilitar && agregar);
  // ClickFocus takes the quantity and price boxes out of the Tab order while the row is not
  // editable; StrongFocus puts them back.
  txtCantidad_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
  txtPU_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
  bAgregar_->setEnabled(editable);
  bValidar_->setEnabled(hayLineas && agregar);
  // Withholding needs a sale open for entry or a stored one loaded. Past that, the document itself
  // has the last word.
  bRetenciones_->setEnabled(mVenta && (agregar || mVenta->CargadoDB()) && mVenta->BotonRetencionesEnabled());
  bSeriales_->setEnabled(hayLineas);
  bElim_->setEnabled(agregar);
  bDescuento_->setEnabled(agregar && mVenta && mVenta->PermitirAplicarDescuento());
  // Only a stored sale on screen is annulled or issued: a cleared window
  // has none, whatever customer its box still shows.
  bAnular_->setEnabled(!agregar && mVenta && mVenta->BotonAnularEnabled());
  // Reads the state just given to bAnular_, so it must stay below that line. isEnabled also
  // answers false while the window itself is disabled.
  bEmitir_->setEnabled(bAnular_->isEnabled());
  cmbItem_->setEnabled(agregar);
  lblItem_->setEnabled(agregar);
  // The row shows and hides as one with its captions and button. cmbItem_ and lblItem_ are left
  // out, because the next code is entered while the row is closed.
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad_, txtDescripcion_, txtPU_, txtDescuento_, txtImporte_,
                                                    lblCantidad_, lblDescuento_, lblPU_, lblImporte_, bAgregar_})
    w->setVisible(editable);
  EntradaLineaRepintada(linea, Habilitar, Limpiar);
}

void frmPos01::AbrirFichaCliente(bool IgnorarSiTieneDocumentoVenta) {
  bool bloqueada = false;
  ArgumentosAbrirFicha a = ArgumentosFichaCliente(IgnorarSiTieneDocumentoVenta, bloqueada);
  // The card opens in its light form for a customer that may change; "DEF"
  // opens it on no customer.
  a.ModoLite = bloqueada ? 0 : 2;
  if (!bloqueada && a.Clave == QStringLiteral("DEF")) a.Clave.clear();
  const ResultadoAbrirFicha r = AbrirFicha(a);
  // A card that was not opened, or that returns no key, leaves the code in the box as it was; the
  // code is then applied again in either case.
  if (r.Abierta && !r.Clave.isEmpty()) cmbCodigo_->setEditText(r.Clave);
  CodigoDelCliente(cmbCodigo_->currentText());
  if (Agregar()) {
    RefrescarDatosCliente();
    // Skipped once the sale has lines, so a change of customer does not load anything over a
    // basket already started.
    if (mVenta && mVenta->Renglones().Renglones() == 0) CargarApartadoCliente();
  }
}

// ---- commands

void frmPos01::bAgregar_Click() {
  // Serves the button and Enter alike: the focus tells which box the command came from. The boxes
  // are tested before sender(), so a focused box wins over the button. For the article both the
  // combo box and its line edit are accepted. With the focus elsewhere the field stays Otro, and
  // nothing is added.
  ReglasPos01::Campo campo = ReglasPos01::Campo::Otro;
  QWidget* f = focusWidget();
  if (f == txtCantidad_) campo = ReglasPos01::Campo::Cantidad;
  else if (f == txtPU_) campo = ReglasPos01::Campo::Precio;
  else if (f == cmbItem_ || (cmbItem_->lineEdit() && f == cmbItem_->lineEdit())) campo = ReglasPos01::Campo::Articulo;
  else if (f == txtDescuento_) campo = ReglasPos01::Campo::Descuento;
  else if (f == bAgregar_ || sender() == bAgregar_) campo = ReglasPos01::Campo::BotonAgregar;
  if (!mVenta) return;
  // The two focus steps return without adding; the next Enter comes back here from the new box.
  // With both rights the path is quantity, price, discount, add; with neither, Enter in the
  // quantity box adds at once.
  switch (ReglasPos01::Agregar(campo, mVenta->PermitirCambiarPrecio(), mVenta->PDesP(),
                               mLineaActual.DescripcionModificable)) {
    case ReglasPos01::PasoAgregar::FocoPrecio:
      // After a direct scan the row may still be closed, and a hidden box cannot take the
      // keyboard, so the row is opened before the focus moves.
      AbrirFilaEntrada();
      Foco(txtPU_);
      return;
    case ReglasPos01::PasoAgregar::FocoDescuento:
      AbrirFilaEntrada();
      Foco(txtDescuento_);
      return;
    case ReglasPos01::PasoAgregar::Nada: return;
    case ReglasPos01::PasoAgregar::DescripcionYAgregar: PedirDescripcion(); break;
    case ReglasPos01::PasoAgregar::Agregar: break;
  }
  // A refused box stops the add: the line keeps its entry and the box the
  // focus.
  if (!ValidarCamposEntrada()) return;
  // When the price or discount is not authorised nothing is added and the article text stays in
  // its box. The lines after this block run in both cases: the row is emptied and the focus
  // returns to the article.
  if (AutorizarPrecioDescuento()) {
    AgregarLineaActual();
    RepintarTotal();
    cmbItem_->setEditText(QString());
    // A serial still to be entered is offered as the next code; an empty answer leaves the box
    // clear for the next article.
    const QString serial = mVenta->Renglones().SiguienteSerial();
    if (!serial.isEmpty()) cmbItem_->setEditText(serial);
  }
  cmbItem_->setEnabled(true);
  Foco(cmbItem_);
  RepintarLineaVenta(mLineaActual, false, true);
}

// Hands the sale to the document, together with this window so that it can call back. The button
// and F9 pass (true, false), F11 passes (false, true) and the close dialog's choice passes (false,
// false).
void frmPos01::ValidarVenta(bool Preguntar, bool SoloPagoEfectivo) {
  if (!mVenta) return;
  bool agregar = Agregar();
  bool contado = true, definirCobroAdelantado = false, preguntarContadoOCredito = false;
  mVenta->ValidarNuevaVenta(mPagos, *this, agregar, Preguntar, contado, SoloPagoEfectivo, definirCobroAdelantado,
                            preguntarContadoOCredito, false);
  // ValidarNuevaVenta may change its agregar argument. Only a real change is passed on, so the
  // panels are not laid out again when the sale stays as it was.
  if (agregar != Agregar()) Agregar(agregar);
}

void frmPos01::bValidar_Click() { ValidarVenta(true, false); }

void frmPos01::bEmitir_Click() {
  Foco(cmbVendedor_);
  EmitirVentaAbierta();
  RepintarNumeracion();
}

void frmPos01::bAnular_Click() {
  if (!mVenta) return;
  bool devolucion = false, parcial = false, eliminada = false;
  // The outcome comes back in the flags. Not annulled with devolucion set goes on to a return,
  // whole or partial. eliminada means there is no sale left to show, so the window unloads.
  // Otherwise, a plain refusal included, the sale is loaded again to show its present state.
  const bool anulada = mVenta->Anular(devolucion, parcial, *this, eliminada, false);
  if (!anulada && devolucion) {
    PrepararDevolucion(parcial);
  } else if (eliminada) {
    Descargar();
  } else {
    RecargarVentaActual();
  }
}

void frmPos01::RecargarVentaActual() {
  // When reopening fails the window is hidden after the message. Unlike Descargar, this leaves
  // mVenta and cargado_ as they are.
  if (mVenta && mVenta->ReAbrirOK()) {
    MostrarVentaAbierta();
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo cargar el registro de venta actual, se cerrará esta ventana"),
                           vb::Exclamation, entorno_->NombreProducto());
  // On hold, the customer display as it was.
  hide();
}

void frmPos01::bSeriales_Click() {
  Foco(cmbVendedor_);
  Foco(cmbItem_);
  if (!mVenta) return;
  QString motivo;
  // A false answer with an empty motivo is passed over in silence; the user is told only when
  // there is a reason to show.
  if (!mVenta->Renglones().MostrarSeriales(motivo) && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
}

// Without a document the rights are all false, so the discount button does nothing and F5, F7 and
// F8 do not act.
ReglasPos01::Descuentos frmPos01::DescuentosPermitidos() const {
  ReglasPos01::Descuentos d;
  if (!mVenta) return d;
  d.Global = mVenta->PDesG();
  d.Renglones = mVenta->PDesP();
  d.Redondeo = mVenta->PDesR();
  return d;
}

void frmPos01::bDescuento_Click() {
  const ReglasPos01::Descuentos d = DescuentosPermitidos();
  const ReglasPos01::AccionBotonDescuento a = ReglasPos01::BotonDescuento(d);
  if (a.Menu) {
    mnuDescuentoGlobal_->setEnabled(d.Global);
    mnuDescuentoRenglones_->setEnabled(d.Renglones);
    mnuRedondearTotal_->setEnabled(d.Redondeo);
    // Needs no test of its own: the menu is shown only with at least two discount rights, and
    // removing asks for just one.
    mnuQuitarDescuentos_->setEnabled(true);
    MostrarMenuBajo(mnuDescuento_, bDescuento_);
  } else if (a.Directa >= 0) {
    // Directa uses the numbers of EntradaDescuento, so it is passed on unchanged: with rounding as
    // the single right it is 2, kRedondear.
    AccionDescuento(a.Directa);
  }
}

void frmPos01::EjecutarDescuento(QAction* entrada) {
  if (entrada == mnuDescuentoGlobal_) AccionDescuento(ReglasPos01::kGlobal);
  else if (entrada == mnuDescuentoRenglones_) AccionDescuento(ReglasPos01::kRenglones);
  else if (entrada == mnuRedondearTotal_) AccionDescuento(ReglasPos01::kRedondear);
  else if (entrada == mnuQuitarDescuentos_) AccionDescuento(ReglasPos01::kQuitar);
}

// When MostrarMenu is set it receives the menu and exec is not called; exec would hold the caller
// until the menu closes. Otherwise the menu opens at the button's lower left corner.
void frmPos01::MostrarMenuBajo(QMenu* menu, QWidget* boton) {
  if (MostrarMenu) {
    MostrarMenu(menu);
    return;
  }
  menu->exec(boton->mapToGlobal(QPoint(0, boton->height())));
}

void frmPos01::bAbrir_Click() {
  // Set anew at each opening, because the right is asked of the document. The other three entries
  // are not restricted here.
  mnuRevisarEntradas_[0]->setEnabled(mVenta && mVenta->PermisoRevisarTodo());
  MostrarMenuBajo(mnuRevisar_, bAbrir_);
}

bool frmPos01::AbandonarVentaEnCursoOK() {
  // A sale being entered is not saved anywhere: the user says whether it
  // may go.
  if (!CampoMostrar() || !Agregar() || !mVenta || mVenta->Renglones().RenglonesNoQuitados() == 0) return true;
  // The second button, No, is the default, so an Enter pressed out of habit keeps the sale.
  // Anything but Yes stops the caller.
  return ServicioMensajes::MsgBox(cadena(kCadenaAbandonarVenta), vb::YesNo | vb::Question | vb::DefaultButton2,
                                  windowTitle()) == vb::Yes;
}

void frmPos01::RevisarVentas(qint32 TipoBusqueda) {
  if (!AbandonarVentaEnCursoOK()) return;
  // The fields are hidden once the user has agreed and before the search starts, unlike F6, which
  // leaves them shown. A search that opens nothing just beeps.
  if (CampoMostrar()) local_MostrarCampos(false);
  if (!AbrirVentaGuardada(TipoBusqueda, -1)) Pitar();
}

void frmPos01::bArticulo_Click() {
  Foco(Agregar() ? static_cast<QWidget*>(cmbItem_) : bEmitir_);
  const qint32 fila = FilaSeleccionada();
  // A selected line wins over the code typed in the article box, so the card opens on what is
  // marked in the list.
  const QString codigo = fila >= 0 ? modeloVenta_->CodigoFila(fila) : cmbItem_->currentText();
  ArgumentosAbrirFicha a;
  a.Ficha = 25;
  a.Clave = codigo;
  a.RegistroUnico = false;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = false;
  a.DevolverClave = true;
  a.TransparenciaFondo = true;
  a.FPadre = this;
  const ResultadoAbrirFicha r = AbrirFicha(a);
  // The code chosen on the card is only placed in the article box and selected; adding it is still
  // up to the user. With a stored sale on screen the returned code is ignored.
  if (Agregar() && r.Abierta) {
    cmbItem_->setEditText(r.Clave);
    if (cmbItem_->lineEdit()) cmbItem_->lineEdit()->selectAll();
  }
}

void frmPos01::LimpiarArticulo() {
  if (!Agregar()) return;
  cmbItem_->setEditText(QString());
  cmbItem_->setEnabled(true);
  Foco(cmbItem_);
}

void frmPos01::bElim_Click() {
  if (!Agregar()) {
    Pitar();
    return;
  }
  if (FilaSeleccionada() < 0) {
    ServicioMensajes::MsgBox(cadena(10016), vb::Exclamation, windowTitle());
    Foco(cmbItem_);
    return;
  }
  LimpiarArticulo();
  const qint32 indice = IndiceLineaSeleccionada(false);
  // An index of 0 or less stands for no line of the document, and there is nothing to remove.
  if (indice <= 0 || !mVenta) return;
  if (mVenta->Renglones().EliminarItem(indice)) {
    RepintarLista(0, true);
    // With the last line gone the global discount goes back to zero, or it would carry over to the
    // lines entered next. The customer's load is then run as it was when the sale opened empty.
    if (mVenta->Renglones().RenglonesNoQuitados() == 0) {
      mVenta->DescuentoGlobal(Monto());
      CargarApartadoCliente();
    }
  }
  RepintarTotal();
  cmbItem_->setEnabled(true);
  Foco(cmbItem_);
  MostrarTotalVisor();
}

void frmPos01::bRetenciones_Click() {
  if (mVenta && mVenta->AplicarRetencionISLR()) RepintarTotal();
}

void frmPos01::bAbrirCliente_Click() { AbrirFichaCliente(false); }

void frmPos01::bFijarDeposito_Click() {
  if (ServicioMensajes::MsgBox(cadena(35601), vb::YesNo | vb::Question, cadena(20003)) != vb::Yes) return;
  entorno_->GuardarOpcion(kOpcionDepositoPredeterminado, cmbDeposito_->currentText());
}

void frmPos01::bCancelar_Click() { Cerrar(true); }

// Gathers the state, lets ReglasPos01 decide and carries out the choice. Escape passes false but
// counts as the button when bCancelar_ has the focus. The difference shows with a stored sale on
// screen: the button unloads the window, while Escape takes choice 2 and abandons and clears it.
void frmPos01::Cerrar(bool PorBoton) {
  ReglasPos01::EstadoCierre e;
  e.FocoEnCancelar = PorBoton || focusWidget() == bCancelar_;
  e.CamposMostrados = CampoMostrar();
  e.VentaLimpiada = ventaLimpiada_;
  e.Agregar = Agregar();
  e.ArticuloVacio = cmbItem_->currentText().isEmpty();
  e.HayRenglones = mVenta && mVenta->Renglones().RenglonesNoQuitados() > 0;
  qint32 eleccion = 0;
  switch (ReglasPos01::Cerrar(e, eleccion)) {
    case ReglasPos01::Cierre::Descargar: Descargar(); return;
    case ReglasPos01::Cierre::LimpiarArticulo: LimpiarArticulo(); return;
    case ReglasPos01::Cierre::Elegir: break;
    case ReglasPos01::Cierre::Dialogo: {
      const qint32 guardada = entorno_->NumeroOpcion(kOpcionModoCierre).value_or(0);
      const ProcedimientosCobro::Accion a = PreguntarCierre(guardada);
      if (a.Cancelado) return;
      if (a.Predeterminar) entorno_->GuardarOpcion(kOpcionModoCierre, QString::number(a.Opcion));
      // The dialog counts its options from 0 and the choices below count from 1, which leaves 0
      // for no choice. Option 1 becomes choice 2. The option is stored unshifted, because it is
      // handed back to the dialog as the preset next time.
      eleccion = a.Opcion + 1;
      break;
    }
  }
  switch (eleccion) {
    case kValidar:
      if (Agregar()) ValidarVenta(false, false);
      else Pitar();
      break;
    case kAbandonarYLimpiar:
      // A window whose RegistroUnico() is true is put on hold here instead of being emptied.
      if (RegistroUnico()) PonerEnEspera();
      else AbandonarYLimpiar();
      break;
    case kEnEspera: PonerEnEspera(); break;
    case kCerrar: Descargar(); break;
    default: break;
  }
}

// Empties the sale but keeps the window open, with the customer box free for the next code. The
// document is cleared first, because the list, totals and numbers are repainted from it.
void frmPos01::AbandonarYLimpiar() {
  mCodigoPlanilla = 0;
  // The whole document goes (its discount and documents with its lines):
  // the totals and numbers shown are those of an empty sale again.
  if (mVenta) PrepararDocumentoVenta();
  mPagos.LimpiarTodo();
  RepintarLista(0, true);
  RepintarTotal();
  RepintarNumeracion();
  chkAnulado_->setChecked(false);
  // The commands follow: nothing is left to annul, issue or discount.
  RepintarLineaVenta(mLineaVacia, false, true);
  cmbCodigo_->setEnabled(true);
  bAbrirCliente_->setEnabled(true);
  // Makes the next Cerrar unload at once instead of asking about a sale that is gone.
  // Local_LlenarForm lowers it when a new sale opens.
  ventaLimpiada_ = true;
  Foco(cmbCodigo_);
}

void frmPos01::Descargar() {
  // A second call does nothing, so the display is not reset and the placement not stored twice for
  // one loading.
  if (!cargado_) return;
  VisorEnReposo();
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  mVenta.reset();
  mPagos.LimpiarTodo();
  // The lines went with the document just above, so the list is given none to paint. The window is
  // only hidden, not destroyed, and the next sale makes a new document.
  modeloVenta_->Repintar(nullptr);
  cargado_ = false;
  hide();
}

bool frmPos01::VentaEnEspera() const {
  // A stored sale on screen does not count, since Agregar() is false for it; nor does a basket
  // whose lines have all been removed.
  return cargado_ && mVenta && Agregar() && mVenta->Renglones().RenglonesNoQuitados() > 0;
}

bool frmPos01::VentanaSinVenta() const {
  // Not the opposite of VentaEnEspera: a stored sale loaded from the database makes both answer
  // false.
  return !mVenta || (!mVenta->CargadoDB() && mVenta->Renglones().RenglonesNoQuitados() == 0);
}

void frmPos01::VisorEnReposo() { entorno_->VisorEnReposo(); }

void frmPos01::Pitar() {
  // The beep leaves no trace of its own; the counter records that it was asked for.
  ++pitidos_;
  QApplication::beep();
}

// ---- keys

bool frmPos01::EsTeclaFuncion(int tecla) {
  // Must hold the same keys as ReglasPos01::TeclaActua and the switch in TeclaFuncion. A key left
  // out here goes on to the controls; one listed only here is swallowed without effect.
  switch (tecla) {
    case Qt::Key_F2:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F11: return true;
    default: return false;
  }
}

bool frmPos01::TeclaFuncion(int tecla) {
  if (!EsTeclaFuncion(tecla)) return false;
  ReglasPos01::EstadoTeclas e;
  e.Agregar = Agregar();
  e.AbrirClienteHabilitado = bAbrirCliente_->isEnabled();
  // isVisibleTo(this) asks whether the button would show with the window, so a window that is
  // itself hidden does not change the answer.
  e.ArticuloHabilitadoYVisible = bArticulo_->isEnabled() && bArticulo_->isVisibleTo(this);
  e.DescuentoHabilitado = bDescuento_->isEnabled();
  e.ValidarHabilitado = bValidar_->isEnabled();
  e.Permisos = DescuentosPermitidos();
  // A key that may not act is still reported as taken. F9 in a sale without lines, for example,
  // finds bValidar_ disabled and does nothing.
  if (!ReglasPos01::TeclaActua(tecla, e)) return true;
  switch (tecla) {
    case Qt::Key_F2: bAbrirCliente_Click(); break;
    case Qt::Key_F4:
      Foco(bArticulo_);
      bArticulo_Click();
      break;
    case Qt::Key_F5:
      Foco(bDescuento_);
      AccionDescuento(ReglasPos01::kGlobal);
      break;
    case Qt::Key_F6:
      // The invoice-number search straight away, the fields left shown.
      if (AbandonarVentaEnCursoOK() && !AbrirVentaGuardada(3, -1)) Pitar();
      break;
    case Qt::Key_F7:
      Foco(bDescuento_);
      AccionDescuento(ReglasPos01::kRedondear);
      break;
    case Qt::Key_F8:
      Foco(bDescuento_);
      AccionDescuento(ReglasPos01::kQuitar);
      break;
    case Qt::Key_F9:
      Foco(bValidar_);
      ValidarVenta(true, false);
      break;
    case Qt::Key_F11:
      Foco(bValidar_);
      ValidarVenta(false, true);
      break;
    default: break;
  }
  return true;
}

// Common to the key events and the event filter; true means the event goes no further. Releases
// produced by auto-repeat are ignored, so a key held down acts once, when it is let go.
bool frmPos01::ManejarTecla(QKeyEvent* k, bool soltada) {
  if (EsTeclaFuncion(k->key())) {
    // The window reads its function keys before its controls; they act
    // when the key is released.
    if (soltada && !k->isAutoRepeat()) TeclaFuncion(k->key());
    // The press is swallowed as well, though nothing happens until the release. Otherwise a
    // focused combo box would open its list on F4 before the window acted on it.
    return true;
  }
  // While a popup is open, such as a combo box's list, Escape is left to it and closes the popup,
  // not the sale.
  if (!soltada && k->key() == Qt::Key_Escape && !QApplication::activePopupWidget()) {
    // Escape presses the cancel button without moving the focus.
    Cerrar(false);
    return true;
  }
  return false;
}

void frmPos01::keyPressEvent(QKeyEvent* e) {
  if (ManejarTecla(e, false)) return;
  FichaRegistro::keyPressEvent(e);
}

void frmPos01::keyReleaseEvent(QKeyEvent* e) {
  if (ManejarTecla(e, true)) return;
  FichaRegistro::keyReleaseEvent(e);
}

bool frmPos01::eventFilter(QObject* o, QEvent* e) {
  // Takes keys before the watched control sees them, but only for controls whose top window is
  // this one: keys typed in a dialog opened over it pass untouched. isWidgetType is tested before
  // the cast because a filter can also receive objects that are not widgets.
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && o->isWidgetType() &&
      static_cast<QWidget*>(o)->window() == this) {
    if (ManejarTecla(static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyRelease)) return true;
  }
  return FichaRegistro::eventFilter(o, e);
}

void frmPos01::CerrarPorCaja() {
  // The close box never unloads: the sale waits on hold.
  if (cargado_) PonerEnEspera();
}

void frmPos01::reject() {
  // Escape reaches Cerrar through the key handling; a reject from
  // anywhere else (the close box) puts the window on hold.
  if (cargado_) PonerEnEspera();
}

// ---- the line list

qint32 frmPos01::FilaSeleccionada() const {
  const QModelIndexList filas =
      rpVenta_->selectionModel() ? rpVenta_->selectionModel()->selectedRows() : QModelIndexList();
  // Gives -1 unless exactly one row is selected, so callers need test only for a negative row. A
  // view without a selection model counts as having none selected.
  return filas.size() == 1 ? filas.front().row() : -1;
}

void frmPos01::AjustarColumnasLista() {
  QHeaderView* h = rpVenta_->horizontalHeader();
  // Bounded by the column definitions and by what the model shows at present, since this runs
  // while columns come and go and the two counts may differ.
  for (int i = 0; i < modeloVenta_->CantidadColumnas() && i < modeloVenta_->columnCount(); ++i) {
    const ColumnaReport& c = modeloVenta_->Columna(i);
    rpVenta_->setColumnHidden(i, !c.visible);
    // The description takes the spare width; the others keep theirs.
    h->setSectionResizeMode(i, i == 1 ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (i != 1) rpVenta_->setColumnWidth(i, c.ancho);
  }
}

void frmPos01::ListaClick() {
  // A click loads the line into the entry row only while a sale is open; in a stored sale it just
  // selects.
  if (!Agregar() || FilaSeleccionada() < 0) return;
  EditarLinea(IndiceLineaSeleccionada(false));
  Foco(txtCantidad_);
}

void frmPos01::ListaDobleClick() {
  if (bArticulo_->isEnabled()) bArticulo_Click();
}

void frmPos01::ListaMenu(const QPoint& donde) {
  // A click below the last line hits no row and opens no menu.
  if (!rpVenta_->indexAt(donde).isValid()) return;
  mnuModificarRenglon_->setEnabled(Agregar());
  mnuQuitarRenglon_->setEnabled(Agregar());
  if (MostrarMenu) {
    MostrarMenu(mnuEditarLista_);
    return;
  }
  // donde is a point of the viewport, as indexAt takes it. Mapping it from the list itself would
  // shift the menu by the height of the header.
  mnuEditarLista_->exec(rpVenta_->viewport()->mapToGlobal(donde));
}

void frmPos01::ModificarRenglon() {
  const qint32 indice = IndiceLineaSeleccionada(false);
  // Starts the same editing as a click on the line, but does not itself move the focus to the
  // quantity box. An index of 0 or less is ignored.
  if (indice > 0) EditarLinea(indice);
}
