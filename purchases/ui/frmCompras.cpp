/*
 * Keeps one purchase or expense on screen at a time, either a new one being typed or a saved one.
 * A supplier code starts a new purchase and a number opens a stored one; both go through
 * Local_LlenarForm. Amounts live in the totals calculator built over the tax engine, and the boxes
 * are repainted from there. Agregar() tells new from saved, CampoMostrar() tells whether a
 * purchase is open, and conImpuesto_ tells a purchase with tax from a plain expense, so these must
 * be set before the methods that show, lock or compute. Posting checks the amounts, validates,
 * saves, then reopens the stored purchase to classify it.
 */
#include "ui/frmCompras.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractItemView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "ui/ControlesFichaProveedor.h"
#include "CompraAfectadaNota.h"
#include "ServicioVecino.h"
#include "companias/ImpuestosPais.h"
#include "companias/CorrelativosSede.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/EnlacesCompraInventario.h"
#include "compras/GuardadoCompra.h"
#include "compras/ImpuestosEntradaCompra.h"
#include "compras/IPreguntasGuardadoCompra.h"
#include "compras/LecturaCompra.h"
#include "compras/TotalizacionCompra.h"
#include "compras/ValidacionCompra.h"
#include "entorno/RegionalVelmora.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "stock/CostosImportacion.h"
#include "stock/ui/frmCostosImportacion.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "campos/ReglasCampos.h"
#include "ui/CamposFormulario.h"
#include "ui/AccionesMantenimientoCompra.h"
#include "ui/CompletadorProveedores.h"
#include "ui/FiltroCampos.h"
#include "ui/PanelInventarioCompra.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The position in this list is the mode handed to revisar(), and the null separators count too.
// "Todas las Compras" is therefore mode 2 and "Por número de Factura" is mode 11. Adding or
// removing an entry, even a separator, renumbers those after it.
const char* const kEntradasRevisar[] = {"Todas las Compras y Gastos",
                                        nullptr,
                                        "Todas las Compras",
                                        nullptr,
                                        "Todos los Gastos",
                                        nullptr,
                                        "Compras y Gastos de un Proveedor",
                                        nullptr,
                                        "Compras con movimiento de inventario",
                                        "Compras sin movimiento de inventario",
                                        nullptr,
                                        "Por número de Factura",
                                        "Por número de Nota de Crédito",
                                        nullptr,
                                        "Compras de Importación"};

// Document types by entry of the list.
constexpr qint32 kTipos[] = {0, 6, 5, 1};

// Text that cannot be read as an amount counts as zero, so callers get a usable value and no
// error. The const_cast is there because the text reader takes a plain widget pointer, while
// callers may hold a const one.
Monto leerMonto(const QWidget* caja) {
  return Monto::leer(CamposFormulario::textoDe(const_cast<QWidget*>(caja))).value_or(Monto());
}

QString texto(const char* t) { return QString::fromUtf8(t); }

// These aliases point at the shared makers of labels and boxes, so construir() can call them like
// local functions.
constexpr auto etiqueta = &ControlesFichaProveedor::Etiqueta;
constexpr auto caja = &ControlesFichaProveedor::Caja;

// Builds a date box that can also hold "no date". The lowest date plays that part, which
// ponerFecha() writes and leerFecha() turns back into an invalid date; the three have to agree on
// it.
QDateTimeEdit* fecha(const char* nombre, const char* ayuda) {
  QDateTimeEdit* d = ControlesFichaProveedor::Fecha(nombre);
  d->setStatusTip(texto(ayuda));
  // The lowest date stands for none: the picker then shows nothing.
  d->setMinimumDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  // A single space, not an empty text: Qt takes an empty special value text as none set and would
  // then print the minimum date.
  d->setSpecialValueText(QStringLiteral(" "));
  return d;
}

}  // namespace

// What the checks and the posting ask and tell, on this window.
class frmCompras::Preguntas : public IPreguntasCompra, public IPreguntasGuardadoCompra {
 public:
  // Holds a plain reference to the window. The window owns this object through preguntas_, so the
  // reference stays good as long as the object exists.
  explicit Preguntas(frmCompras& v) : v_(v) {}

  void Globo(Campo campo, const QString& t, const QString& titulo) override {
    QWidget* c = campo == Campo::Descripcion ? static_cast<QWidget*>(v_.descripcion_)
                 : campo == Campo::Documento ? static_cast<QWidget*>(v_.doc_)
                                             : static_cast<QWidget*>(v_.afectada_);
    // The affected invoice box is disabled for document types that need none, and a disabled box
    // cannot take the focus. It and its label are enabled before setFocus(), so the balloon points
    // at a box the user can type in.
    if (campo == Campo::FacturaAfectada) {
      v_.afectada_->setEnabled(true);
      v_.lblAfectada_->setEnabled(true);
      v_.afectada_->setFocus();
    }
    CamposFormulario::mostrarGlobo(c, t, titulo.isEmpty() ? v_.windowTitle() : titulo, vb::Exclamation);
  }
  void Avisar(const QString& t, const QString& titulo) override {
    ServicioMensajes::MsgBox(t, vb::Exclamation, titulo.isEmpty() ? v_.windowTitle() : titulo);
  }
  bool Confirmar(const QString& t) override {
    return ServicioMensajes::MsgBox(t, vb::OKCancel | vb::Question, v_.windowTitle()) == vb::OK;
  }
  bool VerificarDatosImportacion() override { return v_.verificarDatosImportacion(); }

  // Without a chooser in the environment the purchase goes to accounts payable. With one, it
  // receives the payment form that local_InfoAdicional() proposed and whether the operation is a
  // return.
  qint32 ElegirFormaPago(bool devolucion) override {
    if (v_.e_.elegirFormaPago) return v_.e_.elegirFormaPago(&v_, v_.formaPagoPropuesta_, devolucion);
    return PosteoCompra::CuentasPorPagar;
  }
  // With noPredeterminado the second button, No, becomes the default, so a hurried Enter does not
  // accept. The title is used as given here, without the fall back to the window title that the
  // other messages have.
  bool PreguntarSiNo(const QString& t, const QString& titulo, bool noPredeterminado) override {
    const int estilo = vb::YesNo | vb::Question | (noPredeterminado ? vb::DefaultButton2 : 0);
    return ServicioMensajes::MsgBox(t, estilo, titulo) == vb::Yes;
  }
  void Informar(const QString& t, const QString& titulo) override {
    ServicioMensajes::MsgBox(t, vb::Information, titulo.isEmpty() ? v_.windowTitle() : titulo);
  }

 private:
  frmCompras& v_;
};

// The order of the steps matters. The tax engine must exist before construir(), which asks it for
// labels and rates, and the image service comes after, because it needs the picture label that
// construir() makes. The window ends with no purchase open.
frmCompras::frmCompras(EntornoCompras entorno, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)), preguntas_(std::make_unique<Preguntas>(*this)) {
  setObjectName(QStringLiteral("frmCompras"));
  setWindowTitle(QStringLiteral("Compras y Gastos Varios"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  Ficha(kFicha);
  // A missing permission callback counts as no permission, so the window then opens without
  // editing, adding or deleting.
  const bool permitido = e_.permiso && e_.permiso(kPermiso);
  PermisoOK(permitido);
  PermitirEdicion(permitido);
  PermitirAgregar(permitido);
  PermitirEliminar(permitido);
  DejarRegistro(false);
  NuevoMotorImpuestos();
  construir();
  if (e_.imagenes) {
    imagen_ = e_.imagenes();
    if (imagen_) imagen_->Preparar(this, pbFoto_, QStringLiteral("VELMORA"), 104, 1);
  }
  tipoOperacionRecordado_ = 1;
  conImpuesto_ = true;
  local_MostrarCampos(false);
}

// The filter sits on the whole application, so it is taken off first: the body of the destructor
// runs before the members eventFilter() reads are destroyed.
frmCompras::~frmCompras() { qApp->removeEventFilter(this); }

QAbstractButton* frmCompras::bGuardar() const { return validar_; }

// Reads the calculator directly, without the rebuild that totalizacion() may do. The constructor
// has already made one through NuevoMotorImpuestos(), and that method puts a new one in place
// whenever it drops the old.
const MontosCompra& frmCompras::Montos() const { return totalizacion_->montos(); }

// Builds the whole window once: widgets first, then amount rules, then signals. Widgets exist from
// here on and the other methods only show, hide, lock or fill them, which is why
// NuevoMotorImpuestos() can test bi_[0] to know whether there is anything to paint.
void frmCompras::construir() {
  filtro_ = new FiltroCampos(this);
  auto* raiz = new QVBoxLayout(this);

  // Supplier and the purchase number.
  auto* fila = new QHBoxLayout;
  lblCodigo_ = etiqueta("lblCodigo", "Proveedor:");
  cmbCodigo_ = ControlesFichaProveedor::CodigoProveedor(this);
  // The window's keys act on release wherever the focus is inside it.
  qApp->installEventFilter(this);
  // Without a database there is no completer, so its pointer stays null and the code that uses it
  // tests it first.
  if (e_.db) completador_ = new CompletadorProveedores(*e_.db, cmbCodigo_);
  txtCodigo_ = caja("txtCodigo", "Ingrese el número de documento de compra");
  txtCodigo_->setReadOnly(true);
  txtCodigo_->setMaximumWidth(160);
  abrirProveedor_ = new QPushButton(QStringLiteral("..."));
  abrirProveedor_->setObjectName(QStringLiteral("bAbrirProveedor"));
  abrirProveedor_->setMaximumWidth(32);
  nombreProveedor_ = etiqueta("lblNombreProveedor", "");
  numeroCompra_ = etiqueta("lbNumeroCompra", "Nuevo");
  QFont negrita = numeroCompra_->font();
  negrita.setBold(true);
  numeroCompra_->setFont(negrita);
  nombreProveedor_->setFont(negrita);
  fila->addWidget(lblCodigo_);
  fila->addWidget(cmbCodigo_);
  fila->addWidget(txtCodigo_);
  fila->addWidget(abrirProveedor_);
  fila->addWidget(nombreProveedor_);
  fila->addStretch(1);
  fila->addWidget(numeroCompra_);
  raiz->addLayout(fila);

  intro_ = etiqueta("lbIntro", "");
  intro_->setTextFormat(Qt::RichText);
  intro_->setWordWrap(true);
  intro_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  intro_->setText(QStringLiteral(
      "<b>Registrar una nueva Compra o Gasto:</b><br>Introduzca el ") + TextosPais::NombreIdentificacion() +
      QStringLiteral(", el nombre o el código del proveedor y "
      "presione ENTER, o la palabra DEF para un gasto simple sin un proveedor específico."));
  raiz->addWidget(intro_);
  cargarDesdeEntrada_ = new QPushButton(QStringLiteral("Crear desde Entrada o Salida de Inventario"));
  cargarDesdeEntrada_->setObjectName(QStringLiteral("bCargarDesdeEntrada"));
  raiz->addWidget(cargarDesdeEntrada_, 0, Qt::AlignLeft);

  campos_ = new QWidget;
  auto* cuerpo = new QHBoxLayout(campos_);
  cuerpo->setContentsMargins(0, 0, 0, 0);
  auto* izquierda = new QVBoxLayout;
  cuerpo->addLayout(izquierda, 3);

  // Header.
  encabezado_ = new QGroupBox(QStringLiteral("Datos del Encabezado"));
  encabezado_->setObjectName(QStringLiteral("frEncabezado"));
  auto* g = new QGridLayout(encabezado_);
  tipoOperacion_ = new QComboBox;
  tipoOperacion_->setObjectName(QStringLiteral("cmbTipoOperacion"));
  tipoOperacion_->addItems({QStringLiteral("GASTOS VARIOS"), QStringLiteral("COMPRAS CON IMPUESTO")});
  tipoDocumento_ = new QComboBox;
  tipoDocumento_->setObjectName(QStringLiteral("cmbTipoDocumento"));
  tipoDocumento_->addItems({texto("Factura Num:"), texto("N/Crédito Num:"), texto("N/Débito Num:"),
                            texto("Ord. Entr. Num:")});
  tipoDocumento_->setStatusTip(texto("Tipo de proveedor (Para efectos de Impuesto)"));
  const char* ayudaDoc = "Ingrese el número de documento de compra";
  doc_ = caja("txtDoc", ayudaDoc);
  control_ = caja("txtControl", ayudaDoc);
  afectada_ = caja("txtFacturaAfectada", ayudaDoc);
  pedido_ = caja("txtPedido", ayudaDoc);
  descripcion_ = caja("txtDescripcion", "Descripción o nombre del elemento");
  diasVence_ = caja("txtDiasVence", "Introduzca los días de vencimento de esta compra");
  diasVence_->setValidator(new QIntValidator(0, 99999, diasVence_));
  planilla_ = caja("txtPlanillaImportacion", ayudaDoc);
  esImp_ = new QCheckBox(texto("Planilla Importación:"));
  esImp_->setObjectName(QStringLiteral("chkEsImp"));
  fecha_ = fecha("dtFecha", "Introduzca fecha que aparece en el documento de venta");
  fechaFactura_ = fecha("dtFechaFactura", "Introduzca fecha que aparece en el documento de venta");
  fechaVence_ = fecha("dtFechaVence", "Introduzca fecha de vencimiento de la compra");
  lblControl_ = etiqueta("lblControl", "Num. Control:");
  // A Dominican supplier's document carries its NCF there.
  if (const QString ncf = CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania()); !ncf.isEmpty())
    lblControl_->setText(ncf + u':');
  lblAfectada_ = etiqueta("lblFacturaAfectada", "Factura Afectada:");
  lblPedido_ = etiqueta("lblPedido", "Ord. de Compra:");
  lblFechaFactura_ = etiqueta("lblFechaFactura", "Fecha Emisión Documento:");
  comprobante_[0] = etiqueta("lbComprobanteRet1_0", "Comprobante Retención:");
  comprobante_[1] = etiqueta("lbComprobanteRet1_1", "");
  // Row counter of the header grid, raised after each finished row; it is set back to zero for the
  // totals grid further down.
  int r = 0;
  g->addWidget(etiqueta("lblTipoOperacion", "Tipo de Operación:"), r, 0);
  g->addWidget(tipoOperacion_, r, 1);
  g->addWidget(comprobante_[0], r, 2);
  g->addWidget(comprobante_[1], r, 3);
  ++r;
  g->addWidget(tipoDocumento_, r, 0);
  g->addWidget(doc_, r, 1);
  g->addWidget(lblControl_, r, 2);
  g->addWidget(control_, r, 3);
  ++r;
  g->addWidget(lblAfectada_, r, 0);
  g->addWidget(afectada_, r, 1);
  g->addWidget(lblPedido_, r, 2);
  g->addWidget(pedido_, r, 3);
  ++r;
  g->addWidget(lblFechaFactura_, r, 0);
  g->addWidget(fechaFactura_, r, 1);
  g->addWidget(etiqueta("lblFecha", "Fecha Registro Libro de Compras:"), r, 2);
  g->addWidget(fecha_, r, 3);
  ++r;
  g->addWidget(etiqueta("lblDiasVence", "Días de Vencimiento:"), r, 0);
  g->addWidget(diasVence_, r, 1);
  g->addWidget(etiqueta("lblFechaVence", "Fecha de vencimiento:"), r, 2);
  g->addWidget(fechaVence_, r, 3);
  ++r;
  g->addWidget(esImp_, r, 0);
  g->addWidget(planilla_, r, 1);
  ++r;
  g->addWidget(etiqueta("lblDescripcion", "Descripción:"), r, 0);
  g->addWidget(descripcion_, r, 1, 1, 3);
  izquierda->addWidget(encabezado_);

  // Goods documents linked to the purchase.
  if (e_.db) {
    // The panel for linked goods documents needs a database. Without one inventario_ stays null,
    // and its users test for that.
    inventario_ = new PanelInventarioCompra(*e_.db, e_.sesion, this);
    inventario_->setObjectName(QStringLiteral("panelInventario"));
    // The window keeps its own button to start from a receipt.
    inventario_->bCargarDesdeEntrada()->hide();
    frInventario_ = inventario_->frInventario();
    izquierda->addWidget(inventario_);
  } else {
    // Stands in for the panel's own frame, so frInventario_ is set in both cases and
    // MostrarEnlacesInventario() needs no test.
    frInventario_ = new QGroupBox(QStringLiteral("Entradas o Salidas de Inventario anexas a este Movimiento"));
    frInventario_->setObjectName(QStringLiteral("frInventario"));
    auto* inv = new QVBoxLayout(frInventario_);
    auto* sinEnlaces = etiqueta("lblEnlacesInventario", "");
    sinEnlaces->setText(ServicioVecino::textoNoDisponible(QStringLiteral("El enlace con entradas y salidas de inventario")));
    inv->addWidget(sinEnlaces);
    izquierda->addWidget(frInventario_);
  }

  // Accounting classification.
  frClasificacion_ = new QGroupBox(texto("Clasificación Contable"));
  frClasificacion_->setObjectName(QStringLiteral("frClasificacionContable"));
  auto* cl = new QHBoxLayout(frClasificacion_);
  lblClasificacion_ = etiqueta("lblClasificacionContable", "");
  cambioClasificacion_ = new QPushButton(QStringLiteral("Cambiar"));
  cambioClasificacion_->setObjectName(QStringLiteral("bCambioClasificacionContable"));
  cl->addWidget(lblClasificacion_, 1);
  cl->addWidget(cambioClasificacion_);
  izquierda->addWidget(frClasificacion_);
  izquierda->addStretch();

  // Totals.
  auto* derecha = new QVBoxLayout;
  cuerpo->addLayout(derecha, 2);
  totalizacionMarco_ = new QGroupBox(texto("Totalización"));
  totalizacionMarco_->setObjectName(QStringLiteral("frTotalizacion"));
  auto* tv = new QVBoxLayout(totalizacionMarco_);
  paneles_ = new QStackedWidget;
  auto* normal = new QWidget;
  normal->setObjectName(QStringLiteral("pbTotalizacion_0"));
  auto* t = new QGridLayout(normal);
  t->setContentsMargins(0, 0, 0, 0);
  r = 0;
  lblExento_ = etiqueta("lblExento", "Total Exento:");
  exento_ = caja("txtExento", "Introduzca el monto bruto aplicado a la compra");
  t->addWidget(lblExento_, r, 0);
  t->addWidget(exento_, r++, 1);
  // Each tax class takes two rows: its base, then its tax with the withheld amount beside it. The
  // class number ends the object names, as in txtBI_0. Other lists in this code name classes 0, 1
  // and 2 by hand, so a change of kClases has to reach them as well.
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    const QByteArray n = QByteArray::number(c);
    bi_[c] = caja(QByteArray("txtBI_" + n).constData(), "Introduzca el monto bruto aplicado a la compra");
    imp_[c] = caja(QByteArray("txtImpuesto_" + n).constData(), "Impuesto calculado en la compra");
    lblBi_[c] = etiqueta(QByteArray("lblBi_" + n).constData(), "Impuesto:");
    lblImp_[c] = etiqueta(QByteArray("lblImp_" + n).constData(), "Impuesto:");
    lblRet_[c] = etiqueta(QByteArray("lblRet_" + n).constData(), "");
    t->addWidget(lblBi_[c], r, 0);
    t->addWidget(bi_[c], r++, 1);
    t->addWidget(lblImp_[c], r, 0);
    t->addWidget(imp_[c], r, 1);
    t->addWidget(lblRet_[c], r++, 2);
  }
  total_ = caja("txtTotalGeneral", "Introduzca el total general de la operación");
  t->addWidget(etiqueta("lblTotalGeneral", "Total General:"), r, 0);
  t->addWidget(total_, r++, 1);
  chkDescuento_ = new QCheckBox(texto("Descuento al Total General:"));
  chkDescuento_->setObjectName(QStringLiteral("chkDescuento"));
  descuento_ = caja("txtDescuento", "Introduzca el total general de la operación");
  lblDescuento_ = etiqueta("lblDescuento", "");
  t->addWidget(chkDescuento_, r, 0);
  t->addWidget(descuento_, r, 1);
  t->addWidget(lblDescuento_, r++, 2);
  creditoFiscal_ = new QCheckBox(texto("Con derecho a crédito fiscal"));
  creditoFiscal_->setObjectName(QStringLiteral("chkCreditoFiscal"));
  deducible_ = new QCheckBox(texto("Crédito fiscal totalmente deducible"));
  deducible_->setObjectName(QStringLiteral("chkCreditoFiscalDeducible"));
  retencion_ = new QCheckBox(TotalizacionCompra::TextoSujetoARetencion(*motor_));
  retencion_->setObjectName(QStringLiteral("chkAplicarRetencionIVA"));
  abrirImpuesto_ = new QPushButton(QStringLiteral("..."));
  abrirImpuesto_->setObjectName(QStringLiteral("bAbrirImpuesto"));
  t->addWidget(creditoFiscal_, r++, 0, 1, 3);
  t->addWidget(deducible_, r++, 0, 1, 3);
  t->addWidget(retencion_, r, 0, 1, 2);
  t->addWidget(abrirImpuesto_, r++, 2);
  paneles_->addWidget(normal);

  auto* importacion = new QWidget;
  importacion->setObjectName(QStringLiteral("pbTotalizacion_1"));
  auto* iv = new QVBoxLayout(importacion);
  iv->addWidget(etiqueta("lblAlicuotaImportacion", ""));
  // The classes in the words of the company's country.
  const bool venezolana = ImpuestosPais::PalabrasVenezolanas(QString());
  static_cast<QLabel*>(iv->itemAt(0)->widget())
      ->setText((venezolana ? QStringLiteral("Alicuota") : ImpuestosPais::PalabraTasa(QString())) + QLatin1Char(' ') +
                motor_->SiglasPredeterminadas() + QLatin1Char(':'));
  modoAlicuota_ = new QComboBox;
  modoAlicuota_->setObjectName(QStringLiteral("cmbModoAlicuotaImportacion"));
  auto tasa = [this](int c) {
    // The rate as a percentage with two decimals (" (16.00%)"); nothing for
    // a class the company has no rate for.
    QString id;
    if (!motor_->ValoresImpuesto(id, c)) return QString();
    const Monto pct = Monto::leerInvariante(motor_->AlicuotaPredeterminada(c).toString()).value_or(Monto()) *
                      Monto(100);
    // A rate held as the fraction 0.16 is multiplied by 100 to 16, rounded, written with a fixed
    // number of decimals and cut by its last two characters, which leaves " (16.00%)".
    return QStringLiteral(" (") + pct.redondear(2).toStringFijo().chopped(2) + QStringLiteral("%)");
  };
  if (venezolana)
    modoAlicuota_->addItems({QStringLiteral("GENERAL") + tasa(0), QStringLiteral("REDUCIDA") + tasa(1),
                             QStringLiteral("GENERAL MÁS ADICIONAL") + tasa(2)});
  else
    for (int c = 0; c < MontosCompra::kClases; ++c)
      modoAlicuota_->addItem(ImpuestosPais::NombreClaseImpresa(c, QString()) + tasa(c));
  // The list's index is the import's class: a class without a rate stays
  // in its place, not to be chosen.
  if (auto* modelo = qobject_cast<QStandardItemModel*>(modoAlicuota_->model()))
    for (int c = 0; c < MontosCompra::kClases; ++c) {
      QString id;
      if (!motor_->ValoresImpuesto(id, c)) modelo->item(c)->setEnabled(false);
    }
  iv->addWidget(modoAlicuota_);
  auto* aviso = etiqueta("lblAvisoImportacion", "");
  aviso->setWordWrap(true);
  aviso->setText(texto("Haga clic en \"Validar\" para introducir los montos correspondientes a esta importación."));
  iv->addWidget(aviso);
  iv->addStretch();
  paneles_->addWidget(importacion);
  tv->addWidget(paneles_);
  derecha->addWidget(totalizacionMarco_);

  pbFoto_ = new QLabel;
  pbFoto_->setObjectName(QStringLiteral("pbpbFoto"));
  pbFoto_->setMinimumSize(120, 90);
  pbFoto_->setFrameShape(QFrame::StyledPanel);
  pbFoto_->setAlignment(Qt::AlignCenter);
  foto_ = new QPushButton(QStringLiteral("Digitalizar Documentos de Compra"));
  foto_->setObjectName(QStringLiteral("bFoto"));
  verImportacion_ = new QPushButton(texto("Mostrar datos de Importación"));
  verImportacion_->setObjectName(QStringLiteral("bVerDatosImportacion"));
  derecha->addWidget(pbFoto_);
  derecha->addWidget(foto_);
  derecha->addWidget(verImportacion_);
  derecha->addStretch();
  raiz->addWidget(campos_, 1);
  // While no purchase is open the instructions stay at the top.
  raiz->addStretch(0);

  // Buttons.
  auto* botones = new QHBoxLayout;
  abrir_ = new QToolButton;
  abrir_->setObjectName(QStringLiteral("bAbrir"));
  abrir_->setText(QStringLiteral("&Revisar"));
  abrir_->setPopupMode(QToolButton::MenuButtonPopup);
  mnuRevisar_ = new QMenu(abrir_);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  // The loop index is captured by value and becomes the review mode, so separators are skipped in
  // place and not counted out.
  for (int i = 0; i < static_cast<int>(std::size(kEntradasRevisar)); ++i) {
    if (!kEntradasRevisar[i]) {
      mnuRevisar_->addSeparator();
      continue;
    }
    QAction* a = mnuRevisar_->addAction(texto(kEntradasRevisar[i]));
    connect(a, &QAction::triggered, this, [this, i] { revisar(i); });
  }
  abrir_->setMenu(mnuRevisar_);
  anular_ = new QPushButton(QStringLiteral("A&nular"));
  anular_->setObjectName(QStringLiteral("bAnular"));
  guardarEncabezado_ = new QPushButton(QStringLiteral("Guardar Encabezado"));
  guardarEncabezado_->setObjectName(QStringLiteral("cmdGuardarEncabezado"));
  validar_ = new QPushButton(QStringLiteral("&Validar"));
  validar_->setObjectName(QStringLiteral("bValidar"));
  validar_->setStatusTip(texto("¿Seguro desea validar esta transacción?"));
  cancelar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  botones->addWidget(abrir_);
  botones->addStretch();
  botones->addWidget(anular_);
  botones->addWidget(guardarEncabezado_);
  botones->addWidget(validar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  barra_ = ControlesFichaProveedor::BarraEstado();
  raiz->addWidget(barra_);

  // Amount boxes.
  // Wide enough for a grouped amount whatever shows beside them (the net
  // after the discount takes a column of its own).
  const int anchoMonto = fontMetrics().horizontalAdvance(QStringLiteral("99.999.999,99")) +
                         4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
  // The total and discount boxes share the two decimal format of the bases and taxes. The minimum
  // width is applied to the whole group, so the columns keep their size when the discount's net
  // appears.
  for (QLineEdit* c : {exento_, total_, descuento_, bi_[0], bi_[1], bi_[2], imp_[0], imp_[1], imp_[2]}) {
    filtro_->moneda(c, 2);
    filtro_->resaltarAlEntrar(c);
    c->setMinimumWidth(anchoMonto);
  }
  filtro_->limitesMoneda(total_, true, Monto());
  filtro_->limitesMoneda(descuento_, true, Monto());
  for (QLineEdit* c : {doc_, control_, afectada_, pedido_, descripcion_, diasVence_}) filtro_->resaltarAlEntrar(c);
  filtro_->numero(diasVence_, 0, QVariant(), false);
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    // textEdited fires for typing but not for setText(), so the mark says that the user wrote the
    // amount and not that the window painted it. The lambda asks totalizacion() each time instead
    // of keeping a pointer, because the calculator is replaced when the mode or the tax engine
    // changes.
    connect(bi_[c], &QLineEdit::textEdited, this, [this, c] { totalizacion().montos().BaseTecleada[c] = true; });
    connect(imp_[c], &QLineEdit::textEdited, this, [this, c] { totalizacion().montos().ImpuestoTecleado[c] = true; });
    // The handlers report refusal through cancelar. validarBase() and validarImpuesto() return
    // true on every path, so they recalculate but do not hold the user in the box.
    filtro_->alValidar(bi_[c], [this, c](QWidget*, bool& cancelar) { cancelar = !validarBase(c); });
    filtro_->alValidar(imp_[c], [this, c](QWidget*, bool& cancelar) { cancelar = !validarImpuesto(c); });
  }
  connect(exento_, &QLineEdit::textEdited, this, [this] { totalizacion().montos().ExentoTecleado = true; });
  filtro_->alValidar(exento_, [this](QWidget*, bool& cancelar) { cancelar = !validarExento(); });
  filtro_->alValidar(total_, [this](QWidget*, bool& cancelar) { cancelar = !validarTotal(); });
  filtro_->alValidar(descuento_, [this](QWidget*, bool& cancelar) { cancelar = !validarDescuento(); });
  filtro_->alValidar(descripcion_,
                     [this](QWidget*, bool&) { descripcion_->setText(descripcion_->text().trimmed().toUpper()); });
  // On leaving the document box its number is trimmed and put in capitals. In a new purchase it is
  // also proposed as the control number, but only while that box is empty, so a control number
  // already typed is kept.
  filtro_->alValidar(doc_, [this](QWidget*, bool&) {
    doc_->setText(doc_->text().trimmed().toUpper());
    if (Agregar() && control_->text().isEmpty()) control_->setText(doc_->text());
  });
  filtro_->alValidar(afectada_, [this](QWidget*, bool&) {
    afectada_->setText(afectada_->text().trimmed());
    aplicarCompraAfectada();
  });
  filtro_->alValidar(pedido_, [this](QWidget*, bool&) { pedido_->setText(pedido_->text().trimmed()); });
  filtro_->alValidar(diasVence_, [this](QWidget*, bool&) { aplicarFechaVence(); });
  connect(diasVence_, &QLineEdit::returnPressed, this, [this] { aplicarFechaVence(); });

  // activated fires when the user picks an entry, not when code calls setCurrentIndex(). Code that
  // changes the operation itself, such as nuevaCompra() or compraDesdeEntrada(), must therefore
  // call aplicarTipoOperacion() afterwards.
  connect(tipoOperacion_, qOverload<int>(&QComboBox::activated), this, [this](int i) { aplicarTipoOperacion(i); });
  connect(tipoDocumento_, qOverload<int>(&QComboBox::activated), this,
          [this] {
            EstablecerTipoDocumento(TipoDocumentoSeleccionado());
            aplicarCompraAfectada();
          });
  connect(esImp_, &QCheckBox::clicked, this, [this](bool v) { ModoImportacion(v); });
  // toggled, unlike clicked, also fires when code changes the tick, so loading a purchase with a
  // discount goes through here as well.
  connect(chkDescuento_, &QCheckBox::toggled, this, [this](bool v) {
    descuento_->setVisible(v && conImpuesto_ && CampoMostrar());
    lblDescuento_->setVisible(descuento_->isVisible());
  });
  // The deductible tick depends on the fiscal credit: unticking the credit locks it, and
  // CreditoFiscalDeducibleMarcado() then reports false whatever the second box holds.
  connect(creditoFiscal_, &QCheckBox::toggled, this, [this] { deducible_->setEnabled(deducibleEditable()); });
  // clicked leaves out ticks set by code, so proposing the supplier's withholding in nuevaCompra()
  // does not call clicRetencion().
  connect(retencion_, &QCheckBox::clicked, this, [this](bool v) { clicRetencion(v); });
  connect(abrirProveedor_, &QPushButton::clicked, this, [this] {
    if (e_.abrirProveedor) e_.abrirProveedor(this, CodigoProveedor());
  });
  connect(abrirImpuesto_, &QPushButton::clicked, this,
          [this] { noDisponible(QStringLiteral("El desglose de impuestos de la compra")); });
  connect(validar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(anular_, &QPushButton::clicked, this, [this] { anular(); });
  connect(guardarEncabezado_, &QPushButton::clicked, this, [this] { guardarEncabezado(); });
  connect(cambioClasificacion_, &QPushButton::clicked, this, [this] { cambiarClasificacion(); });
  connect(abrir_, &QToolButton::clicked, this, [this] { revisar(0); });
  connect(verImportacion_, &QPushButton::clicked, this, [this] { verDatosImportacion(); });
  connect(foto_, &QPushButton::clicked, this, [this] { foto(); });
  connect(cargarDesdeEntrada_, &QPushButton::clicked, this, [this] { crearDesdeEntrada(); });
  if (inventario_) {
    // The panel asks this before it starts a purchase from a receipt; false keeps the purchase on
    // screen and gives up the new one.
    inventario_->EstablecerCerrarAntesDeCrear([this] { return cerrarAntesDeCrear(); });
    connect(inventario_, &PanelInventarioCompra::enlacesCambiados, this, [this](qint32 id) {
      // The panel's signal carries a purchase number. One that is not the purchase now on screen
      // is ignored, so its classification cannot be written over the label and tick shown here.
      if (id != idCompra_ || !e_.db) return;
      if (auto c = acciones().ClasificarAutomatica(this, id, ClasificacionCompra::Deducible::PorEnlaces)) {
        lblClasificacion_->setText(c->etiqueta);
        deducible_->setChecked(c->creditoFiscalDeducible);
      }
    });
    connect(inventario_, &PanelInventarioCompra::compraDesdeEntrada, this,
            [this](const EnlacesCompraInventario::EntradaLibre& e) { compraDesdeEntrada(e); });
  }

  resize(1000, 640);
}

// ---------------------------------------------------------------- contract

bool frmCompras::local_InfoAdicional(const QVariant& valor) {
  // The origin only changes which payment form ElegirFormaPago() proposes; the user's choice there
  // still decides.
  if (valor.toString() == PosteoCompra::OrigenCaja()) formaPagoPropuesta_ = PosteoCompra::Efectivo;
  return true;
}

bool frmCompras::LlenarCodigo() {
  if (!e_.db) return false;
  // The completer offers the suppliers as the user types; the list holds
  // only the default supplier.
  cmbCodigo_->clear();
  cmbCodigo_->addItem(CajaCodigo::ElementoPrincipal());
  cmbCodigo_->setCurrentIndex(-1);
  cmbCodigo_->setEditText(QString());
  return true;
}

// Runs before a purchase is started or opened, so that import data, the agent's invoice, the
// source receipt and the withholding voucher of the previous one are not carried into it. Amounts
// are not cleared here, since NuevoMotorImpuestos() carries them over; nuevaCompra() zeroes them
// itself.
void frmCompras::prepararComun() {
  datosImportacion_ = typeDatosImportacion{};
  agente_ = {};
  idCompra_ = 0;
  NuevoMotorImpuestos();
  EstablecerTipoDocumento(0);
  entradaOrigen_ = 0;
  entradaOrigenRwvs_ = -1;
  if (inventario_) inventario_->Cargar(0, false, false);
  numeroCompra_->setText(QStringLiteral("Nuevo"));
  lblClasificacion_->clear();
  MostrarComprobanteRetencion(QString());
}

// One entry for two jobs. When the arguments ask for filling and the window is not in single
// record mode, or the id is empty, a new purchase starts and the id is not read as a number.
// Otherwise the id must be the number of a saved purchase, and the result says whether it could be
// opened.
bool frmCompras::Local_LlenarForm(ArgumentosLlenarForm& a) {
  llenando_ = true;
  a.ErrorAlAbrir = false;
  QString id = a.id;
  bool clasificar = false;
  // A leading underscore asks for the classification once the purchase is open: "_125" opens
  // purchase 125 and then calls cambiarClasificacion().
  if (id.startsWith(QLatin1Char('_'))) {
    id.remove(0, 1);
    clasificar = true;
  }
  prepararComun();
  bool ok = false;
  if ((a.LlenarCampos && !RegistroUnico()) || id.isEmpty()) {
    nuevaCompra();
    ok = true;
  } else {
    // The number is read as a number: anything else opens nothing.
    bool esNumero = false;
    // "125" opens purchase 125, while "12a", "0" and "-3" fail before the database is asked.
    const qint32 n = id.toInt(&esNumero);
    ok = esNumero && n > 0 && cargarCompra(n);
    if (ok && clasificar) cambiarClasificacion();
  }
  // llenando_ is cleared on success and failure alike, as there is no return between setting it
  // and this line. Left set, it would make clicRetencion() ignore the user.
  llenando_ = false;
  return ok;
}

// The call to totalizacion() looks idle but rebuilds the calculator for the new mode at once, so
// Montos(), which reads the pointer directly, does not see one made for the other mode.
void frmCompras::establecerAgregar(bool agregar) {
  Agregar(agregar);
  totalizacion();
}

// Gives the calculator that matches the current mode, making another when Agregar() has changed
// since. The amounts and their typed marks are copied across. A reference or pointer taken from
// here dies at the next rebuild, so it should not be kept past a change of mode or engine.
TotalizacionCompra& frmCompras::totalizacion() {
  if (!totalizacion_ || totalizacion_->agregando() != Agregar()) {
    MontosCompra m = totalizacion_ ? totalizacion_->montos() : MontosCompra{};
    totalizacion_ = std::make_unique<TotalizacionCompra>(*motor_, Agregar());
    totalizacion_->montos() = m;
  }
  return *totalizacion_;
}

// Starts a new purchase for the supplier in the code box. The mode is set first, because
// CodigoProveedor(), the calculator and the field locks depend on it, and the kind of operation is
// applied near the end, once the fields are showing.
void frmCompras::nuevaCompra() {
  establecerAgregar(true);
  // The boxes start at zero, and so do the amounts behind them.
  totalizacion().montos() = MontosCompra{};
  ActualizarTotalizacion(false);
  if (imagen_) imagen_->CargarImagenEnFicha(QString(), 0);
  const QString proveedor = CodigoProveedor();
  // The supplier's withholding is read before SujetoARetencion() is asked, since the tick proposed
  // below comes from that answer.
  if (e_.db) totalizacion().RefrescarRetencionProveedor(*e_.db, proveedor);
  const bool retiene = totalizacion().SujetoARetencion();
  retencion_->setChecked(retiene);
  creditoFiscal_->setChecked(true);
  deducible_->setChecked(false);
  deducibleDeLaAfectada_ = false;
  // Must come before aplicarTipoOperacion(): ConImpuesto() shows its boxes only when
  // CampoMostrar() is true, and this call is what makes it true.
  local_MostrarCampos(true);
  retencion_->setVisible(retiene && conImpuesto_);
  // The supplier is fixed while the new purchase is open, because withholding was worked out for
  // it. LimpiarVentana() gives the box back.
  cmbCodigo_->setEnabled(false);
  abrirProveedor_->setEnabled(false);
  tipoOperacion_->setCurrentIndex(tipoOperacionRecordado_);
  aplicarTipoOperacion(tipoOperacionRecordado_);
  totalizacion().montos().DescuentoDeCompra = Monto();
  CamposFormulario::Valor_CampoMoneda(descuento_, Monto());
  chkDescuento_->setChecked(false);
  MostrarTotalGeneral(true);
}

// Opens a saved purchase. A result other than Leida, or no database, returns false; by then the
// window is already in saved mode, and the caller decides what to do next, as bValidar_Click()
// does by preparing a new purchase.
bool frmCompras::cargarCompra(qint32 id) {
  establecerAgregar(false);
  deducibleDeLaAfectada_ = false;
  retencion_->setVisible(false);
  retencion_->setChecked(false);
  if (!e_.db) return false;
  LecturaCompra lectura(*e_.db, e_.sesion.idCompania, e_.sesion.idSedeCompania);
  CompraGuardada c;
  // The reader also receives the tax engine, which ActualizarTotalizacion(false) reads further
  // down to show the amounts of a purchase with tax.
  if (lectura.Leer(id, c, motor_.get()) != LecturaCompra::Resultado::Leida) return false;
  MostrarComprobanteRetencion(c.ComprobanteRetencion);
  diasVence_->setText(QStringLiteral("0"));
  ponerFecha(fecha_, c.FechaCreacion);
  ponerFecha(fechaVence_, c.Vencimiento);
  ponerFecha(fechaFactura_, c.FechaFactura);
  // The days shown are counted between the two stored dates, without sign: created on 1 March and
  // due on 31 March gives 30. If either date is missing the box keeps the zero written above.
  if (c.FechaCreacion && c.Vencimiento)
    diasVence_->setText(QString::number(std::abs(c.FechaCreacion->date().daysTo(c.Vencimiento->date()))));
  descripcion_->setText(c.Descripcion);
  doc_->setText(c.Documento);
  control_->setText(c.NumeroControl);
  afectada_->setText(c.DocumentoAfectado);
  pedido_->setText(c.NumeroPedido);
  EstablecerTipoDocumento(c.TipoDocumento);
  lblClasificacion_->setText(c.TipoHechoEconomico.isEmpty()
                                 ? QString()
                                 : c.TipoHechoEconomico + QStringLiteral(" / ") + c.SubTipoHechoEconomico);
  if (c.Fiscal) {
    tipoOperacion_->setCurrentIndex(1);
    // conImpuesto_ is set before the amounts are painted, because pintarMontos() fills the total
    // box only for a purchase with tax. An expense has no classes to add up, so its stored total
    // is placed directly in the amounts and in the box.
    conImpuesto_ = true;
    ActualizarTotalizacion(false);
  } else {
    tipoOperacion_->setCurrentIndex(0);
    conImpuesto_ = false;
    totalizacion().montos().TotalDeCompra = c.Total;
    CamposFormulario::Valor_CampoMoneda(total_, c.Total);
  }
  txtCodigo_->setText(c.idProveedor);
  nombreProveedor_->setText(c.NombreProveedor);
  totalizacion().montos().DescuentoDeCompra = c.DescuentoAlTotal;
  CamposFormulario::Valor_CampoMoneda(descuento_, c.DescuentoAlTotal);
  chkDescuento_->setChecked(!c.DescuentoAlTotal.esCero());
  MostrarNetoDescuento();
  // Set before the fields are shown and the operation applied: local_MostrarCampos() uses it for
  // the import data button, and ConImpuesto() hands it on to ModoImportacion().
  modoImportacion_ = c.Importacion;
  esImp_->setChecked(c.Importacion);
  if (c.Importacion) {
    planilla_->setText(c.NumeroPlanilla);
    if (c.DatosImportacion) datosImportacion_ = *c.DatosImportacion;
  } else {
    planilla_->clear();
  }
  creditoFiscal_->setChecked(c.CreditoFiscal);
  deducible_->setChecked(c.CreditoFiscalDeducible);
  idCompra_ = c.idCompra;
  numeroCompra_->setText(QString::number(idCompra_));
  if (imagen_) imagen_->CargarImagenEnFicha(QString::number(idCompra_), 0);
  if (inventario_) {
    inventario_->EstablecerNumeros(c.Documento, c.NumeroPedido);
    inventario_->Cargar(idCompra_, EsNotaCredito(), PermitirEdicion());
  }
  // Same order as for a new purchase: the fields are shown first, then the operation hides those
  // that do not belong to it.
  local_MostrarCampos(true);
  aplicarTipoOperacion(tipoOperacion_->currentIndex());
  abrirProveedor_->setEnabled(true);
  MostrarTotalGeneral(false);
  return true;
}

// Turning LlenarCampos off makes Local_LlenarForm() read the id as a purchase number instead of
// starting a new purchase. Saving, browsing, reviewing and storing the header all come back
// through here to show what is stored.
bool frmCompras::AbrirCompra(qint32 id) {
  ArgumentosLlenarForm a;
  a.id = QString::number(id);
  a.LlenarCampos = false;
  return Local_LlenarForm(a);
}

// Shows or hides the purchase fields and sets their locks from the mode, the edit permission and
// single record mode. Header texts and dates may be edited in a saved purchase, but amounts,
// operation and document type only in a new one. Run it again after a change of mode, or the locks
// stay those of the old mode.
void frmCompras::local_MostrarCampos(bool m) {
  const bool a = Agregar();
  const bool unico = RegistroUnico();
  const bool ed = PermitirEdicion();
  cargarDesdeEntrada_->setVisible(!m);
  intro_->setVisible(!m);
  campos_->setVisible(m);
  numeroCompra_->setVisible(m);
  nombreProveedor_->setVisible(m);
  for (QWidget* w : std::initializer_list<QWidget*>{anular_, validar_, foto_, pbFoto_}) w->setVisible(m);
  frClasificacion_->setVisible(m && !a);
  verImportacion_->setVisible(m && !a && modoImportacion_);
  guardarEncabezado_->setVisible(m && !a && ed);
  // The code shows as fixed text for an open saved purchase, for an open purchase in single record
  // mode, and whenever editing is not permitted. With permission and nothing open, the supplier
  // box shows, ready for the next purchase.
  const bool codigoFijo = ((!a || unico) && m) || !ed;
  txtCodigo_->setVisible(codigoFijo);
  cmbCodigo_->setVisible(!codigoFijo);
  abrirProveedor_->setVisible(!codigoFijo || m);
  // The value is passed on as an argument because CampoMostrar() still holds the previous state;
  // it is updated on the last line.
  MostrarEnlacesInventario(m);
  if (!m) {
    chkDescuento_->setVisible(false);
    descuento_->setVisible(false);
    lblDescuento_->setVisible(false);
    descripcion_->clear();
  }
  for (QLineEdit* c : {descripcion_, doc_, afectada_, diasVence_, control_, pedido_}) c->setReadOnly(!ed);
  for (QWidget* d : std::initializer_list<QWidget*>{fecha_, fechaFactura_, fechaVence_, guardarEncabezado_})
    d->setEnabled(ed);
  deducible_->setEnabled(deducibleEditable());
  const bool editaMontos = a && ed;
  tipoDocumento_->setEnabled(editaMontos);
  tipoOperacion_->setEnabled(editaMontos);
  for (QLineEdit* c : {exento_, bi_[0], bi_[1], bi_[2], imp_[0], imp_[1], imp_[2], total_, descuento_})
    c->setReadOnly(!editaMontos);
  creditoFiscal_->setEnabled(editaMontos);
  chkDescuento_->setEnabled(editaMontos);
  esImp_->setEnabled(a);
  anular_->setEnabled(!a && ed);
  abrir_->setEnabled(!unico);
  // The same button has two jobs and bValidar_Click() branches on the same test: it posts a new
  // purchase and opens the supplier's accounts for a saved one. In single record mode the second
  // job is switched off.
  validar_->setText(a ? QStringLiteral("&Validar") : QStringLiteral("C&uentas"));
  validar_->setEnabled(a ? ed : !unico);
  CampoMostrar(m);
}

void frmCompras::local_FocoPrimerCampo() {
  tipoOperacion_->setFocus();
  barra_->showMessage(tipoOperacion_->statusTip());
}

// Takes the supplier code typed and starts a purchase for it. The code is tidied, looked up,
// registered if unknown and checked for tax data before the form changes, so a refusal leaves no
// half started purchase. Cancel is only ever set to true here, so callers pass it in as false.
void frmCompras::cmbCodigo_Validate(bool& Cancel) {
  QString codigo = cmbCodigo_->currentText();
  // A supplier's code is its tax id, as long as the company country's
  // ones are (as the supplier card takes them).
  CamposFormulario::AcomodarCodigo_STD_String(codigo,
                                              PaisesCompania::LongitudIdentificacionFiscal(TextosPais::PaisCompania()));
  cmbCodigo_->setEditText(codigo);
  if (codigo.isEmpty()) {
    Cancel = true;
    return;
  }
  if (!e_.db) {
    Cancel = true;
    return;
  }
  LecturaCompra lectura(*e_.db, e_.sesion.idCompania, e_.sesion.idSedeCompania);
  if (lectura.NombreProveedor(codigo).isEmpty()) {
    // A supplier not registered yet is made here, with the code typed, and
    // the purchase goes on with it.
    const QString nuevo = e_.crearProveedor ? e_.crearProveedor(this, codigo) : QString();
    // A code handed back by the supplier form is looked up again before it is accepted. It may
    // differ from the one typed, so the box and the rest of the method go on with the new one.
    if (nuevo.isEmpty() || lectura.NombreProveedor(nuevo).isEmpty()) {
      CamposFormulario::mostrarGlobo(cmbCodigo_, QStringLiteral("El proveedor ") + codigo +
                                                     QStringLiteral(" no está registrado."),
                                     windowTitle(), vb::Exclamation);
      Cancel = true;
      return;
    }
    codigo = nuevo;
    cmbCodigo_->setEditText(codigo);
  }
  if (completador_ && completador_->popup()) completador_->popup()->hide();
  // A supplier the purchase could not be saved with is refused now, with
  // the message the validation would give; the kind of operation is not
  // chosen yet, so "DEF" waits for it.
  if (!ProveedorFiscalOK(codigo, false)) {
    Cancel = true;
    return;
  }
  ArgumentosLlenarForm a;
  a.id = codigo;
  a.vAgregar = false;
  a.AvisarError = false;
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    return;
  }
  MostrarNombreProveedor(codigo);
  // One reading of the session's clock serves all three dates. With 30 credit days, a purchase
  // started on 1 March is proposed as due on 31 March, and the days box agrees with it.
  const QDateTime ahora = e_.sesion.Ahora();
  fecha_->setDateTime(ahora);
  fechaFactura_->setDateTime(ahora);
  // The supplier's credit days are proposed, as a sale proposes the
  // customer's: the due date follows them.
  const qint32 dias = lectura.DiasCreditoProveedor(codigo);
  fechaVence_->setDateTime(ahora.addDays(dias));
  diasVence_->setText(QString::number(dias));
  for (QLineEdit* c : {exento_, bi_[0], bi_[1], bi_[2], imp_[0], imp_[1], imp_[2], total_})
    CamposFormulario::Valor_CampoMoneda(c, Monto());
  aplicarTipoOperacion(tipoOperacion_->currentIndex());
  local_FocoPrimerCampo();
}

// ------------------------------------------------------------ operations

QString frmCompras::CodigoProveedor() const {
  // The code is in the editable box for a new purchase and in the fixed one for a saved purchase.
  // Reading the wrong one could give the supplier of the previous purchase, since LimpiarVentana()
  // leaves it in the editable box.
  return Agregar() ? cmbCodigo_->currentText().trimmed() : txtCodigo_->text().trimmed();
}

// Index 1 is the purchase with tax and index 0 the expense. The choice is remembered for the next
// new purchase, and opening a saved purchase passes through here too, so its kind also becomes the
// one proposed next.
void frmCompras::aplicarTipoOperacion(int indice) {
  tipoOperacionRecordado_ = indice;
  ConImpuesto(indice == 1);
  aplicarCompraAfectada();
}

// A new credit or debit note with tax follows the purchase it affects: if that purchase is found,
// its deductible tick is copied and locked. Without an answer the tick is left alone and stays the
// user's. The flag is dropped first, so changing the type or the number unlocks the box before it
// is looked up again.
void frmCompras::aplicarCompraAfectada() {
  deducibleDeLaAfectada_ = false;
  if (Agregar() && e_.db && conImpuesto_ && CompraAfectadaNota::EsNota(TipoDocumentoSeleccionado())) {
    const std::optional<bool> deducible =
        CompraAfectadaNota::CreditoDeducible(*e_.db, e_.sesion.idCompania, CodigoProveedor(), afectada_->text());
    if (deducible) {
      deducible_->setChecked(*deducible);
      deducibleDeLaAfectada_ = true;
    }
  }
  deducible_->setEnabled(deducibleEditable());
}

bool frmCompras::deducibleEditable() const {
  return PermitirEdicion() && creditoFiscal_->isChecked() && !deducibleDeLaAfectada_;
}

// Fits the window to a purchase with tax or to an expense: visible boxes, who writes the total,
// and import mode. The boxes show only when a purchase is open as well, so with nothing open it
// still records the kind but reveals nothing.
void frmCompras::ConImpuesto(bool p) {
  const bool v = p && CampoMostrar();
  for (QWidget* w : std::initializer_list<QWidget*>{
           tipoDocumento_, doc_, control_, afectada_, pedido_, fechaFactura_, lblControl_, lblAfectada_, lblPedido_,
           lblFechaFactura_, lblExento_, exento_, esImp_, planilla_, creditoFiscal_, deducible_, chkDescuento_})
    w->setVisible(v);
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    // A class the company has no rate for takes no amounts; a saved
    // purchase still shows a class it booked.
    const MontosCompra& m = totalizacion().montos();
    const bool clase = totalizacion().ClaseConTasa(c) || !m.BaseDeClase[c].esCero() ||
                       !m.ImpuestoDeClase[c].esCero() || !m.RedondeoDeClase[c].esCero();
    for (QWidget* w : std::initializer_list<QWidget*>{bi_[c], imp_[c], lblBi_[c], lblImp_[c], lblRet_[c]})
      w->setVisible(v && clase);
  }
  descuento_->setVisible(v && chkDescuento_->isChecked());
  lblDescuento_->setVisible(descuento_->isVisible());
  abrirImpuesto_->setVisible(false);
  // Withholding is offered in new purchases with tax, and only when the tax engine has a
  // withholding scheme other than "DEF".
  retencion_->setVisible(v && Agregar() && motor_->EsquemaRetencionActual() != QLatin1String("DEF"));
  if (Agregar()) creditoFiscal_->setChecked(p);
  // With tax the total is a sum, so it is read only and skipped by the focus; in a new expense it
  // is the amount the user types. A saved purchase keeps it read only in both cases.
  total_->setReadOnly(!Agregar() || p);
  total_->setFocusPolicy(p ? Qt::NoFocus : Qt::StrongFocus);
  // A summed total is not typed: its refusal belongs to the amount boxes
  // (see totalSumadoOK), never to a box the user cannot enter or leave.
  filtro_->limitesMoneda(total_, !p, Monto());
  conImpuesto_ = p;
  // Switching to an expense clears modoImportacion_ for good. Going back to a purchase with tax
  // passes on the cleared value, so the import tick does not return by itself.
  if (!p) ModoImportacion(false);
  else ModoImportacion(modoImportacion_);
}

// Sole place that keeps the flag, the tick, the import form box and the totals page in step.
void frmCompras::ModoImportacion(bool p) {
  modoImportacion_ = p;
  planilla_->setEnabled(p);
  {
    const QSignalBlocker b(esImp_);
    esImp_->setChecked(p);
  }
  // Page 1, the import rate, shows only for a new import with tax, whose amounts come from the
  // cost form at validation. A saved import shows page 0 with its booked amounts.
  paneles_->setCurrentIndex(p && Agregar() && conImpuesto_ ? 1 : 0);
}

// Turns a document code into its place in the list: 5 is found at index 2, the debit note. A code
// not in kTipos falls back to index 0, the invoice. Types other than the invoice enable the
// affected invoice box.
void frmCompras::EstablecerTipoDocumento(qint32 codigo) {
  int indice = 0;
  for (int i = 0; i < 4; ++i)
    if (kTipos[i] == codigo) indice = i;
  tipoDocumento_->setCurrentIndex(indice);
  const bool afecta = indice != 0;
  afectada_->setEnabled(afecta);
  lblAfectada_->setEnabled(afecta);
}

// The way back from list place to code: index 1 gives 6. No selection gives 0, the invoice.
qint32 frmCompras::TipoDocumentoSeleccionado() const {
  const int i = tipoDocumento_->currentIndex();
  return i >= 0 && i < 4 ? kTipos[i] : 0;
}

bool frmCompras::CreditoFiscalDeducibleMarcado() const {
  return creditoFiscal_->isChecked() && deducible_->isChecked();
}

// Replaces the tax engine with a freshly loaded one and keeps the amounts. They are copied out
// first and the calculator is dropped before the engine it was built on; the other order would
// leave it, for a moment, over an engine that is gone.
void frmCompras::NuevoMotorImpuestos() {
  MontosCompra m = totalizacion_ ? totalizacion_->montos() : MontosCompra{};
  totalizacion_.reset();
  motor_ = std::make_unique<clsImpuesto>();
  if (e_.db) AlmacenImpuestos::CargarTabla(*e_.db, *motor_);
  totalizacion_ = std::make_unique<TotalizacionCompra>(*motor_, Agregar());
  totalizacion_->montos() = m;
  // On the first call, from the constructor, the boxes do not exist yet and there is nothing to
  // paint.
  if (bi_[0]) ActualizarTotalizacion(false);
}

// Empties the window and leaves it waiting for a supplier. It does not change the mode, so after a
// saved purchase establecerAgregar(true) has to come first, or the locks would still be those of a
// saved one.
void frmCompras::LimpiarVentana() {
  // The amounts are zeroed before the engine is renewed, because NuevoMotorImpuestos() carries
  // them across and repaints them; done after, the old figures would stay in the boxes.
  totalizacion().montos() = MontosCompra{};
  NuevoMotorImpuestos();
  diasVence_->setText(QStringLiteral("0"));
  ModoImportacion(false);
  planilla_->clear();
  verImportacion_->setVisible(false);
  CamposFormulario::Valor_CampoMoneda(total_, Monto());
  for (QLineEdit* c : {doc_, control_, descripcion_, afectada_, pedido_}) c->clear();
  // nuevaCompra() disabled this box, and it has to be enabled again before it can take the focus
  // below.
  cmbCodigo_->setEnabled(true);
  abrirProveedor_->setEnabled(true);
  MostrarComprobanteRetencion(QString());
  idCompra_ = 0;
  local_MostrarCampos(false);
  cmbCodigo_->setFocus();
  // The last supplier stays in the box for the next purchase, selected: a
  // code typed now replaces it instead of being added to it.
  if (QLineEdit* texto = cmbCodigo_->lineEdit()) texto->selectAll();
}

void frmCompras::PrepararNuevaCompra() {
  cmbCodigo_->setEnabled(true);
  abrirProveedor_->setEnabled(true);
  establecerAgregar(true);
  LimpiarVentana();
}

void frmCompras::MostrarNombreProveedor(const QString& codigo) {
  nombreProveedor_->clear();
  if (e_.db)
    nombreProveedor_->setText(
        LecturaCompra(*e_.db, e_.sesion.idCompania, e_.sesion.idSedeCompania).NombreProveedor(codigo));
}

// For a new purchase the net after discount can be refreshed along with the total; a saved one had
// it painted while loading.
void frmCompras::MostrarTotalGeneral(bool refrescarNeto) {
  if (refrescarNeto && Agregar()) MostrarNetoDescuento();
  CamposFormulario::Valor_CampoMoneda(total_, totalizacion().montos().TotalDeCompra);
}

// Links to goods documents need a stored purchase with tax, so a new purchase or an expense does
// not show them.
void frmCompras::MostrarEnlacesInventario(bool mostrar) {
  frInventario_->setVisible(mostrar && !Agregar() && conImpuesto_);
}

void frmCompras::crearDesdeEntrada() {
  if (RegistroUnico() || !PermitirEdicion()) return;
  if (!inventario_) {
    noDisponible(QStringLiteral("La creación de compras desde entradas de inventario"));
    return;
  }
  inventario_->CrearDesdeEntrada();
}

// True means the window is free for a new purchase. One being typed is given up only after a Yes,
// with No as the default answer, while a saved one is closed without a question.
bool frmCompras::cerrarAntesDeCrear() {
  if (!CampoMostrar()) return true;
  if (Agregar()) {
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea abandonar esta operación?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) != vb::Yes)
      return false;
    LimpiarVentana();
    return true;
  }
  establecerAgregar(true);
  local_MostrarCampos(false);
  LimpiarVentana();
  return true;
}

// Starts a purchase from a goods receipt by walking the same path as a typed supplier, then
// filling in the header and, if they add up, the amounts. The supplier goes first because its
// confirmation resets the fields that are filled afterwards.
void frmCompras::compraDesdeEntrada(const EnlacesCompraInventario::EntradaLibre& e) {
  // The receipt's supplier starts a new purchase as if typed.
  cmbCodigo_->setEditText(e.idProveedor);
  bool cancelar = false;
  cmbCodigo_Validate(cancelar);
  if (cancelar || !CampoMostrar() || !Agregar()) return;
  // Setting the index by code does not emit activated, so the operation is applied by hand on the
  // next line.
  tipoOperacion_->setCurrentIndex(1);
  aplicarTipoOperacion(1);
  // Goods bought carry a fully deductible fiscal credit: the box proposes
  // it, and the purchase keeps what the user leaves in it.
  deducible_->setChecked(true);
  doc_->setText(e.documento);
  control_->setText(e.control);
  pedido_->setText(e.pedido);
  // The purchase needs a description: the receipt's is proposed.
  if (descripcion_->text().trimmed().isEmpty()) descripcion_->setText(e.descripcion);
  if (e.fechaDoc.isValid()) fechaFactura_->setDateTime(e.fechaDoc);
  if (e.vence.isValid()) fechaVence_->setDateTime(e.vence);
  diasVence_->setText(QString::number(e.diasVence));
  // The window keeps a purchase's days from its own date, and its due date
  // follows them when it is saved: the supplier's terms run from today, a
  // receipt's own due date is kept by counting the days up to it (none
  // when it is already past). The due date shown is the one stored.
  const QDateTime hoy = leerFecha(fecha_);
  // With today at 10 March, a receipt due on 30 March gives 20 days, and one due on 1 March gives
  // 0. aplicarFechaVence() then writes the due date back from those days, so the two boxes agree.
  if (!e.plazoDelProveedor && e.vence.isValid() && hoy.isValid())
    diasVence_->setText(QString::number(std::max<qint64>(0, hoy.date().daysTo(e.vence.date()))));
  aplicarFechaVence();
  EntradaOrigen(e.idIngreso, e.rwvs);
  // The amounts are the receipt's: each line's base, exempt amount and tax
  // under the current tax of its class, its discount on the total and its
  // charges, as the bulk conversion books them. They are read apart and
  // taken only when they make the receipt's tax and total; otherwise the
  // purchase keeps the empty amounts its supplier's confirmation gave it,
  // to be typed (and its total box, still at zero, is not visited: it
  // would refuse to be left).
  QString motivo;
  clsImpuesto leido;
  ImpuestosEntradaCompra::Encabezado entrada;
  // The database needs no test here: cmbCodigo_Validate() cancels without one, and this method has
  // then already returned. The reading must succeed before the match is tried, and whichever fails
  // leaves the reason shown to the user.
  if (!ImpuestosEntradaCompra::CargarEn(*e_.db, leido, e.idIngreso, e.idProveedor, motivo, &entrada) ||
      !ImpuestosEntradaCompra::Cuadra(leido, entrada, e.idIngreso, motivo)) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
  } else {
    *motor_ = std::move(leido);
    // The tax engine has just been replaced by the receipt's, so the amounts are emptied and
    // worked out again from it. Figures or typed marks left from before would mix with the
    // receipt's.
    totalizacion().montos() = MontosCompra{};
    totalizacion().ActualizarTotalizacion(false);
    retencion_->setChecked(totalizacion().SujetoARetencion());
    pintarMontos();
    total_->setFocus();
  }
  exento_->setFocus();
}

// Callers pass false after the engine was loaded or replaced, and true after amounts were changed
// in the window, as with a typed tax or import costs. An expense has no bases to set, so the
// second case does nothing for it.
void frmCompras::ActualizarTotalizacion(bool establecerBases) {
  if (!conImpuesto_ && establecerBases) return;
  totalizacion().ActualizarTotalizacion(establecerBases);
  pintarMontos();
}

// Copies the calculator's state to the boxes and does no arithmetic on the engine, so it can be
// called again freely.
void frmCompras::pintarMontos() {
  TotalizacionCompra& t = totalizacion();
  const MontosCompra& m = t.montos();
  CamposFormulario::Valor_CampoMoneda(exento_, m.ExentoDeCompra);
  for (int c = 0; c < MontosCompra::kClases; ++c) {
    lblBi_[c]->setText(t.TextoBase(c));
    lblImp_[c]->setText(t.TextoImpuesto(c));
    lblRet_[c]->setText(t.TextoRetenido(c));
    // The base is shown with its rounding, to match the printed document: a base of 100.00 with a
    // rounding of 0.01 reads 100.01. The two stay apart in the amounts.
    CamposFormulario::Valor_CampoMoneda(bi_[c], m.BaseDeClase[c] + m.RedondeoDeClase[c]);
    CamposFormulario::Valor_CampoMoneda(imp_[c], m.ImpuestoDeClase[c]);
  }
  // In an expense the total is what the user types, so painting leaves it alone.
  if (conImpuesto_) CamposFormulario::Valor_CampoMoneda(total_, m.TotalDeCompra);
  MostrarNetoDescuento();
}

void frmCompras::MostrarNetoDescuento() { lblDescuento_->setText(totalizacion().TextoNetoDescuento()); }

void frmCompras::MostrarComprobanteRetencion(const QString& numero) {
  comprobante_[0]->setVisible(!numero.isEmpty());
  comprobante_[1]->setVisible(!numero.isEmpty());
  comprobante_[1]->setText(numero);
}

bool frmCompras::validarBase(int clase) {
  if (totalizacion().TeclearBase(clase, leerMonto(bi_[clase]))) pintarMontos();
  return true;
}

// A typed tax that changes something makes the printed base worth asking for, then the totals are
// worked out again from the amounts. If the calculator reports no change, the user is not asked.
bool frmCompras::validarImpuesto(int clase) {
  TotalizacionCompra& t = totalizacion();
  if (!t.TeclearImpuesto(clase, leerMonto(imp_[clase]))) return true;
  verificarRedondeoBase(clase);
  ActualizarTotalizacion(true);
  return true;
}

void frmCompras::verificarRedondeoBase(int clase) {
  TotalizacionCompra& t = totalizacion();
  // The earlier rounding is dropped first, so the new difference is measured from the plain base
  // and not added to the last one.
  t.montos().RedondeoDeClase[clase] = Monto();
  // Stays empty when there is no way to ask or the user gives no amount; AplicarRedondeo()
  // receives that as it is. A difference it finds too high is only reported to the user here.
  std::optional<Monto> impresa;
  if (e_.pedirMonto)
    impresa = e_.pedirMonto(this,
                            QStringLiteral("Favor acomode los decimales de la BASE IMPONIBLE según aparece en el "
                                           "documento fiscal de venta"),
                            t.montos().BaseDeClase[clase]);
  if (t.AplicarRedondeo(clase, impresa) == TotalizacionCompra::Redondeo::MuyAlto)
    ServicioMensajes::MsgBox(QStringLiteral("La diferencia de decimales es muy alta"), vb::Exclamation,
                             QStringLiteral("Redondeo de Base Imponible"));
}

bool frmCompras::validarExento() {
  if (totalizacion().TeclearExento(leerMonto(exento_))) pintarMontos();
  return true;
}

bool frmCompras::validarTotal() {
  // Only a new expense takes its total from the box; with tax the total is summed and must not be
  // overwritten by the text shown.
  if (!Agregar() || conImpuesto_) return true;
  totalizacion().montos().TotalDeCompra = leerMonto(total_);
  return true;
}

bool frmCompras::validarDescuento() {
  totalizacion().montos().DescuentoDeCompra = leerMonto(descuento_);
  // The amount as every other amount box shows it.
  CamposFormulario::Valor_CampoMoneda(descuento_, totalizacion().montos().DescuentoDeCompra);
  MostrarNetoDescuento();
  return true;
}

void frmCompras::clicRetencion(bool marcada) {
  // While the form is being filled, or for a saved purchase, the tick does not touch the booked
  // withholding.
  if (!Agregar() || llenando_ || !e_.db) return;
  totalizacion().MarcarRetencionIVA(*e_.db, CodigoProveedor(), marcada);
  pintarMontos();
}

// Due date is registration date plus days: 1 March and 15 days give 16 March. Days that are not a
// number, such as an empty box, or a blank registration date leave the due date as it was.
void frmCompras::aplicarFechaVence() {
  bool ok = false;
  const int dias = diasVence_->text().toInt(&ok);
  if (!ok) return;
  const QDateTime base = leerFecha(fecha_);
  if (base.isValid()) fechaVence_->setDateTime(base.addDays(dias));
}

void frmCompras::ponerFecha(QDateTimeEdit* d, const std::optional<QDateTime>& f) {
  d->setDateTime(f && f->isValid() ? *f : d->minimumDateTime());
}

// The lowest date comes back as an invalid QDateTime, so callers can test isValid() instead of
// knowing about that date.
QDateTime frmCompras::leerFecha(const QDateTimeEdit* d) {
  return d->dateTime() == d->minimumDateTime() ? QDateTime() : d->dateTime();
}

// ------------------------------------------------------ validation, posting

void frmCompras::bValidar_Click() {
  // For a saved purchase the button opens the supplier's account. For a new one it runs the box
  // checks, the check of the summed total and the save, in that order, and each failure stops
  // there with the typed data still in place.
  if (!CampoMostrar()) return;
  if (!Agregar()) {
    if (RegistroUnico()) {
      CamposFormulario::pitar();
      return;
    }
    if (e_.abrirCuentasProveedor)
      e_.abrirCuentasProveedor(this, CodigoProveedor());
    else
      noDisponible(QStringLiteral("El estado de cuenta del proveedor"));
    return;
  }
  if (!PermitirEdicion()) return;
  // A box still being typed in counts as left.
  if (!filtro_->validarTodo(this)) return;
  // The total box cannot take the focus in a purchase with tax, so its limit is checked here and
  // not by the box rules above.
  if (!totalSumadoOK()) return;
  if (!Local_GuardarRegistro(true)) return;
  if (RegistroUnico()) {
    hide();
    return;
  }
  // The stored purchase is opened again, which sets idCompra_ and leaves new mode; clasificar()
  // returns at once without both. If it cannot be opened, the window is prepared for another
  // purchase, as the save itself is already done.
  if (!AbrirCompra(ultimaGuardada_)) {
    PrepararNuevaCompra();
    return;
  }
  // A new purchase gets its accounting classification, then goods
  // receipts are linked.
  clasificar(true);
  // Goods receipts are linked next.
  if (inventario_ && inventario_->bAgregarNuevaEntrada()->isVisible()) inventario_->bAgregarNuevaEntrada()->setFocus();
}

ValidacionCompra::Opciones frmCompras::OpcionesValidacion() const {
  ValidacionCompra::Opciones vo;
  vo.idCompania = e_.sesion.idCompania;
  vo.esVenezuela = e_.esVenezuela;
  // An empty std::function throws when called. When the environment gives no source of tax
  // identity, one that returns a null pointer is passed instead, so the caller tests the result
  // and not the function.
  vo.identidadFiscal = e_.identidadFiscal ? e_.identidadFiscal
                                          : std::function<std::unique_ptr<IInfoFiscalCliente>()>(
                                                [] { return std::unique_ptr<IInfoFiscalCliente>(); });
  return vo;
}

// Lets cmbCodigo_Validate() apply the same supplier check as the final validation, but before
// anything has been typed.
bool frmCompras::ProveedorFiscalOK(const QString& codigo, bool conImpuesto) {
  if (!e_.db) return false;
  ValidacionCompra validacion(*e_.db, *preguntas_, OpcionesValidacion());
  return validacion.VerificarProveedorFiscal(codigo, conImpuesto);
}

// Gathers what the validation needs from the boxes. For an import the validation can come back
// through Preguntas to verificarDatosImportacion(), which changes the amounts, so totals must be
// read after this call and not before.
bool frmCompras::ValidarAntesDeGuardar(bool Preguntar) {
  if (!e_.db) return false;
  DatosValidacionCompra d;
  d.proveedor = CodigoProveedor();
  d.conImpuesto = conImpuesto_;
  d.agregar = Agregar();
  d.idCompra = idCompra_;
  d.tipoDocumento = TipoDocumentoSeleccionado();
  d.documento = doc_->text();
  d.descripcion = descripcion_->text();
  d.facturaAfectada = afectada_->text();
  d.modoImportacion = modoImportacion_;
  ValidacionCompra validacion(*e_.db, *preguntas_, OpcionesValidacion());
  const bool valida = validacion.ValidarAntesDeGuardar(d, Preguntar);
  // The validation works on d and may change these two texts. They are put back in the boxes, also
  // when it fails, because the save reads the boxes and the user should see what was used.
  descripcion_->setText(d.descripcion);
  afectada_->setText(d.facturaAfectada);
  return valida;
}

// Saves a new purchase: validate, copy the window into one record, attach the callbacks the save
// may need, and hand it all over. Saved purchases are refused here; their header goes through
// guardarEncabezado().
bool frmCompras::Local_GuardarRegistro(bool Avisar) {
  // Cleared first, so a failed save cannot leave the number of an earlier purchase for
  // bValidar_Click() to open.
  ultimaGuardada_ = 0;
  if (!Agregar() || !e_.db) return false;
  if (!ValidarAntesDeGuardar(false)) return false;

  CompraAGuardar c;
  RegistroCompra& r = c.encabezado;
  r.idProveedor = CodigoProveedor();
  r.FechaCreacion = leerFecha(fecha_);
  // The document date box is hidden in an expense, so its registration date serves for both.
  r.FechaFactura = conImpuesto_ ? leerFecha(fechaFactura_) : leerFecha(fecha_);
  r.Vencimiento = leerFecha(fechaVence_);
  r.RealizadoPor = e_.sesion.usuario.toUpper();
  r.Descripcion = descripcion_->text();
  r.Documento = doc_->text().trimmed().toUpper();
  r.NumeroControl = control_->text();
  r.TipoDocumento = TipoDocumentoSeleccionado();
  r.DocumentoAfectado = afectada_->text();
  r.NumeroPedido = pedido_->text().trimmed();
  c.fiscal = conImpuesto_;
  c.notaCredito = conImpuesto_ && EsNotaCredito();
  if (conImpuesto_) {
    const TotalesCompra t = totalizacion().TotalesConImpuesto(c.notaCredito);
    r.SubTotal = t.subtotal;
    r.Total = t.total;
    r.DescuentoAlTotal = t.descuento;
    r.CreditoFiscal = creditoFiscal_->isChecked();
    r.CreditoFiscalDeducible = CreditoFiscalDeducibleMarcado();
    c.motor = motor_.get();
    // The callback keeps a plain pointer to the calculator. That holds because Guardar() runs
    // below in this same method; a change of mode or engine in between would leave the pointer
    // dangling.
    const TotalizacionCompra* tot = &totalizacion();
    c.guardarRedondeos = [tot](clsDB& db, qint32 id, bool nc) { return tot->GuardarRedondeosBase(db, id, nc); };
    if (modoImportacion_) {
      // Import and agent data travel only with an import. They were filled during the validation
      // above, when the cost form was accepted.
      c.importacion = datosImportacion_;
      c.agente.numero = agente_.numero;
      c.agente.control = agente_.control;
      c.agente.fecha = agente_.fecha;
    }
  } else {
    const TotalesCompra t = totalizacion().TotalesGasto();
    r.SubTotal = t.subtotal;
    r.Total = t.total;
    r.CreditoFiscal = false;
  }
  c.idEntradaOrigen = entradaOrigen_;
  c.rwvsEntradaOrigen = entradaOrigenRwvs_;

  GuardadoCompra::Opciones go;
  go.posteo.sesion = e_.sesion;
  go.posteo.inventario = e_.inventario;
  go.posteo.permiso = e_.permiso;
  go.posteo.cajaAbierta = e_.cajaAbierta;
  go.posteo.pagarEfectivo = e_.pagarEfectivo;
  go.posteo.nombreTipoDocumento = [](qint32 tipo) {
    switch (tipo) {
      case 0: return QStringLiteral("Factura");
      case 1: return QStringLiteral("Nota de entrega");
      case 2: return QStringLiteral("Presupuesto");
      case 6: return QStringLiteral("Nota de crédito");
      default: return QStringLiteral("Doc.");
    }
  };
  go.retieneIVAAProveedores = e_.retieneIVAAProveedores;
  go.tituloVentana = windowTitle();
  go.tituloPrograma = e_.tituloPrograma;
  // A new purchase has no number while its picture is taken, so storing the image waits for a
  // callback that receives the number.
  if (imagen_) {
    IImagenesOpciones* imagen = imagen_.get();
    go.guardarImagen = [imagen](qint32 id) { return imagen->ActualizarImagen(QString::number(id), 0, 0, true); };
  }
  // These callbacks are set only when the environment offers the service, so the save can tell an
  // absent one from one that does nothing.
  if (e_.pagarProveedor)
    go.pagarAhora = [this](qint32 idMovimiento, const QString& proveedor) {
      e_.pagarProveedor(this, idMovimiento, proveedor);
    };
  if (e_.abrirComprobantesRetencion) go.abrirComprobantes = [this] { e_.abrirComprobantesRetencion(this); };
  GuardadoCompra guardado(*e_.db, *preguntas_, go);
  if (!guardado.Guardar(c, Avisar)) return false;
  ultimaGuardada_ = guardado.IdCompra();
  return true;
}

// Shows the import cost form and turns its result into the purchase amounts. Returning false when
// the user gives up lets the validation stop the save; the amounts, import data and agent invoice
// then stay as they were, apart from the form number copied in first.
bool frmCompras::verificarDatosImportacion() {
  datosImportacion_.NumeroPlanilla = planilla_->text().trimmed();
  // The list position is the tax class; with nothing selected (-1) class 0 is used.
  const int clase = std::max(0, modoAlicuota_->currentIndex());
  EntornoCostosImportacion entorno = e_.costosImportacion;
  // The environment's own rates win; only when it has none are the rates taken from this window's
  // engine. A rate that cannot be read becomes zero.
  if (!entorno.tasaClase) {
    const clsImpuesto* motor = motor_.get();
    entorno.tasaClase = [motor](int c) {
      return Monto::leerInvariante(motor->AlicuotaPredeterminada(c).toString()).value_or(Monto());
    };
  }
  entorno.abreviaturaImpuesto = motor_->SiglasPredeterminadas();
  frmCostosImportacion f(entorno, this);
  f.setOfrecerAsentarCompra(false);
  f.PrepararFormMovimiento(datosImportacion_, false, false, false, clase, 0);
  f.exec();
  const bool aceptado = f.SeAcepto();
  if (aceptado) {
    datosImportacion_ = f.RespuestaMovimiento();
    planilla_->setText(f.NumeroPlanillaLiquidacion());
    if (f.GeneraCompraAduana()) {
      agente_.numero = f.FacturaAgente();
      agente_.control = f.ControlAgente();
      agente_.fecha = f.FechaFacturaAgente();
    } else {
      // Clears the agent's invoice from an earlier pass through the form, so it does not follow an
      // import that no longer has one.
      agente_ = {};
    }
    // The whole nationalised cost goes to the chosen class. The exempt amount and the other bases
    // are zeroed first, since running the form twice with different classes would otherwise count
    // the cost twice.
    MontosCompra& m = totalizacion().montos();
    m.ExentoDeCompra = Monto();
    for (int c = 0; c < MontosCompra::kClases; ++c) m.BaseDeClase[c] = Monto();
    m.BaseDeClase[clase] = CostosImportacion::CostoNacionalizado(datosImportacion_.Liquidacion, true);
    ActualizarTotalizacion(true);
  }
  return aceptado;
}

// ------------------------------------------------------------- the rest

bool frmCompras::eventFilter(QObject* objeto, QEvent* evento) {
  // The filter receives events of the whole application, so the widget's window is compared before
  // a key is acted on. A true result ends the event here, and the focused box does not see it.
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType() &&
      static_cast<QWidget*>(objeto)->window() == this) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Holding a key down sends repeated releases; they are skipped so that one press of Page Down
    // moves one purchase.
    if (!k->isAutoRepeat() && teclaSoltada(k)) return true;
  }
  // While the list of suppliers is open it holds the keys: Enter there
  // takes the supplier chosen in it, or the code typed, at once.
  // (popup() makes the list when there is none: asked only of a key in a
  // list, once the window is built.)
  if (evento->type() == QEvent::KeyPress && completador_ && qobject_cast<QAbstractItemView*>(objeto) &&
      objeto == completador_->popup()) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      QAbstractItemView* lista = completador_->popup();
      // With a row chosen, its completion text replaces what was typed. With none, the typed text
      // is validated as it stands.
      const QModelIndex i = lista->currentIndex();
      if (i.isValid()) cmbCodigo_->setEditText(i.data(completador_->completionRole()).toString());
      lista->hide();
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      return true;
    }
  }
  // Enter is consumed even when the code is refused; otherwise the dialog could go on to press its
  // default button.
  if (objeto == cmbCodigo_ && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      return true;
    }
    if (k->key() == Qt::Key_Space) {
      // The key goes in by reference, and a zero coming back means it was used up, so the space is
      // not typed into the box.
      int tecla = CajaCodigo::kEspacio;
      CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, 1, tecla);
      return tecla == 0;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

// Closes one level at a time: an open purchase first, and the window only when none is open. In
// single record mode the window hides straight away.
void frmCompras::bCancelar_Click() {
  if (RegistroUnico()) {
    hide();
    return;
  }
  if (CampoMostrar()) {
    if (Agregar()) {
      if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea abandonar esta operación?"),
                                   vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) != vb::Yes)
        return;
      LimpiarVentana();
    } else {
      // The mode goes back to new before clearing, because LimpiarVentana() sets the locks from it
      // and does not change it.
      establecerAgregar(true);
      local_MostrarCampos(false);
      LimpiarVentana();
    }
    return;
  }
  hide();
}

void frmCompras::keyReleaseEvent(QKeyEvent* e) {
  if (!teclaSoltada(e)) FichaRegistro::keyReleaseEvent(e);
}

// Returns whether the key was used. Both the application filter and keyReleaseEvent() rely on that
// answer: false lets the key carry on to the widget or the base class.
bool frmCompras::teclaSoltada(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F3:
      crearDesdeEntrada();
      return true;
    case Qt::Key_F7:
      // Kept for the administrators' group.
      if (e_.esAdministrador && e_.esAdministrador()) {
        if (e_.abrirConversionEntradas)
          e_.abrirConversionEntradas(this);
        else
          noDisponible(QStringLiteral("La conversión de entradas de mercancía en compras"));
      } else {
        ServicioMensajes::MsgBox(QStringLiteral("Favor inicie el sistema como usuario DEF"), vb::Exclamation,
                                 e_.tituloPrograma);
      }
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // In a new purchase the page keys are left to the boxes, as moving away would lose what is
      // typed.
      if (Agregar()) return false;
      // Page Down goes to the next purchase and Page Up to the previous. Control, when it is the
      // one modifier held, keeps to the same supplier.
      navegar(e->key() == Qt::Key_PageDown, e->modifiers() == Qt::ControlModifier);
      return true;
    default:
      return false;
  }
}

void frmCompras::navegar(bool siguiente, bool delProveedor) {
  if (Agregar() || RegistroUnico() || !CampoMostrar() || !e_.db) return;
  LecturaCompra lectura(*e_.db, e_.sesion.idCompania, e_.sesion.idSedeCompania);
  const std::optional<qint32> n = lectura.Vecina(idCompra_, siguiente, delProveedor ? txtCodigo_->text() : QString());
  // At either end of the list there is no neighbour; the window beeps and stays on the current
  // purchase.
  if (!n) {
    CamposFormulario::pitar();
    return;
  }
  AbrirCompra(*n);
}

void frmCompras::closeEvent(QCloseEvent* e) {
  // The close box hides the window.
  e->ignore();
  hide();
}

// Rejecting a dialog, as Escape does, hides the window and leaves the open purchase as it is,
// without the question bCancelar_Click() asks.
void frmCompras::reject() { hide(); }

void frmCompras::verDatosImportacion() {
  frmCostosImportacion f(e_.costosImportacion, this);
  f.PrepararVistaGuardada(datosImportacion_);
  f.exec();
}

// For a saved purchase the picture is stored at once under its number, if editing is permitted.
// For a new one it only stays in the image service, and the callback set in
// Local_GuardarRegistro() stores it later.
void frmCompras::foto() {
  if (!imagen_) {
    noDisponible(QStringLiteral("La digitalización de documentos"));
    return;
  }
  imagen_->EventoPBFicha_Click();
  if (Agregar() || idCompra_ == 0) return;
  if (!PermitirEdicion()) {
    ServicioMensajes::MsgBox(QStringLiteral("No dispone de permisos para guardar esta imagen"), vb::Exclamation,
                             e_.tituloPrograma);
    return;
  }
  imagen_->ActualizarImagen(QString::number(idCompra_), 0, 0, true);
}

void frmCompras::noDisponible(const QString& que) { ServicioVecino::avisarNoDisponible(que); }

// Made on first use and kept for the life of the window. Database and session are given as
// functions, so they are read from e_ each time, while the validation settings are copied once and
// would not follow a later change.
AccionesMantenimientoCompra& frmCompras::acciones() {
  if (!acciones_) {
    AccionesMantenimientoCompra::Entorno a = AccionesMantenimientoCompra::EntornoAplicacion();
    a.base = [this] { return e_.db; };
    a.sesion = [this] { return e_.sesion; };
    a.validacion.idCompania = e_.sesion.idCompania;
    a.validacion.esVenezuela = e_.esVenezuela;
    a.validacion.identidadFiscal = e_.identidadFiscal ? e_.identidadFiscal
                                                      : std::function<std::unique_ptr<IInfoFiscalCliente>()>(
                                                            [] { return std::unique_ptr<IInfoFiscalCliente>(); });
    a.eliminarImagenes = [this](clsDB&, const QString& clave, QString& motivo) {
      // Without an image service there is nothing to delete, which counts as success. A failed
      // deletion answers false and fills in the reason.
      if (!imagen_ || imagen_->EliminarImagen(clave, 0)) return true;
      motivo = QStringLiteral("No se pudieron eliminar las imágenes de la compra.");
      return false;
    };
    // Runs last, just before the actions are built, so the environment can replace any of the
    // settings above.
    if (e_.mantenimiento) e_.mantenimiento(a);
    acciones_ = std::make_unique<AccionesMantenimientoCompra>(std::move(a));
  }
  return *acciones_;
}

void frmCompras::cerrarCompra() {
  establecerAgregar(true);
  local_MostrarCampos(false);
  LimpiarVentana();
}

// Does for the summed total what the box rules do for typed amounts. An expense passes at once,
// since its total box can be entered and is checked like the others.
bool frmCompras::totalSumadoOK() {
  if (!conImpuesto_) return true;
  const ReglasCampos::Resultado r = ReglasCampos::validarMonto(CamposFormulario::textoDe(total_), true, Monto(), false,
                                                               Monto(), filtro_->ajustes().sDefaultMascaraMoneda);
  if (!r.cancelar) return true;
  // The total adds up the amounts: the user is sent to the first of them
  // that can be typed in, told as the total box would tell it.
  QWidget* caja = nullptr;
  // Boxes are tried in screen order. A class without a rate is hidden and so is passed over, and
  // on the import page none of them is visible, in which case the message is shown on its own.
  for (QLineEdit* c : {exento_, bi_[0], bi_[1], bi_[2], imp_[0], imp_[1], imp_[2]}) {
    if (c->isVisible() && c->isEnabled() && !c->isReadOnly() && c->focusPolicy() != Qt::NoFocus) {
      caja = c;
      break;
    }
  }
  if (caja) {
    caja->setFocus(Qt::OtherFocusReason);
    CamposFormulario::mostrarGlobo(caja, r.mensaje);
  } else {
    ServicioMensajes::MsgBox(r.mensaje, vb::Exclamation, windowTitle());
  }
  return false;
}

void frmCompras::anular() {
  if (Agregar() || idCompra_ <= 0 || !e_.db) return;
  // The window is emptied only when the purchase was really voided; after a refusal it stays on
  // screen unchanged.
  if (acciones().Anular(this, idCompra_, PermitirEdicion())) cerrarCompra();
}

// Stores the header of a saved purchase; its amounts are not part of what is sent. If the actions
// refuse, the typed texts stay in the boxes to be corrected.
void frmCompras::guardarEncabezado() {
  if (Agregar() || idCompra_ <= 0 || !e_.db) return;
  if (!filtro_->validarTodo(this)) return;
  EncabezadoCompra h;
  h.idCompra = idCompra_;
  h.Descripcion = descripcion_->text();
  h.Documento = doc_->text().trimmed().toUpper();
  h.NumeroControl = control_->text().trimmed();
  h.DocumentoAfectado = afectada_->text();
  h.NumeroPedido = pedido_->text().trimmed();
  h.FechaCreacion = fecha_->dateTime();
  h.FechaFactura = fechaFactura_->dateTime();
  h.Vencimiento = fechaVence_->dateTime();
  h.CreditoFiscalDeducible = CreditoFiscalDeducibleMarcado();
  if (!acciones().GuardarEncabezado(this, h, PermitirEdicion(), preguntas_.get())) return;
  // The stored header, with its new stamp.
  AbrirCompra(idCompra_);
}

// Opens the purchase chosen in the review list. An id of zero or less means that nothing was
// chosen, and the window stays as it is without a message.
void frmCompras::revisar(int modo) {
  if (!e_.db || RegistroUnico()) return;
  const qint32 id = acciones().Revisar(this, modo);
  if (id > 0 && !AbrirCompra(id))
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo abrir la compra ") + QString::number(id), vb::Exclamation,
                             windowTitle());
}

void frmCompras::cambiarClasificacion() { clasificar(false); }

// noCancelar is true right after a purchase is saved and false from the button. Without a result
// the label and the deductible tick keep their values; with one, both change together.
void frmCompras::clasificar(bool noCancelar) {
  if (Agregar() || idCompra_ <= 0 || !e_.db) return;
  if (auto c = acciones().Clasificar(this, idCompra_, noCancelar, PermitirEdicion())) {
    lblClasificacion_->setText(c->etiqueta);
    deducible_->setChecked(c->creditoFiscalDeducible);
  }
}
