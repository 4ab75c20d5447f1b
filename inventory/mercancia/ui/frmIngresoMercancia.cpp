/*
 * Runs the window where one stock movement, an entry or an exit of goods, is composed, saved,
 * looked up and voided. An accepted supplier code, or a document key, goes through
 * Local_LlenarForm, which either starts a new document or loads a stored one. The lines live in
 * renglones_, which the line strip, the import panel, the grid painting and the saving engine
 * share, while the rest of the document sits in documento_, numeroCC_ and the header boxes. After
 * a change the code repaints the grid, recalculates the totals and passes Condiciones() through
 * EstadoFichaMercancia to aplicarEstado, which sets what can be seen and used. validar() collects
 * the document, lets GuardadoMercancia store it and then shows it as read back from the database.
 * Leaving the window hides it or returns it to the introduction.
 */
#include "frmIngresoMercancia.h"

#include "diseno/ui/MemoriaVentana.h"
#include "companias/CorrelativosSede.h"
#include "companias/TextosPais.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"

#include <QApplication>
#include <cstdlib>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ColumnasRenglonesMercancia.h"
#include "ui/ControlesFichaProveedor.h"
#include "MenuRenglonesMercancia.h"
#include "PanelImportacionMercancia.h"
#include "PanelLineaMercancia.h"
#include "PanelPedidosWebMercancia.h"
#include "mercancia/PedidosWebMercancia.h"
#include "mercancia/LineasLoteEntradaRenglon.h"
#include "DialogoBusquedaMercancia.h"
#include "mercancia/BusquedaMercancia.h"
#include "mercancia/EncabezadoMercanciaLeido.h"
#include "mercancia/InicioDocumentoMercancia.h"
#include "mercancia/FilasMovimientoMercancia.h"
#include "mercancia/FuenteRenglonMercanciaDB.h"
#include "mercancia/IEstadoVentanaMercancia.h"
#include "mercancia/LecturaEncabezadoMercancia.h"
#include "mercancia/PosteoOpuestosYCapas.h"
#include "mercancia/SalidaVentanaMercancia.h"
#include "mercancia/ReversionMercancia.h"
#include "mercancia/CargaConteoMercancia.h"
#include "DialogoCorreccionNumerosMercancia.h"
#include "ImpresionMercancia.h"
#include "PinturaRenglonesMercancia.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/ExistenciaCero.h"
#include "mercancia/ConsultasOpuestosMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "traslados/ListaDepositos.h"
#include "backoffice/ui/frmDescuentos.h"
#include "campos/ReglasCampos.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Length given to AcomodarCodigo_STD_String when the typed supplier code is put into shape, before
// it is looked up.
constexpr int kLongitudCodigo = 12;
// Characters kept of a note. The cut comes after trimming, so a note of 300 characters is stored
// as its first 255. The editor's caption in EditarObservaciones spells out the same number, so the
// two have to change together.
constexpr int kLimiteNotas = 255;

// Decodes a narrow literal as UTF-8. The captions with accents need it: read as Latin-1, each
// accented letter would show as two characters.
QString texto(const char* t) { return QString::fromUtf8(t); }

constexpr auto etiqueta = &ControlesFichaProveedor::Etiqueta;
constexpr auto caja = &ControlesFichaProveedor::Caja;
constexpr auto fecha = &ControlesFichaProveedor::Fecha;

// Returns a button without a parent. The layout it is added to passes it to the widget that holds
// that layout, which then owns it.
QPushButton* boton(const char* nombre, const char* t) {
  auto* b = new QPushButton(texto(t));
  b->setObjectName(QLatin1String(nombre));
  // An auto-default button in a dialog can be pressed by Enter typed in a field, and here Enter in
  // the supplier box has its own meaning.
  b->setAutoDefault(false);
  return b;
}

// A locked box still shows its text but takes no typing.
void bloquear(QWidget* w, bool bloqueado) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    // Read-only rather than disabled, so the number can still be selected and copied.
    l->setReadOnly(bloqueado);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // For a combo only the typing is stopped; the lock itself is also left in the dynamic property
    // "bloqueado".
    if (c->isEditable() && c->lineEdit()) c->lineEdit()->setReadOnly(bloqueado);
    c->setProperty("bloqueado", bloqueado);
  }
}

// Notes made one line and cut, for the information panel.
QString resumenNotas(const QString& t) {
  QString una = t;
  // The pair must go first: replaced one character at a time, a Windows line break would leave two
  // dots instead of one.
  una.replace(QStringLiteral("\r\n"), QStringLiteral("."));
  una.replace(QLatin1Char('\n'), QLatin1Char('.'));
  una.replace(QLatin1Char('\r'), QLatin1Char('.'));
  // "Entrega parcial" becomes "Entrega pa...". The dots are added to a short note as well, so
  // "Roto" shows as "Roto..."; callers test for an empty note before coming here.
  return una.left(10) + QStringLiteral("...");
}

}  // namespace

// What the line entry reads of the window, each time it asks.
class frmIngresoMercancia::EstadoVentana : public IEstadoVentanaMercancia {
 public:
  // Keeps a reference, not copies, so each answer is the window's value at that moment. The object
  // is made before construir() creates the panels, which is why the getters that use importacion_
  // test it for null; Proveedor() and RenglonSeleccionado() need the finished window.
  explicit EstadoVentana(frmIngresoMercancia& v) : v_(v) {}
  bool Agregar() const override { return v_.Agregar(); }
  bool EsFormularioEntrada() const override { return v_.entrada_; }
  QString Inventario() const override { return v_.e_.inventario; }
  QString Proveedor() const override { return v_.cmbCodigo_->currentText().trimmed(); }
  QString Moneda() const override { return v_.importacion_ ? v_.importacion_->Moneda() : QString(); }
  // Without an import panel the rate reads "1" and FactorMoneda() gives a whole 1, so the text and
  // the factor agree and amounts stay in the local currency.
  QString TasaCambioTexto() const override {
    return v_.importacion_ ? v_.importacion_->CampoTasa()->text() : QStringLiteral("1");
  }
  TasaImpuesto FactorMoneda() const override {
    return v_.importacion_ ? v_.importacion_->FactorConversion() : TasaImpuesto::desdeEntero(1);
  }
  bool ModoImportacion() const override { return v_.EsModoImportado(); }
  bool PermisoDescuento() const override { return v_.permisoDescuento_; }
  bool AgruparNuevosRenglones() const override { return v_.agrupar_; }
  // Lines are counted from 1 here while the grid counts from 0: the third row has index 2 and is
  // returned as 3. The answer is 0 when there is no single selected row.
  qint32 RenglonSeleccionado() const override {
    const QList<QTreeWidgetItem*> s = v_.rejilla_->selectedItems();
    return s.size() == 1 ? v_.rejilla_->indexOfTopLevelItem(s.front()) + 1 : 0;
  }
  QString Titulo() const override { return v_.windowTitle(); }

 private:
  frmIngresoMercancia& v_;
};

// Whatever is not an exit counts as an entry, web orders included. The order of the body matters:
// the state object and the engine come before construir(), whose panels receive both, and
// local_InfoAdicional() comes after it because it ends by showing and hiding widgets.
frmIngresoMercancia::frmIngresoMercancia(EntornoMercancia entorno, ModoFichaMercancia modo, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)), modo_(modo), entrada_(modo != ModoFichaMercancia::Salida) {
  setObjectName(QStringLiteral("frmIngresoMercancia"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  Ficha(FichasMercancia::FichaDeModo(modo));
  // PedidosWebMercancia and FuenteRenglonMercanciaDB take their database by reference. A window
  // made without one gives them this empty clsDB, so that no null pointer is dereferenced.
  if (!e_.db) sinBase_ = std::make_unique<clsDB>();
  estado_ = std::make_unique<EstadoVentana>(*this);
  nuevoMotor();
  construir();
  ColumnasRenglonesMercancia::preparar(*rejilla_);
  CerrarAlGuardar(false);
  DejarRegistro(false);
  // While this is set closeEvent() asks before hiding the window; salir() also hands it to the
  // exit decision.
  descargar_ = true;
  agrupar_ = e_.agruparNuevosRenglones;
  // Label 5 is left blank in the table of captions because its text depends on the tax in use,
  // known only once nuevoMotor() has run.
  lbl_.at(5)->setText(impuesto_->SiglasPredeterminadas() + QStringLiteral(":"));
  // The mode the card was made for; an opener's first value may still
  // choose again.
  local_InfoAdicional(modo == ModoFichaMercancia::Salida    ? QVariant(true)
                      : modo == ModoFichaMercancia::OrdenWeb ? QVariant(1)
                                                             : QVariant(false));
  MostrarPanel(0, true);
  setMinimumSize(kAnchoMinimo, kAltoMinimo);
  resize(1000, 620);
  MemoriaVentana::Instalar(this)->RecordarLista(rejilla_);
  // The window starts on the introduction: no document fields, the default supplier code
  // highlighted and ready to be typed over.
  local_MostrarCampos(false);
  EstablecerEstadoCampos(nullptr, false, true);
}

// The filter was installed on the whole application. It is taken off before the members are
// destroyed, so an event delivered meanwhile cannot reach eventFilter() with members already gone.
frmIngresoMercancia::~frmIngresoMercancia() { qApp->removeEventFilter(this); }

QAbstractButton* frmIngresoMercancia::bGuardar() const { return validar_; }

// Gives null for a number outside the list instead of failing; once the window is built, 0 to 19
// are good.
QLabel* frmIngresoMercancia::lbl(int i) const { return i >= 0 && i < lbl_.size() ? lbl_.at(i) : nullptr; }
// The accessors from here on hand out widgets owned by the web, import and line panels. They
// dereference the panel without a test, so they can be used only once construir() has made it.
QComboBox* frmIngresoMercancia::cmbPuntoDestino() const { return panelWeb_->cmbPuntoDestino(); }
QLabel* frmIngresoMercancia::txtFechaDeEntrega() const { return panelWeb_->txtFechaDeEntrega(); }
QPushButton* frmIngresoMercancia::bDescargarVWEB() const { return panelWeb_->bDescargarVWEB(); }
QComboBox* frmIngresoMercancia::cmbMostrar() const { return importacion_->ListaProcedencia(); }
QWidget* frmIngresoMercancia::pCamposDivisa() const { return importacion_->PanelDivisa(); }
QComboBox* frmIngresoMercancia::cmbDivisa() const { return importacion_->ListaDivisas(); }
QLineEdit* frmIngresoMercancia::txtTasaImp() const { return importacion_->CampoTasa(); }
QComboBox* frmIngresoMercancia::cmbItem() const { return linea_->cmbItem(); }
QLabel* frmIngresoMercancia::txtDescripcion() const { return linea_->txtDescripcion(); }
QComboBox* frmIngresoMercancia::cmbUnidad() const { return linea_->cmbUnidad(); }
QLineEdit* frmIngresoMercancia::txtCantidad() const { return linea_->txtCantidad(); }
QLineEdit* frmIngresoMercancia::txtCU() const { return linea_->txtCU(); }
QLineEdit* frmIngresoMercancia::txtDescuento() const { return linea_->txtDescuento(); }
QComboBox* frmIngresoMercancia::cmbDeposito() const { return linea_->cmbDeposito(); }
QPushButton* frmIngresoMercancia::bAgregar() const { return linea_->bAgregar(); }

// Must run before construir(), because the line strip and the import panel are handed the address
// of the collection made here. Running it again would destroy that collection while the panels had
// been given the old one.
void frmIngresoMercancia::nuevoMotor() {
  if (e_.impuesto) impuesto_ = e_.impuesto();
  // Reached when the environment has no tax source and also when its source returns nothing. The
  // table is then loaded from the database, or stays as built when there is no database.
  if (!impuesto_) {
    impuesto_ = std::make_shared<clsImpuesto>();
    if (e_.db) AlmacenImpuestos::CargarTabla(*e_.db, *impuesto_);
  }
  // Stays null without a database; the collection of lines is created all the same, so the rest of
  // the window can use renglones_ without testing it.
  std::shared_ptr<IConsultasMercancia> consultas;
  if (e_.db) consultas = std::make_shared<ConsultasMercanciaDB>(*e_.db, e_.inventario);
  renglones_ = std::make_unique<clsRenglonESInventario>(impuesto_, consultas, e_.inventario);
  // Whether an item needs serials, and the lots of the opposite lines, are
  // read from the window's database.
  if (e_.db) renglones_->EstablecerConsultasOpuestos(std::make_shared<ConsultasOpuestosMercanciaDB>(*e_.db));
}

// ------------------------------------------------------------ layout

void frmIngresoMercancia::construir() {
  // The labels reached by number: 0 to 19.
  static const char* const kLbl[] = {"ARTICULO", "UNIDAD",        "CANT",          "COSTO UNIT.", "DESCUENTO",
                                     "",         "DEPOSITO",      "Sub Total:",    "Descuento:",  "Más cargos:",
                                     "Neto:",    "Renglones: 0",  "TOTAL A PAGAR:", "Fecha Doc.:", "Vence:",
                                     "Num. Doc:", "Total piezas: 0", "Control:",   "Pedido:",     "Procedencia:"};
  // The line entry and the import panel draw their own captions; their
  // numbers stay, kept aside.
  reservados_ = new QWidget(this);
  // Labels 0 to 4, 6 and 19 are not placed in a layout and remain children of this hidden widget.
  // local_MostrarCampos() can therefore show all twenty in one loop and these still do not appear.
  // The others leave it when a layout takes them.
  reservados_->hide();
  for (int i = 0; i < 20; ++i) {
    // The position in the table is the label's number, used throughout as lbl_.at(n). A caption
    // inserted in the middle would shift the later ones onto the wrong fields.
    auto* l = new QLabel(texto(kLbl[i]), reservados_);
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    // A Dominican supplier's document carries its NCF as its control number.
    if (i == 17)
      if (const QString ncf = CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania()); !ncf.isEmpty())
        l->setText(ncf + u':');
    lbl_ << l;
  }

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 6);
  // The header's handlers use linea_ and rejilla_, which do not exist yet. That is sound because
  // they are looked up through the window when a signal arrives, not when it is connected.
  construirEncabezado(raiz);

  rejilla_ = new QTreeWidget;
  rejilla_->setObjectName(QStringLiteral("rpIngreso"));
  // One row at a time: the strip's RenglonSeleccionado() and the "Artículo" button both answer
  // only for a single selected row.
  rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  rejilla_->setAlternatingRowColors(true);
  // Lets Qt measure one row and reuse its height for long documents; it requires that all rows
  // really have the same height.
  rejilla_->setUniformRowHeights(true);
  raiz->addWidget(rejilla_, 1);
  // Takes the room the grid leaves while the intro is shown.
  raiz->addStretch(0);

  // Comes after the grid, since it connects the grid's context menu and double click to the line
  // strip.
  construirFondo(raiz);
  barra_ = ControlesFichaProveedor::BarraEstado();
  raiz->addWidget(barra_);

  // The window's keys act on release wherever the focus is inside it.
  qApp->installEventFilter(this);
}

// Builds the supplier's row, the introduction and the document fields. The introduction and
// campos_ take turns on the screen: local_MostrarCampos() and aplicarEstado() show one or the
// other.
void frmIngresoMercancia::construirEncabezado(QVBoxLayout* raiz) {
  auto* fila = new QHBoxLayout;
  lblProveedor_ = etiqueta("lblProveedor", "Proveedor:");
  cmbCodigo_ = ControlesFichaProveedor::CodigoProveedor(this);
  abrirCliente_ = boton("bAbrirCliente", "...");
  abrirCliente_->setMaximumWidth(32);
  abrirCliente_->setToolTip(texto("Ficha del proveedor"));
  nombreProveedor_ = etiqueta("txtNombreProveedor", "");
  QFont negrita = nombreProveedor_->font();
  negrita.setBold(true);
  nombreProveedor_->setFont(negrita);
  fila->addWidget(lblProveedor_);
  fila->addWidget(cmbCodigo_);
  fila->addWidget(abrirCliente_);
  fila->addWidget(nombreProveedor_);
  // Made before its panel, which is constructed on it.
  web_ = std::make_unique<PedidosWebMercancia>(e_.db ? *e_.db : *sinBase_, entrada_, e_.sesion.usuario, e_.inventario);
  panelWeb_ = new PanelPedidosWebMercancia(*web_);
  fila->addWidget(panelWeb_);
  fila->addStretch(1);
  connect(panelWeb_, &PanelPedidosWebMercancia::descargaPedida, this, &frmIngresoMercancia::descargarWeb);
  // The panel's kinds are turned into the positions of the "Revisar" menu: 2 gives 0, purchase
  // orders; 1 gives 1, validated entries; 3 gives 2, the search by order number.
  connect(panelWeb_, &PanelPedidosWebMercancia::buscarOrdenes, this, [this](qint32 modo) {
    // 2 pending, 1 delivered, 3 by order number: the search's kinds.
    Revisar(modo == 2 ? 0 : modo == 1 ? 1 : 2);
  });
  // Another destination point brings its own warehouses into the strip, with the first one
  // proposed. value(0) gives an empty text for an empty list, where at(0) would be out of range.
  connect(panelWeb_, &PanelPedidosWebMercancia::puntoDestinoCambiado, this, [this](const QString&) {
    QStringList codigos;
    QString inv;
    if (panelWeb_->LlenarDepositosDestino(codigos, inv))
      linea_->LlenarDepositos(codigos, codigos.value(0));
  });
  // Number 4 of the information labels is the document's number. It lives in the top row, so
  // construirFondo() leaves it out when it builds the others.
  panel1_[4] = etiqueta("lblPanel1_4", "");
  panel1_[4]->setFont(negrita);
  correlativos_ = boton("bGuardarCorrelativos", "#");
  correlativos_->setMaximumWidth(32);
  correlativos_->setToolTip(texto("Corregir los números del documento"));
  fila->addWidget(panel1_[4]);
  fila->addWidget(correlativos_);
  raiz->addLayout(fila);

  intro_ = new QLabel;
  intro_->setObjectName(QStringLiteral("lbIntro"));
  intro_->setTextFormat(Qt::RichText);
  intro_->setText(texto(
      "<div style='color:#747474'><p style='font-size:12pt; font-weight:600'>Comenzar una nueva Entrada/Salida de "
      "artículos:</p>"
      "<p style='margin-left:15px; margin-top:5px'>Teclee un código, ") + TextosPais::NombreIdentificacion() + texto(
      " o nombre de <b>Proveedor</b> y pulse "
      "<i>ENTER</i></p>"
      "<p style='margin-left:15px; margin-top:5px'>Puede dejar la palabra <b>DEF</b> y pulsar <i>ENTER</i> si no "
      "desea especificar un <b>Proveedor</b>.</p></div>"));
  intro_->setStyleSheet(QStringLiteral("QLabel#lbIntro { border: 1px solid #747474; border-radius: 12px; padding: "
                                       "10px; color: #747474; }"));
  auto* introFila = new QHBoxLayout;
  introFila->addWidget(intro_, 1);
  raiz->addLayout(introFila);

  // The document's dates, numbers and import fields share this container, so a single setVisible()
  // in aplicarEstado() shows or hides them together.
  campos_ = new QWidget;
  campos_->setObjectName(QStringLiteral("camposDocumento"));
  auto* g = new QGridLayout(campos_);
  g->setContentsMargins(0, 0, 0, 0);
  fecha_ = fecha("dtFecha");
  fechaVence_ = fecha("dtFechaVence");
  doc_[0] = caja("txtDoc_0", "Número del documento del proveedor");
  doc_[1] = caja("txtDoc_1", "Número de control del documento");
  doc_[2] = caja("txtDoc_2", "Número de pedido");
  for (QLineEdit* d : doc_) d->setMaxLength(50);
  importacion_ = new PanelImportacionMercancia(EntornoPanelImportacion::DeLaAplicacion(e_.db), campos_);
  importacion_->setObjectName(QStringLiteral("panelImportacion"));
  importacion_->EstablecerColeccion(renglones_.get());
  // Called before the panel's signals are connected. Anything it emitted would otherwise reach
  // handlers that use linea_ and rejilla_, and neither has been built at this point.
  importacion_->InicializarCamposImportacion();
  connect(importacion_, &PanelImportacionMercancia::modoCambiado, this, [this](bool importado) {
    // An import document carries no discount of its own (its costs come
    // from the settlement); a national one keeps the one typed.
    if (importado) otroDescuento_ = Monto();
    // The strip adapts to the new mode before the totals are calculated, and RefrescarTotales()
    // also recalculates what the mode enables.
    linea_->ActualizarModoImportacion();
    RefrescarTotales();
  });
  connect(importacion_, &PanelImportacionMercancia::rotulosCambiados, this,
          [this](const PanelImportacionMercancia::Rotulos& r) {
            // An empty caption means that this heading stays as it is. The rows are rebuilt in
            // either case, because the figures under a heading change with what it announces.
            if (!r.ColumnaCosto.isEmpty())
              rejilla_->headerItem()->setText(ColumnasRenglonesMercancia::kCostoUnitario, r.ColumnaCosto);
            if (!r.ColumnaImporte.isEmpty())
              rejilla_->headerItem()->setText(ColumnasRenglonesMercancia::kImporte, r.ColumnaImporte);
            PintarRenglones(true);
          });
  connect(importacion_, &PanelImportacionMercancia::siguienteCampo, this, [this] { linea_->cmbItem()->setFocus(); });

  g->addWidget(lbl_.at(13), 0, 0);
  g->addWidget(fecha_, 0, 1);
  g->addWidget(lbl_.at(14), 0, 2);
  g->addWidget(fechaVence_, 0, 3);
  g->addWidget(lbl_.at(15), 0, 4);
  g->addWidget(doc_[0], 0, 5);
  g->addWidget(lbl_.at(17), 0, 6);
  g->addWidget(doc_[1], 0, 7);
  g->addWidget(lbl_.at(18), 0, 8);
  g->addWidget(doc_[2], 0, 9);
  auto* fila2 = new QHBoxLayout;
  fila2->addWidget(importacion_);
  fila2->addStretch(1);
  g->addLayout(fila2, 1, 0, 1, 11);
  // The fields use columns 0 to 9. The empty column 10 takes the spare width, so captions stay
  // next to their boxes when the window grows.
  g->setColumnStretch(10, 1);
  raiz->addWidget(campos_);

  connect(abrirCliente_, &QPushButton::clicked, this, [this] {
    const QString p = cmbCodigo_->currentText().trimmed();
    if (e_.abrirProveedor)
      e_.abrirProveedor(this, p);
    else
      noDisponible(QStringLiteral("La ficha de proveedores"));
  });
  connect(correlativos_, &QPushButton::clicked, this, [this] {
    // Only a stored document can have its numbers corrected: one still being composed has them in
    // the boxes, and without a number there is no row to change.
    if (!e_.db || numeroCC_ == 0 || Agregar()) return;
    DialogoCorreccionNumerosMercancia d(*e_.db, entrada_, numeroCC_, ModoVelmoraWeb(), this,
                                        [this](qint32 p) { return e_.Permiso(p); });
    // The dialog's result is not looked at. The document is read again whether it was accepted or
    // cancelled, so the window shows what the database holds.
    d.exec();
    DocumentoMostrado leido;
    bool error = false;
    if (CargarGuardado(numeroCC_, leido, error)) MostrarDocumento(leido);
  });
}

// Builds the line strip, the information panel, the buttons and the totals. It also fills
// paneles_, which MostrarPanel() depends on.
void frmIngresoMercancia::construirFondo(QVBoxLayout* raiz) {
  auto* fondo = new QWidget;
  fondo->setObjectName(QStringLiteral("pbFondo"));
  auto* h = new QGridLayout(fondo);
  h->setContentsMargins(0, 0, 0, 0);

  auto* izquierda = new QVBoxLayout;
  izquierda->setAlignment(Qt::AlignTop);
  abrir_ = boton("bAbrir", "&Revisar");
  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  const QStringList revisar = {QStringLiteral("Órdenes de Compra"),
                               QStringLiteral("Entradas validadas y reflejadas en inventario"),
                               texto("Por Número de Pe&dido")};
  // The position in the list is captured and becomes Revisar()'s argument, so the order of these
  // texts decides which search each one opens.
  for (int i = 0; i < revisar.size(); ++i)
    connect(mnuRevisar_->addAction(revisar.at(i)), &QAction::triggered, this, [this, i] { Revisar(i); });
  connect(abrir_, &QPushButton::clicked, this,
          [this] { CamposFormulario::PopupMenuBoton_STD(abrir_, mnuRevisar_, this); });

  // Panel 0: the line being entered.
  // Panel 0: the line being entered (the line entry's strip).
  fuente_ = std::make_unique<FuenteRenglonMercanciaDB>(e_.db ? *e_.db : *sinBase_);
  // The strip works on the window's own collection and asks estado_ about the supplier, the
  // currency and the selected row. That is why the handlers of its signals below only repaint and
  // recalculate, and do not add or remove a line themselves.
  linea_ = new PanelLineaMercancia(*renglones_, *fuente_, *estado_);
  linea_->setObjectName(QStringLiteral("pbPanel_0"));
  if (e_.db) linea_->PrepararBaseDatos(*e_.db, e_.sesion.usuario);
  // Remove and Item stay on the window's own row of buttons.
  linea_->bElim()->hide();
  linea_->bArticulo()->hide();
  // Room for the figures typed in the strip.
  linea_->cmbItem()->setMinimumWidth(150);
  linea_->txtCantidad()->setMinimumWidth(80);
  linea_->cmbUnidad()->setMinimumWidth(80);
  linea_->txtCU()->setMinimumWidth(100);
  linea_->txtDescuento()->setMinimumWidth(80);
  linea_->txtDescripcion()->setMinimumWidth(200);
  QWidget* p0 = linea_;
  menuRenglones_ = new MenuRenglonesMercancia(*linea_, this);
  rejilla_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The point arrives in the coordinates of the grid's viewport, as it does for any scroll area.
  // It must be mapped from there, since mapping from the grid would misplace the menu by the
  // height of the headings.
  connect(rejilla_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    // A click below the last row touches no line, so no menu opens.
    if (!rejilla_->itemAt(punto)) return;
    menuRenglones_->Mostrar(Agregar(), rejilla_->viewport()->mapToGlobal(punto));
  });
  connect(rejilla_, &QTreeWidget::itemDoubleClicked, this, [this] { linea_->EditarRenglonSeleccionado(); });
  connect(linea_, &PanelLineaMercancia::RenglonGuardado, this, [this](int indice, bool todo) {
    if (todo || indice <= 0)
      PintarRenglones(true);
    else if (indice > rejilla_->topLevelItemCount())
      PintarRenglones(false, 0);
    else
      PintarRenglones(false, indice);
  });
  connect(linea_, &PanelLineaMercancia::RenglonQuitado, this, [this] { PintarRenglones(true); });
  connect(linea_, &PanelLineaMercancia::TotalesCambiados, this, [this] { RefrescarTotales(); });

  // Panel 1: the stored document's information.
  auto* p1 = new QWidget;
  p1->setObjectName(QStringLiteral("pbPanel_1"));
  auto* g1 = new QGridLayout(p1);
  g1->setContentsMargins(0, 0, 0, 0);
  static const char* const kTitulos[] = {"Creado:", "Validado:", "Anulado:", "Usuario:", "Compra:", "Categoría:",
                                         "Imágenes:"};
  // Turns the reading order of the captions into label numbers: the fifth caption, "Compra:",
  // belongs to label 7. Number 4 is missing because it is the document number in the top row. Both
  // tables must keep the same length and order.
  static const int kIndices[] = {0, 1, 2, 3, 7, 5, 6};
  for (int k = 0; k < 7; ++k) {
    const int i = kIndices[k];
    panel1_[i] = new QLabel;
    panel1_[i]->setObjectName(QStringLiteral("lblPanel1_%1").arg(i));
    // Four rows to a column pair. "Categoría:" is k = 5, so it goes to row 1, column 2, with its
    // value in column 3. The seven captions leave row 3 of the second pair free, and the notes
    // take it.
    g1->addWidget(new QLabel(texto(kTitulos[k])), k % 4, (k / 4) * 2);
    g1->addWidget(panel1_[i], k % 4, (k / 4) * 2 + 1);
  }
  notas_ = new QLabel;
  notas_->setObjectName(QStringLiteral("lblPanel1_1"));
  notas_->setCursor(Qt::PointingHandCursor);
  panel1_[6]->setCursor(Qt::PointingHandCursor);
  g1->addWidget(new QLabel(QStringLiteral("Notas:")), 3, 2);
  g1->addWidget(notas_, 3, 3);
  g1->setColumnStretch(1, 1);
  g1->setColumnStretch(3, 1);
  // A QLabel has no clicked signal, so clicks on the category, the images and the notes are
  // recognised in eventFilter().
  for (QLabel* l : {panel1_[5], panel1_[6], notas_}) l->installEventFilter(this);
  // Position 0 is the line strip and 1 the stored document's information; MostrarPanel() relies on
  // there being exactly these two.
  paneles_ = {p0, p1};

  // The strip takes the window's whole width under the list, so the item's
  // description and the quantity have their room; the stored document's
  // information and the totals share the row below it.
  izquierda->addWidget(p1);
  auto* botones = new QHBoxLayout;
  cancelar_ = boton("bCancelar", "&Salir");
  elim_ = boton("bElim", "&Quitar");
  articulo_ = boton("bArticulo", "Ar&tículo...");
  validar_ = boton("bValidar", "&Validar");
  emitir_ = boton("bEmitir", "&Emitir");
  anular_ = boton("bAnular", "A&nular");
  subtotal_ = boton("bSubTotal", "S&ubtotales");
  seriales_ = boton("bSeriales", "&Seriales");
  guardarOrden_ = boton("bGuardarOrden", "Orden Com");
  chkAnulado_ = new QCheckBox(QStringLiteral("Anulado"));
  chkAnulado_->setObjectName(QStringLiteral("chkAnulado"));
  // It only displays whether the document is voided. Voiding goes through Anular().
  chkAnulado_->setEnabled(false);
  botones->addWidget(abrir_);
  for (QWidget* b : std::initializer_list<QWidget*>{elim_, articulo_, seriales_, subtotal_, guardarOrden_, anular_,
                                                    chkAnulado_, emitir_, validar_, cancelar_})
    botones->addWidget(b);
  botones->addStretch(1);
  h->addWidget(p0, 0, 0, 1, 2);
  h->addLayout(izquierda, 1, 0);
  h->addLayout(botones, 2, 0, 1, 2);
  h->setColumnStretch(0, 1);

  auto* totales = new QGridLayout;
  subtotalTxt_ = etiqueta("txtSubtotal", "");
  tDescuento_ = etiqueta("txtTDescuento", "");
  tMasCargos_ = etiqueta("txtTMasCargos", "");
  totalNeto_ = etiqueta("txtTotalNeto", "");
  impuestoTxt_ = etiqueta("txtImpuesto", "");
  totalGeneral_ = etiqueta("txtTotalGeneral", "");
  // Each caption is paired with its amount in the order they are stacked. The numbers jump because
  // the tax is label 5 and the final total label 12.
  const QList<QPair<QLabel*, QLabel*>> filas = {{lbl_.at(7), subtotalTxt_}, {lbl_.at(8), tDescuento_},
                                                {lbl_.at(9), tMasCargos_},  {lbl_.at(10), totalNeto_},
                                                {lbl_.at(5), impuestoTxt_}, {lbl_.at(12), totalGeneral_}};
  for (int i = 0; i < filas.size(); ++i) {
    filas.at(i).second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    filas.at(i).second->setMinimumWidth(120);
    totales->addWidget(filas.at(i).first, i, 0, Qt::AlignRight);
    totales->addWidget(filas.at(i).second, i, 1);
  }
  QFont negrita = totalGeneral_->font();
  negrita.setBold(true);
  totalGeneral_->setFont(negrita);
  lbl_.at(12)->setFont(negrita);
  totales->addWidget(lbl_.at(11), 6, 0);
  totales->addWidget(lbl_.at(16), 6, 1);
  h->addLayout(totales, 1, 1, Qt::AlignTop);
  raiz->addWidget(fondo);

  mnuEmitir_ = new QMenu(this);
  mnuEmitir_->setObjectName(QStringLiteral("mnuEmitir"));
  connect(mnuEmitir_->addAction(QStringLiteral("&Etiquetas")), &QAction::triggered, this,
          [this] { EmitirMovimiento(ImpresionMercancia::kEtiquetas); });
  connect(mnuEmitir_->addAction(QStringLiteral("&Nota de Entrada")), &QAction::triggered, this,
          [this] { EmitirMovimiento(ImpresionMercancia::kNota); });
  mnuEmitir_->addSeparator();
  connect(mnuEmitir_->addAction(QStringLiteral("Exportar Seriales a Hoja de Excel")), &QAction::triggered, this,
          [this] { EmitirMovimiento(ImpresionMercancia::kSeriales); });

  connect(cancelar_, &QPushButton::clicked, this, &frmIngresoMercancia::bCancelar_Click);
  connect(validar_, &QPushButton::clicked, this, &frmIngresoMercancia::bValidar_Click);
  connect(emitir_, &QPushButton::clicked, this, &frmIngresoMercancia::bEmitir_Click);
  connect(articulo_, &QPushButton::clicked, this, [this] {
    // For a document that is not being composed, the item of the selected row opens, read from the
    // grid's column 0; with no row selected nothing happens. While composing, or without an opener
    // in the environment, the strip handles the button.
    if (e_.abrirItem && !Agregar()) {
      const QList<QTreeWidgetItem*> sel = rejilla_->selectedItems();
      if (sel.size() == 1) e_.abrirItem(this, sel.front()->text(0));
      return;
    }
    linea_->AbrirArticulo();
  });
  connect(elim_, &QPushButton::clicked, this, [this] { linea_->QuitarRenglon(); });
  connect(anular_, &QPushButton::clicked, this, &frmIngresoMercancia::Anular);
  // Takes the same road as the validation button, with comoOrden set to true. The right is tested
  // here again, besides having its part in the button's state.
  connect(guardarOrden_, &QPushButton::clicked, this, [this] {
    if (Agregar() && permisoGuardarOrden_) validar(true, OrigenGuardadoMercancia::Ventana, true);
  });
  mnuSubtotal_ = new QMenu(this);
  mnuSubtotal_->setObjectName(QStringLiteral("mnuSubtotal"));
  // SubTotalMenu() switches on the position in this list: 0 and 1 are charges, 2 the discount on
  // the subtotal, 3 the discount on the lines. Moving a text without changing that method would
  // run the wrong operation.
  const QStringList entradasSubtotal = {QStringLiteral("Otros cargos imponibles (Flete, etc.)"),
                                        QStringLiteral("Otros cargos NO imponibles"),
                                        QStringLiteral("Descuento Sobre el SubTotal"),
                                        QStringLiteral("Descuento a renglones")};
  for (int i = 0; i < entradasSubtotal.size(); ++i)
    connect(mnuSubtotal_->addAction(entradasSubtotal[i]), &QAction::triggered, this, [this, i] { SubTotalMenu(i); });
  connect(subtotal_, &QPushButton::clicked, this, [this] {
    // The menu changes amounts, so it opens only for a document being composed; a stored one
    // answers with a beep.
    if (!Agregar()) {
      QApplication::beep();
      return;
    }
    mnuSubtotal_->popup(subtotal_->mapToGlobal(QPoint(0, subtotal_->height())));
  });
  // The serials of the document's lines, in their entry window.
  connect(seriales_, &QPushButton::clicked, this, [this] {
    renglones_->MostrarSeriales(documento_.realizado || documento_.anulado);
  });
}

// ------------------------------------------------------------ members

bool frmIngresoMercancia::RecepcionVWEBHabilitado() const { return entrada_ && e_.RecibeEntradasWeb(); }

// The flag alone is not enough: the environment must be the web server and the window must be an
// entry. A flag left on has no effect in an exit.
bool frmIngresoMercancia::ModoVelmoraWeb() const { return modoWeb_ && e_.EsServidorWeb() && entrada_; }

// Needs the right for this direction and a stored document that is not yet voided. A document that
// came from a transfer is refused here whatever the right says.
bool frmIngresoMercancia::PermitirAnular() const {
  return derechoAnular_ && numeroCC_ != 0 && !documento_.deTraslado && !documento_.anulado;
}

// The collection of lines owns the mode; the window keeps no copy that could differ from it.
bool frmIngresoMercancia::EsModoImportado() const { return renglones_ && renglones_->ModoImportado(); }

QString frmIngresoMercancia::usuario() const { return e_.sesion.usuario; }

// Chooses the direction: 0 is an entry, 1 an entry in web order mode, any other number an exit. A
// value that cannot be read as a number counts as 0, so an empty value opens an entry. It can be
// called again by an opener, and it then replaces the table, the rights and the title.
bool frmIngresoMercancia::local_InfoAdicional(const QVariant& valor) {
  bool numerico = false;
  qint64 v = 0;
  if (valor.typeId() == QMetaType::Bool) {
    // True has to become -1. As 1 it would be taken for a web order, while -1 falls among the
    // exits; false becomes 0, an entry.
    v = valor.toBool() ? -1 : 0;
    numerico = true;
  } else {
    v = valor.toLongLong(&numerico);
  }
  if (!numerico) v = 0;
  const bool entrada = v == 0 || v == 1;
  bool estacion = false;
  qint32 permisoVentana = 0;
  if (entrada) {
    // These two names are joined into the UPDATE statements for the category, the images and the
    // notes, so table and key column must be set as a pair.
    nombreTabla_ = QStringLiteral("IngresoMercancia");
    nombreCC_ = QStringLiteral("idIngreso");
    derechoAnular_ = e_.Permiso(kPermisoAnularEntrada);
    estacion = e_.estacionEntradas;
    ModoVelmoraWeb(v == 1);
    if (panelWeb_ && ModoVelmoraWeb()) panelWeb_->SetModoVelmoraWeb(true);
    permisoVentana = kPermisoEntrada;
    modo_ = v == 1 ? ModoFichaMercancia::OrdenWeb : ModoFichaMercancia::Entrada;
  } else {
    nombreTabla_ = QStringLiteral("EgresoMercancia");
    nombreCC_ = QStringLiteral("idEgreso");
    derechoAnular_ = e_.Permiso(kPermisoAnularSalida);
    estacion = e_.estacionSalidas;
    ModoVelmoraWeb(false);
    permisoVentana = kPermisoSalida;
    modo_ = ModoFichaMercancia::Salida;
  }
  // The card number follows modo_, so it can be asked for only after the branch above has settled
  // the mode.
  Ficha(FichasMercancia::FichaDeModo(modo_));
  // The window's place and size, and its list's columns, are kept under
  // the right it opens with: entries and exits each have their own.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(permisoVentana));
  // The direction first, so that every right read below sees it.
  EsFormularioEntrada(entrada);
  const QString titulo = entrada ? texto("Entrada de artículos") : texto("Salida de Artículos");
  setWindowTitle(ModoVelmoraWeb() ? texto("Orden de Entrada de Mercancía hacia los Puntos") : titulo);
  // The shared user DEF is warned once a window: an opener that chooses
  // the direction again gets the first answer.
  if (!usuarioDEFConfirmado_) usuarioDEFConfirmado_ = !e_.confirmarUsuarioDEF || e_.confirmarUsuarioDEF();
  // The right to use the window needs three things at once: the answer about the shared user, a
  // workstation enabled for this direction and the user's own right. The optional has a value by
  // now, and it is true when the environment has no question to ask.
  PermisoOK(*usuarioDEFConfirmado_ && estacion && e_.Permiso(permisoVentana));
  PermitirEdicion(true);
  PermitirAgregar(false);
  PermitirEliminar(true);
  return true;
}

// The button is disabled at once, and the flag also goes into Condiciones(), so later state
// changes take it into account. Passing false only clears the flag; the button follows at the next
// recalculation.
bool frmIngresoMercancia::local_InfoAdicional_02(const QVariant& valor) {
  articuloBloqueado_ = valor.toBool();
  if (articuloBloqueado_) articulo_->setEnabled(false);
  return true;
}

// Remembers the purchase the entry comes from. It must be given before LlenarCodigo(), which reads
// it to fill the document; a value that is not a number becomes 0, meaning no purchase.
bool frmIngresoMercancia::local_InfoAdicional_03(const QVariant& valor) {
  idCompraOrigen_ = valor.toInt();
  return true;
}

bool frmIngresoMercancia::local_SetTransporte(QObject* transporte) {
  transporte_ = transporte;
  TOK(true);
  return true;
}

// Reads the rights that depend on the direction. Editing serials and saving an order exist only
// for entries, and releasing serials only for exits, so the other direction sets them to false
// instead of keeping an earlier answer.
void frmIngresoMercancia::EsFormularioEntrada(bool e) {
  if (e) {
    renglones_->SetPermisoEditarSeriales(e_.Permiso(kPermisoEditarSeriales));
    permisoSinDocumento_ = e_.Permiso(kPermisoEntradaSinDocumento);
    permisoSinControl_ = e_.Permiso(kPermisoEntradaSinControl);
    permisoLiberarSeriales_ = false;
    permisoGuardarOrden_ = e_.Permiso(kPermisoGuardarOrden);
    permisoDescuento_ = e_.Permiso(kPermisoDescuentoEntrada);
  } else {
    permisoSinDocumento_ = e_.Permiso(kPermisoSalidaSinDocumento);
    permisoSinControl_ = e_.Permiso(kPermisoSalidaSinControl);
    renglones_->SetPermisoEditarSeriales(false);
    permisoLiberarSeriales_ = e_.Permiso(kPermisoLiberarSeriales);
    permisoGuardarOrden_ = false;
    permisoDescuento_ = e_.Permiso(kPermisoDescuentoSalida);
  }
  // Has to be set before the next step, because RecepcionVWEBHabilitado() reads it. Where web
  // reception does not apply, the right to validate it counts as granted, so its absence is not
  // held against an ordinary document.
  entrada_ = e;
  // The right to receive web orders is read once the direction is known,
  // whichever way the window was opened: from the menu, by a document's
  // key or by the hub.
  permisoValidarRecepcion_ = RecepcionVWEBHabilitado() ? e_.Permiso(kPermisoValidarRecepcion) : true;
  // Applies the new rights to the widgets without changing whether the document fields are shown.
  local_MostrarCampos(CampoMostrar());
}

// Switches between composing and viewing. The flag goes first because the recalculation at the end
// of RefrescarTotales() reads it through Condiciones().
void frmIngresoMercancia::EstablecerAgregar(bool componer) {
  Agregar(componer);
  PintarRenglones(true);
  importacion_->EstablecerAgregando(componer);
  RefrescarTotales();
}

// ------------------------------------------------------------ code lists

bool frmIngresoMercancia::llenarCombo(QComboBox* c, const QString& sql, qint32 limite) {
  // Emptied before anything can fail, so a false result leaves an empty list and not the codes of
  // an earlier load.
  c->clear();
  if (!e_.db) return false;
  clsRecordset rs;
  if (!e_.db->AbrirRs(rs, sql, {.avisarError = false})) return false;
  // Codes are collected apart and added at the end. With a limit of 500, reading the 501st code
  // returns true with the list still empty; a limit of 0 means no limit.
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) {
    codigos << rs.Valor(0).toString();
    // A list past the limit is not filled: codes are typed.
    if (limite > 0 && codigos.size() > limite) return true;
  }
  c->addItems(codigos);
  // Adding entries to an empty combo selects the first one. Without this an item or supplier
  // nobody chose would appear in the box.
  c->setCurrentIndex(-1);
  return true;
}

bool frmIngresoMercancia::llenarDepositos() {
  if (!e_.db) return false;
  return linea_->LlenarDepositos(*e_.db, usuario());
}

// Fills the lists of suppliers, items and warehouses, then the import fields, and stops at the
// first list that cannot be read. Local_LlenarForm() treats that as an error on opening.
bool frmIngresoMercancia::LlenarCodigo() {
  if (!e_.db) return false;
  // The literals for true and false are asked of the database's syntax object, since engines write
  // them differently.
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  if (!llenarCombo(cmbCodigo_, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE ProveedorOcasional <> ") +
                                   s.sTrue() + QStringLiteral(" ORDER BY idProveedor"),
                   0))
    return false;
  // Filling the list leaves the box without a choice, so the default code is put back for the user
  // to accept with Enter.
  cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
  if (!llenarCombo(linea_->cmbItem(), QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() +
                              QStringLiteral(" ORDER BY idItem"),
                   e_.limiteListaItems))
    return false;
  if (!llenarDepositos()) return false;
  // The currencies are the import panel's.
  importacion_->InicializarCamposImportacion();
  // With a purchase set, the document is filled from it by the hook, and the hook's result becomes
  // the result of this method. Without a hook the user is told and the opening fails.
  if (idCompraOrigen_ != 0) {
    if (!ganchos_.llenarDesdeCompra) {
      noDisponible(QStringLiteral("La entrada desde una compra"));
      return false;
    }
    return ganchos_.llenarDesdeCompra(*this, idCompraOrigen_);
  }
  return true;
}

// ------------------------------------------------------------ documents

bool frmIngresoMercancia::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // Cleared first, so false with this still false means "not opened" and not "an error happened".
  a.ErrorAlAbrir = false;
  // The leading space is what tells a key from a code: " 57" opens stored document 57, and
  // anything else starts a new document. In the second case the id is not used here;
  // nuevoDocumento() reads the supplier box for the credit days.
  if (a.id.startsWith(QLatin1Char(' '))) {
    // The lists are filled before the document is shown because filling them resets the supplier
    // box to the default code.
    if (!LlenarCodigo()) {
      a.ErrorAlAbrir = true;
      return false;
    }
    bool esNumero = false;
    const qint32 id = a.id.trimmed().toInt(&esNumero);
    // Text that is not a whole number, zero and negative numbers are refused before the database
    // is asked.
    const bool ok = esNumero && id > 0 && mostrarGuardado(id, a);
    // Set even when the load failed. It goes into Condiciones() and keeps the supplier button
    // disabled in aplicarEstado(), until Revisar(), Limpiar() or a new document clears it.
    abiertoPorClave_ = true;
    anular_->setEnabled(false);
    abrirCliente_->setEnabled(false);
    if (RegistroUnico()) abrir_->setEnabled(false);
    if (ok) cmbCodigo_->setEditText(documento_.proveedor);
    return ok;
  }
  return nuevoDocumento();
}

bool frmIngresoMercancia::CargarGuardado(qint32 id, DocumentoMostrado& d, bool& error) {
  // Reads header and lines and leaves the rest of the display to MostrarDocumento(), which callers
  // run next. It is not a pure read: the lines, the import mode, the charges, the discount and the
  // dates of the window change here. False with error still false means that no reason was given,
  // as for a document that is not there.
  error = false;
  if (!e_.db) return false;
  EncabezadoMercanciaLeido h;
  QString motivo;
  if (!LecturaEncabezadoMercancia::Leer(*e_.db, entrada_, id, h, motivo)) {
    // An empty reason is a document that was not found; a text is a real failure, and only that is
    // reported as an error.
    error = !motivo.isEmpty();
    return false;
  }
  FilasMovimientoMercancia filas(*e_.db);
  if (!filas.CargarRenglones(*renglones_, id, entrada_, &motivo)) {
    error = true;
    return false;
  }
  d.id = id;
  d.proveedor = h.idProveedor;
  d.nombreProveedor = h.NombreProveedor;
  d.borrador = h.Borrador;
  d.realizado = h.DocumentoRealizado;
  d.anulado = h.DocumentoAnulado;
  d.deTraslado = h.DocumentoDeTraslado;
  d.pedidoWebCompleto = h.PedidoVWEBCompleto;
  d.documento = h.Documento;
  d.control = h.NumeroControl;
  d.pedido = h.NumeroPedido;
  d.observaciones = h.Observaciones;
  d.categoria = h.Categoria;
  d.tieneImagen = h.TieneImagen;
  d.creado = h.PanelCreado();
  d.validado = h.PanelValidado();
  d.anuladoEl = h.PanelAnulado();
  d.usuario = h.idUsuario;
  d.compra = h.PanelCompra();
  // The draft's value is kept so that DocumentoEnVentana() can send it back with the save. -1
  // marks a document that is not a draft, and then nothing is sent.
  rwvsBorrador_ = h.Borrador ? h.RWVS : -1;
  // The document's mode first: taking it clears what a mode does not
  // carry, and the document's own charges and discount come after it.
  importacion_->CargarDocumento(h.Importado, h.MonedaExtranjeraUtilizada);
  // Must stay below the mode: the handler of modoCambiado sets this discount to zero for an import
  // document, which would erase the one just read.
  otroDescuento_ = h.OtroDescuento;
  renglones_->RegistrarCargosImpuesto(h.CargosImponibles, h.CargosNoImponibles);
  if (ModoVelmoraWeb()) {
    panelWeb_->SeleccionarPuntoDestino(h.vwebPuntoDestino);
    panelWeb_->MostrarEntrega(h.PedidoVWEBCompleto, h.vwebUltimaConexion);
  }
  if (h.FechaDoc.isValid()) fecha_->setDateTime(h.FechaDoc);
  if (h.Vence.isValid()) fechaVence_->setDateTime(h.Vence);
  return true;
}

// Loads and shows a stored document. When the opener supplies its own loader, that one replaces
// the database reading, and the confirmation with the web service is skipped as well.
bool frmIngresoMercancia::mostrarGuardado(qint32 id, ArgumentosLlenarForm& a) {
  DocumentoMostrado d;
  bool error = false;
  const bool ok = ganchos_.cargar ? ganchos_.cargar(id, *renglones_, d, error) : CargarGuardado(id, d, error);
  if (!ok) {
    a.ErrorAlAbrir = error;
    return false;
  }
  // The id asked for is the one that counts, so a supplied loader does not have to fill it in.
  d.id = id;
  MostrarDocumento(d);
  // An entry received from the web service is confirmed there when it was
  // not yet.
  if (!ganchos_.cargar && RecepcionVWEBHabilitado() && !d.borrador) web_->ChequearEntregadoVWEB(id);
  return true;
}

// Starts an empty document for the supplier in the box. It returns false when the taxes are not
// ready, and then the fields are not shown.
bool frmIngresoMercancia::nuevoDocumento() {
  numeroCC_ = 0;
  idCompraOrigen_ = 0;
  idIngresoProductosOrigen_ = 0;
  abiertoPorClave_ = false;
  // The flag is set only by descargarWeb() around its call: the lines just downloaded are already
  // in the collection and would be lost here.
  if (!conservarRenglones_) {
    renglones_->Limpiar();
    lecturasSalidaCero_.clear();
    PintarRenglones(true);
  }
  // State of the document shown before, such as voided or validated, would otherwise reach
  // Condiciones() and lock the new one.
  documento_ = DocumentoMostrado{};
  for (QLineEdit* d : doc_) d->clear();
  panel1_[4]->clear();
  EstablecerAgregar(true);
  otroDescuento_ = Monto();
  renglones_->RegistrarCargosImpuesto(Monto(), Monto());
  linea_->PrepararNuevoRenglon();
  importacion_->PrepararDocumentoNuevo();
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  // A document is started only with the taxes its lines will take.
  QString id = renglones_->ImpuestoActual();
  if (!impuesto_->ValoresImpuesto(id, id.isEmpty() ? 0 : -1) && impuesto_->NumeroImpuestos() > 0) return false;
  local_MostrarCampos(true);
  // The supplier is fixed from here on. Limpiar() is what makes the box usable again.
  cmbCodigo_->setEnabled(false);
  abrirCliente_->setEnabled(false);
  // One reading of the session's clock serves both dates, so in an exit the due date equals the
  // document's date to the second.
  const QDateTime ahora = e_.sesion.Ahora();
  fecha_->setDateTime(ahora);
  // A receipt falls due on the supplier's credit days, as the purchase
  // made from it does; the user may still change it.
  fechaVence_->setDateTime(entrada_ && e_.db ? InicioDocumentoMercancia::VencePorCredito(
                                                   *e_.db, cmbCodigo_->currentText(), ahora)
                                             : ahora);
  return true;
}

void frmIngresoMercancia::MostrarDocumento(const DocumentoMostrado& d) {
  // Stored before any widget is refreshed, because the state calculated further down reads
  // validated, voided and web completion from this member.
  documento_ = d;
  numeroCC_ = d.id;
  for (QLineEdit* c : doc_) c->clear();
  doc_[0]->setText(d.documento);
  doc_[1]->setText(d.control);
  doc_[2]->setText(d.pedido);
  // A document without a number of its own shows its key: key 57 with no number appears as "57".
  panel1_[4]->setText(d.numeroDocumento.isEmpty() ? QString::number(d.id) : d.numeroDocumento);
  panel1_[0]->setText(d.creado);
  panel1_[1]->setText(d.validado);
  panel1_[2]->setText(d.anuladoEl);
  panel1_[3]->setText(d.usuario);
  panel1_[7]->setText(d.compra);
  panel1_[5]->setText(d.categoria);
  panel1_[6]->setText(d.tieneImagen ? QStringLiteral("Si") : QString());
  notas_->setText(d.observaciones.isEmpty() ? QString() : resumenNotas(d.observaciones));
  chkAnulado_->setChecked(d.anulado);
  cmbCodigo_->setEditText(d.proveedor);
  nombreProveedor_->setText(d.nombreProveedor);
  local_MostrarCampos(true);
  // A draft is opened for composing and any other document for viewing. EstablecerEstadoCampos()
  // then brings up the strip for the first and the information panel for the second.
  EstablecerAgregar(d.borrador);
  cmbCodigo_->setEnabled(false);
  abrirCliente_->setEnabled(false);
  EstablecerEstadoCampos(nullptr, false, true);
}

// Returns the window to the introduction, ready for another supplier. Nothing is asked here;
// salir() does the asking before it calls this.
void frmIngresoMercancia::Limpiar() {
  renglones_->Limpiar();
  // The readings belong to the lines just removed. Left behind, validar() would hold the next
  // document to the stock of this one.
  lecturasSalidaCero_.clear();
  documento_ = DocumentoMostrado{};
  numeroCC_ = 0;
  abiertoPorClave_ = false;
  pedidoFijo_ = false;
  // Without this the next document would be sent with the mark of the draft that was open.
  rwvsBorrador_ = -1;
  nombreProveedor_->clear();
  linea_->PrepararNuevoRenglon();
  Agregar(false);
  PintarRenglones(true);
  local_MostrarCampos(false);
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  // Done after the state has been recalculated, since starting or showing a document had disabled
  // both.
  cmbCodigo_->setEnabled(true);
  abrirCliente_->setEnabled(true);
  cmbCodigo_->setFocus();
}

void frmIngresoMercancia::mostrarNombreProveedor(const QString& codigo) {
  // Cleared first, so a missing supplier or a failed query leaves no name instead of the previous
  // supplier's.
  nombreProveedor_->clear();
  if (!e_.db) return;
  clsRecordset rs;
  if (e_.db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?"), {codigo}) &&
      !rs.Eof())
    nombreProveedor_->setText(rs.Valor(0).toString());
}

// Runs when Enter is pressed in the supplier box: the code is put in shape, looked up and, if it
// is good, a new document starts. Cancel comes back true when the box has to keep the user.
void frmIngresoMercancia::cmbCodigo_Validate(bool& Cancel) {
  QString codigo = cmbCodigo_->currentText();
  CamposFormulario::AcomodarCodigo_STD_String(codigo, kLongitudCodigo);
  // Written back before the checks, so the user sees the code that was really looked for.
  cmbCodigo_->setEditText(codigo);
  if (codigo.isEmpty() || !e_.db) {
    Cancel = true;
    return;
  }
  // The default code stands for "no particular supplier" and is accepted without a lookup.
  if (codigo != CajaCodigo::ElementoPrincipal()) {
    clsRecordset rs;
    if (!e_.db->AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ?"),
                             {codigo}) ||
        rs.Eof()) {
      CamposFormulario::mostrarGlobo(cmbCodigo_, QStringLiteral("El proveedor ") + codigo +
                                                     QStringLiteral(" no está registrado."),
                                     windowTitle(), vb::Exclamation);
      Cancel = true;
      return;
    }
  }
  ArgumentosLlenarForm a;
  a.id = codigo;
  a.AvisarError = false;
  // Validating the code is what starts the document; if that is refused the window stays on the
  // introduction.
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    return;
  }
  mostrarNombreProveedor(codigo);
  local_FocoPrimerCampo();
}

// Switches between the introduction and the document fields, then recalculates the state of every
// control.
void frmIngresoMercancia::local_MostrarCampos(bool m) {
  for (QLabel* l : lbl_) l->setVisible(m);
  intro_->setVisible(!m);
  if (m)
    MostrarPanel(0, false);
  else
    MostrarPanel(0, true);
  // Must come before Condiciones() is read at the end, or the state would be worked out for the
  // screen being left.
  CampoMostrar(m);
  doc_[2]->setReadOnly(false);
  if (!m) {
    importacion_->MostrarCamposDivisa(false);
    cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
    // The default code is highlighted so that the first key typed replaces it.
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
  aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
}

// The last focus set wins: the date gets it when it can be changed, and otherwise it stays in the
// document number, as on a document whose dates are locked.
void frmIngresoMercancia::local_FocoPrimerCampo() {
  if (doc_[0]->isVisible()) doc_[0]->setFocus();
  if (fecha_->isVisible() && fecha_->isEnabled()) fecha_->setFocus();
}

// Gathers in one place what the state calculation takes from the window. A new rule about enabling
// a control needs its fact added here, then used in EstadoFichaMercancia and applied in
// aplicarEstado().
EstadoFichaMercancia::Condiciones frmIngresoMercancia::Condiciones() const {
  EstadoFichaMercancia::Condiciones c;
  c.Campos = CampoMostrar();
  c.Componiendo = Agregar();
  c.ModoWeb = ModoVelmoraWeb();
  c.RecepcionWeb = RecepcionVWEBHabilitado();
  c.ConRenglones = renglones_ && renglones_->Renglones() > 0;
  c.LineaEditable = lineaEditable_;
  c.ModoImportado = EsModoImportado();
  c.Entrada = entrada_;
  c.Realizado = documento_.realizado;
  c.Anulado = documento_.anulado;
  c.PedidoWebCompleto = documento_.pedidoWebCompleto;
  c.PermitirEdicion = PermitirEdicion();
  c.PermitirAnular = PermitirAnular();
  c.PermisoGuardarOrden = permisoGuardarOrden_;
  c.PermisoValidarRecepcion = permisoValidarRecepcion_;
  c.PermisoLiberarSeriales = permisoLiberarSeriales_;
  c.PermisoDescuento = permisoDescuento_;
  c.EstacionImportacion = e_.estacionImportacion;
  c.ArticuloBloqueado = articuloBloqueado_;
  c.AbiertoPorClave = abiertoPorClave_;
  c.RegistroUnico = RegistroUnico();
  c.PedidoFijo = pedidoFijo_;
  return c;
}

// Puts a calculated state on the widgets and decides little itself. Controls changed elsewhere are
// set again at the next call, so a lasting change belongs in Condiciones().
void frmIngresoMercancia::aplicarEstado(const EstadoFichaMercancia& s) {
  const bool f = s.CamposVisibles;
  campos_->setVisible(f);
  panelWeb_->bDescargarVWEB()->setVisible(s.DescargarWebVisible);
  panelWeb_->bRevisarVWEB()->setVisible(s.DescargarWebVisible || (f && s.DestinoVisible));
  nombreProveedor_->setVisible(f);
  // The three numbers are locked together and the order number is then set on its own. It can
  // therefore stay open while the other two are locked; in the opposite order the loop would undo
  // it.
  for (QLineEdit* d : doc_) bloquear(d, s.DocumentosBloqueados);
  bloquear(doc_[2], s.PedidoBloqueado);
  fecha_->setEnabled(s.FechasHabilitadas);
  fechaVence_->setEnabled(s.FechasHabilitadas);
  lbl_.at(0)->setEnabled(s.EtiquetaArticuloHabilitada);
  // The box that contains the combo is hidden, not the combo alone, so whatever stands beside it
  // goes as well.
  panelWeb_->cmbPuntoDestino()->parentWidget()->setVisible(s.DestinoVisible);
  panelWeb_->cmbPuntoDestino()->setEnabled(s.PuntoDestinoHabilitado);
  // The origin shows with its currency fields in import mode; they change
  // only while a new document has no lines.
  importacion_->setVisible(s.ProcedenciaVisible || (f && EsModoImportado()));
  importacion_->EstablecerAgregando(Agregar());
  importacion_->BloquearCamposDivisa(!s.ProcedenciaBloqueada);
  if (EsModoImportado()) importacion_->CampoTasa()->setVisible(s.TasaVisible);
  panel1_[4]->setVisible(s.CorrelativosVisibles);
  correlativos_->setVisible(s.CorrelativosVisibles);
  correlativos_->setEnabled(s.CorrelativosHabilitados);
  linea_->cmbItem()->setEnabled(s.ItemHabilitado);
  rejilla_->setVisible(f);
  for (QLabel* t : {subtotalTxt_, tDescuento_, tMasCargos_, totalNeto_, impuestoTxt_, totalGeneral_}) t->setVisible(f);
  for (QWidget* b : std::initializer_list<QWidget*>{articulo_, subtotal_, validar_, guardarOrden_, emitir_,
                                                    chkAnulado_, elim_})
    b->setVisible(f);
  articulo_->setEnabled(s.ArticuloHabilitado);
  validar_->setEnabled(s.ValidarHabilitado);
  validar_->setText(s.TextoValidar);
  subtotal_->setEnabled(s.SubTotalHabilitado);
  guardarOrden_->setEnabled(s.GuardarOrdenHabilitado);
  emitir_->setEnabled(s.EmitirHabilitado);
  anular_->setVisible(s.AnularVisible);
  anular_->setEnabled(s.AnularHabilitado);
  seriales_->setVisible(s.SerialesVisible);
  seriales_->setEnabled(s.SerialesHabilitado);
  elim_->setEnabled(s.QuitarHabilitado);
  // The strip's own fields follow the line it holds.
  linea_->cmbDeposito()->setEnabled(!s.DepositoBloqueado);
  abrir_->setEnabled(s.RevisarHabilitado);
  // Whatever the state, the user can leave; salir() decides what leaving means.
  cancelar_->setEnabled(true);
  if (abiertoPorClave_) {
    abrirCliente_->setEnabled(false);
  }
}

// Records whether the line can be edited, empties the strip if asked and recalculates. The strip
// is emptied only while composing, so a stored document on view is left as it is.
void frmIngresoMercancia::EstablecerEstadoCampos(const LineaMovimientoInventario*, bool editable, bool limpiar) {
  lineaEditable_ = editable;
  if (limpiar && Agregar()) linea_->PrepararNuevoRenglon();
  aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
  // While the introduction shows, both panels stay hidden. With a document open, composing gets
  // the strip (0) and viewing gets the information (1).
  if (CampoMostrar()) MostrarPanel(Agregar() ? 0 : 1, false);
}

void frmIngresoMercancia::MostrarPanel(int n, bool ocultarTodos) {
  if (ocultarTodos) {
    for (QWidget* p : paneles_) {
      p->setVisible(false);
      p->setEnabled(false);
    }
    return;
  }
  // abs(n - 1) is the other panel: 0 gives 1 and 1 gives 0. It holds for two panels only; with n =
  // 2 it would hide just panel 1 and leave panel 0 showing.
  QWidget* otro = paneles_.at(std::abs(n - 1));
  otro->setVisible(false);
  // A hidden panel is disabled too, so its controls do not react from behind the visible one.
  otro->setEnabled(false);
  paneles_.at(n)->setVisible(true);
  paneles_.at(n)->setEnabled(true);
}

void frmIngresoMercancia::PintarRenglones(bool reconstruir, qint32 linea) {
  // Rebuilds the grid or paints one line, as the arguments say. The counts of lines and pieces
  // below are renewed in both cases, since even a single line can change the pieces.
  PinturaRenglonesMercancia::PintarReport(*rejilla_, *renglones_, reconstruir, linea);
  lbl_.at(11)->setText(QStringLiteral("Renglones: ") + QString::number(renglones_->Renglones()));
  lbl_.at(16)->setText(QStringLiteral("Total piezas: ") +
                       FormatoValores::formatear(renglones_->TotalPiezas(), renglones_->FormatoMoneda));
}

void frmIngresoMercancia::RefrescarTotales() {
  // The totals can be asked for while the window is still being built, by a panel's signal; the
  // tests on barra_ and validar_ allow for that.
  const QString& m = renglones_->FormatoMoneda;
  try {
    // One call gives all six figures, so they agree with each other. If it overflows, no label has
    // been touched yet and the earlier figures stay. In the status bar only the discount's own
    // notice is cleared; any other message is left alone.
    const TotalesDocumentoMercancia t = renglones_->Totales(otroDescuento_);
    // A discount the lines cannot take stays as typed: the window says so,
    // and the document is not validated with it.
    if (t.DescuentoRechazado && barra_)
      barra_->showMessage(TotalesDocumentoMercancia::TextoDescuentoNoAplicable());
    else if (barra_ && barra_->currentMessage() == TotalesDocumentoMercancia::TextoDescuentoNoAplicable())
      barra_->clearMessage();
    subtotalTxt_->setText(FormatoValores::formatear(t.SubTotal, m));
    tDescuento_->setText(FormatoValores::formatear(t.DescuentoEfectivo, m));
    tMasCargos_->setText(FormatoValores::formatear(t.Cargos, m));
    totalNeto_->setText(FormatoValores::formatear(t.Neto, m));
    impuestoTxt_->setText(FormatoValores::formatear(t.Impuesto, m));
    totalGeneral_->setText(FormatoValores::formatear(t.Total, m));
  } catch (const std::overflow_error&) {
    avisar(QStringLiteral("El total del documento excede el máximo admitido."));
  }
  if (validar_) aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
}

void frmIngresoMercancia::DescuentoARenglones() {
  // Discounting every line takes the same right as discounting one.
  if (!permisoDescuento_) {
    avisar(QStringLiteral("No tiene permiso para aplicar descuentos a los renglones de este documento."));
    return;
  }
  frmDescuentos d(this);
  d.exec();
  // Closing the dialog without accepting leaves the lines as they were.
  if (!d.SeAcepto()) return;
  // The boxes are read again here: a figure the dialog let through that
  // is not a percentage from 0 to 100 (pasted letters, a minus) is named
  // and no line changes.
  static const std::array<const char*, 4> ordinales = {"primer", "segundo", "tercer", "cuarto"};
  std::array<Monto, 4> porcentajes{};
  for (size_t i = 0; i < porcentajes.size(); ++i) {
    const QString t = d.txtDesc_[i]->text().trimmed();
    // An empty box is 0 percent, while a text that cannot be read gives no value at all and is
    // refused below.
    const std::optional<Monto> m = t.isEmpty() ? std::optional<Monto>(Monto()) : ReglasCampos::leerMonto(t);
    // Both ends are accepted: 0 and 100 pass, -5 and 101 do not.
    if (!m || m->esNegativo() || *m > Monto(100)) {
      avisar(QStringLiteral("El %1 descuento debe ser un porcentaje entre 0 y 100; no se aplicó ningún descuento.")
                 .arg(QString::fromLatin1(ordinales[i])));
      return;
    }
    // The four figures are gathered before any is applied, so a bad fourth box cannot leave the
    // first three on the lines.
    porcentajes[i] = *m;
  }
  try {
    renglones_->AplicarDescuentoAnidado(porcentajes, d.QuitarTodo());
  } catch (const std::overflow_error&) {
    avisar(QStringLiteral("El descuento excede el máximo admitido en algún renglón; no se aplicó ningún descuento."));
    return;
  }
  PintarRenglones(true);
  RefrescarTotales();
}

// ------------------------------------------------------------ keys

bool frmIngresoMercancia::eventFilter(QObject* objeto, QEvent* evento) {
  // Installed on the application, the filter sees the keys of every window. The comparison with
  // window() lets only those released inside this one act, so a key in a dialog opened from here
  // does not trigger a shortcut.
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType() &&
      static_cast<QWidget*>(objeto)->window() == this) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // The releases that a held key repeats are skipped, so one long press does not run the
    // operation several times. True stops the key from going any further.
    if (!k->isAutoRepeat() && teclaSoltada(k)) return true;
  }
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (objeto == cmbCodigo_ && enter) {
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      // Swallowed whether or not the code was accepted, so the same Enter does not act a second
      // time elsewhere in the window.
      return true;
    }
    if (objeto == cmbCodigo_ && k->key() == Qt::Key_Space) {
      int tecla = CajaCodigo::kEspacio;
      CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, 1, tecla);
      // A 0 left in tecla means that the space was used as a command and must not be typed;
      // otherwise it goes on to the box.
      return tecla == 0;
    }
  }
  // The highlight waits for the event loop's next turn, because finishing the focus event, or the
  // click that caused it, would undo a selection made now. Passing the combo as context drops the
  // call if the combo is destroyed first.
  if (evento->type() == QEvent::FocusIn && objeto == cmbCodigo_ && !CampoMostrar()) {
    // The code typed replaces the "DEF" shown.
    QTimer::singleShot(0, cmbCodigo_, [c = cmbCodigo_] { CamposFormulario::TextBoxResaltar(c); });
  }
  // The category needs a double click, while the images and the notes below open on a single one.
  if (evento->type() == QEvent::MouseButtonDblClick && objeto == panel1_[5]) {
    CambiarCategoria();
    return true;
  }
  if (evento->type() == QEvent::MouseButtonRelease && objeto == panel1_[6]) {
    ExaminarImagenes();
    return true;
  }
  if (evento->type() == QEvent::MouseButtonRelease && objeto == notas_) {
    EditarObservaciones();
    return true;
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

void frmIngresoMercancia::keyReleaseEvent(QKeyEvent* e) {
  if (!teclaSoltada(e)) FichaRegistro::keyReleaseEvent(e);
}

// Answers true for each of the window's keys even when the moment does not allow the operation, so
// the key is not passed on to mean something else. Only unknown keys return false.
bool frmIngresoMercancia::teclaSoltada(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F3:
      // A scanner batch starts an entry, so F3 acts only before a document is open. A hook
      // supplied by the opener takes precedence over the window's own way of taking the batch.
      if (entrada_ && !CampoMostrar()) {
        if (ganchos_.lote)
          ganchos_.lote(*this);
        else
          tomarLote();
      }
      return true;
    case Qt::Key_F4:
      if (articulo_->isEnabled() && articulo_->isVisible()) articulo_->click();
      return true;
    case Qt::Key_F6:
      if (Agregar() && CampoMostrar()) {
        if (ganchos_.conteo) {
          ganchos_.conteo(*this);
        } else if (e_.db) {
          // The count file's rows become lines only when every row is good.
          CargaConteoMercancia conteo(*e_.db, entrada_, usuario(), e_.inventario);
          // Only a file that was applied calls for repainting; after a failure the document
          // remains as it was on the screen.
          if (conteo.LeerYAplicar(*renglones_, this)) {
            PintarRenglones(true);
            EstablecerEstadoCampos(nullptr, false, true);
            RefrescarTotales();
          }
        }
      }
      return true;
    case Qt::Key_F7:
      // Emptying stock is reserved for the shared user DEF, in capitals or not, and for an exit
      // being composed.
      if (CampoMostrar() && !entrada_ && Agregar() &&
          usuario().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0)
        LlenarSalidaCero();
      return true;
    case Qt::Key_F9:
      if (validar_->isEnabled() && validar_->isVisible()) {
        // Moving the focus first makes the field being typed finish its editing, so its last value
        // is in the document when it is collected.
        validar_->setFocus();
        bValidar_Click();
      }
      return true;
    default:
      return false;
  }
}

void frmIngresoMercancia::LlenarSalidaCero() {
  if (!e_.db) return;
  ExistenciaCero cero(*e_.db, e_.inventario);
  cero.EstablecerSeriales(e_.seriales);
  QString error;
  // False with an empty error is a stop that needs no message; only a text is shown.
  if (!cero.LlenarSalidaCero(*renglones_, entrada_, error)) {
    if (!error.isEmpty()) avisar(error);
    return;
  }
  // What was read is kept beside the lines, because stock can change before the user validates.
  // validar() hands it to the check made during the save.
  lecturasSalidaCero_ = cero.Leidos();
  PintarRenglones(true);
  EstablecerEstadoCampos(nullptr, true, true);
  RefrescarTotales();
}

// ------------------------------------------------------------ buttons

DocumentoMercanciaEnVentana frmIngresoMercancia::DocumentoEnVentana() const {
  // Takes a copy of what the boxes and members hold now. validar() makes it after the import step,
  // since the settlement is read from that step's result.
  DocumentoMercanciaEnVentana v;
  v.EsEntrada = entrada_;
  v.NumeroCC = numeroCC_;
  // The value is sent only for a draft; for any other document the optional stays empty.
  if (rwvsBorrador_ >= 0) v.RWVSBorrador = rwvsBorrador_;
  v.idProveedor = cmbCodigo_->currentText().trimmed();
  v.Documento = doc_[0]->text().trimmed();
  v.NumeroControl = doc_[1]->text().trimmed();
  v.NumeroPedido = doc_[2]->text().trimmed();
  v.FechaDoc = fecha_->dateTime();
  v.Vence = fechaVence_->dateTime();
  v.DocumentoRealizado = documento_.realizado;
  v.DocumentoAnulado = documento_.anulado;
  v.RecepcionVWEB = RecepcionVWEBHabilitado();
  v.ModoVelmoraWeb = ModoVelmoraWeb();
  v.PuntoDestino = panelWeb_->PuntoDestinoSeleccionado();
  v.idCompraOrigen = idCompraOrigen_;
  v.idIngresoProductosOrigen = idIngresoProductosOrigen_;
  v.EsModoImportado = EsModoImportado();
  v.CargosImponibles = renglones_->CargosImponibles();
  v.CargosNoImponibles = renglones_->CargosNoImponibles();
  v.OtroDescuento = otroDescuento_;
  // Settlement and customs invoice are copied only if the last import step said to go on. After a
  // step that was abandoned those fields keep their defaults.
  if (v.EsModoImportado && importacion_->UltimoPaso().Continuar) {
    const PasoImportacion::Resultado& paso = importacion_->UltimoPaso();
    v.Liquidacion = paso.Datos;
    v.GeneraCompraProveedor = paso.GeneraCompraProveedor;
    v.GeneraCompraAduana = paso.GeneraCompraAduana;
    v.FacturaAduana = paso.FacturaAgente;
    v.ControlAduana = paso.ControlAgente;
    v.FechaFacturaAduana = paso.FechaFacturaAgente;
  }
  v.Categoria = documento_.categoria;
  // True when the lines came from a scanner batch or from a zero-stock exit rather than from the
  // strip.
  v.RenglonesExternos = idIngresoProductosOrigen_ != 0 || !lecturasSalidaCero_.isEmpty();
  return v;
}

void frmIngresoMercancia::bValidar_Click() {
  // The method can be called without a click, so the button's state is respected here too.
  if (!validar_->isEnabled()) return;
  validar(true, OrigenGuardadoMercancia::Ventana);
}

// Voids the stored document through ReversionMercancia, with the question and the rights supplied
// by this window.
void frmIngresoMercancia::Anular() {
  // The conditions are checked again and not left to the button, which shows the state of the last
  // recalculation.
  if (!e_.db || !PermitirAnular()) return;
  ReversionMercancia::Entorno re;
  re.Permiso = [this](qint32 p) { return e_.Permiso(p); };
  re.Posteo = e_.posteo;
  re.Dueno = this;
  ReversionMercancia reversion(*e_.db, re);
  // The question before the transaction, the messages after it.
  const ReversionMercancia::Resultado r = reversion.Reversar(entrada_, numeroCC_, [this](const QString& pregunta) {
    // "No" is the default button, so an Enter pressed too soon does not void the document.
    return ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) == vb::Yes;
  });
  // The user's own "no" needs no message.
  if (r.cancelado) return;
  if (!r.ok) {
    avisar(r.mensaje);
    return;
  }
  DocumentoMostrado d;
  bool error = false;
  // Read again before the success message, so the window behind it already shows the document as
  // voided.
  if (CargarGuardado(numeroCC_, d, error)) MostrarDocumento(d);
  ServicioMensajes::MsgBox(r.mensaje.isEmpty() ? ReversionMercancia::MensajeExito() : r.mensaje, vb::Information,
                           windowTitle());
}

// Saves the document being composed, as a movement or, with comoOrden, as a purchase order. In
// order: refuse a line pending in the strip, give way to the opener's hook, run the import step,
// and let GuardadoMercancia store. After a rejection the document stays composed, so the user can
// correct it and try again.
void frmIngresoMercancia::validar(bool preguntar, OrigenGuardadoMercancia origen, bool comoOrden) {
  if (!Agregar()) return;
  // A line still in the strip would be left out of the document without
  // a word: the user adds it or abandons it first.
  const EntradaRenglonMercancia& enFranja = linea_->Entrada();
  // Covers both a new line loaded and an old one being edited; in either case the collection does
  // not yet hold what the strip shows.
  if (enFranja.RenglonCargado() || enFranja.EditandoRenglon()) {
    avisar(QStringLiteral("El renglón del artículo %1 aún no se ha agregado al documento. Pulse Agregar para "
                          "incluirlo o Escape para descartarlo antes de validar.")
               .arg(enFranja.LineaActual().idItem));
    return;
  }
  // An opener with its own way of saving replaces everything below, import step included. A false
  // result leaves the window unchanged.
  if (ganchos_.validar) {
    DocumentoMostrado d;
    if (ganchos_.validar(*this, d)) MostrarDocumento(d);
    return;
  }
  if (!e_.db) return;
  // Every question is asked here, before the posting's transaction: the
  // import-cost window, the checks' answers, the confirmation.
  if (EsModoImportado() && !importacion_->ValidarImportacion()) return;
  GuardadoMercancia::Entorno ge;
  ge.Permiso = [this](qint32 p) { return e_.Permiso(p); };
  ge.Usuario = usuario();
  ge.Inventario = e_.inventario;
  // Passed to the engine by address, so it has to live until Guardar() has returned; the same goes
  // for the window's copy made next.
  PosteoOpuestosYCapas posteo(*renglones_, e_.posteo);
  // The settlement the import step accepted goes to the header.
  const DocumentoMercanciaEnVentana enVentana = DocumentoEnVentana();
  // The address points inside the local copy, which outlives the save. A pointer into a temporary
  // would already be dead when the posting reads it.
  if (enVentana.Liquidacion) posteo.Liquidacion(&*enVentana.Liquidacion);
  ge.Posteo = &posteo;
  ge.Dueno = this;
  ge.RecibeEntradasWeb = [this] { return e_.RecibeEntradasWeb(); };
  GuardadoMercancia g(*e_.db, ge);
  GuardadoMercancia::Pasos pasos;
  // Copied, so that the step below checks the readings as they were when the save began.
  const QList<RenglonExistenciaCero> lecturas = lecturasSalidaCero_;
  const bool importado = EsModoImportado();
  // Runs inside the save, on the document being built: the zero-stock readings are demanded of it
  // and the import step's data complete its header.
  pasos.ValidarImportacion = [this, lecturas, importado](DocumentoEntradaSalida& d) {
    // A zero-stock exit takes each row only while it holds what was read.
    if (!lecturas.isEmpty()) ExistenciaCero::ExigirLecturas(lecturas, d);
    if (importado) importacion_->CompletarEncabezado(d);
    return true;
  };
  pasos.ValidarSeriales = [](clsRenglonESInventario& r) { return r.LoopSerialesValidados(false); };
  pasos.Confirmar = [this](const QString& pregunta) {
    return ServicioMensajes::MsgBox(pregunta, vb::OKCancel | vb::Question, windowTitle()) == vb::OK;
  };
  const ResultadoGuardadoMercancia r =
      g.Guardar(enVentana, *renglones_, preguntar, comoOrden, origen, pasos);
  switch (r.estado) {
    case ResultadoGuardadoMercancia::Guardado: {
      // The readings have served their purpose once the exit is stored; kept, they would be
      // demanded again of the next document.
      lecturasSalidaCero_.clear();
      DocumentoMostrado d;
      bool error = false;
      // Shown from the database and not from the boxes, so the number, the dates and the validated
      // state are those really stored.
      if (CargarGuardado(r.id, d, error)) MostrarDocumento(d);
      ServicioMensajes::MsgBox(r.mensaje, vb::Information, windowTitle());
      return;
    }
    // The save was stopped on purpose, as when the confirmation is declined, so there is nothing
    // to report.
    case ResultadoGuardadoMercancia::Detenido:
      return;
    case ResultadoGuardadoMercancia::Rechazado:
    case ResultadoGuardadoMercancia::Fallido:
    // An outcome added later also lands here and gives a message, instead of ending in silence.
    default: {
      QWidget* campo = r.campo == CampoMercancia::Documento  ? static_cast<QWidget*>(doc_[0])
                       : r.campo == CampoMercancia::Control  ? static_cast<QWidget*>(doc_[1])
                       : r.campo == CampoMercancia::Pedido   ? static_cast<QWidget*>(doc_[2])
                       : r.campo == CampoMercancia::PuntoDestino ? static_cast<QWidget*>(panelWeb_->cmbPuntoDestino())
                       : r.campo == CampoMercancia::Deposito ? static_cast<QWidget*>(linea_->cmbDeposito())
                                                             : nullptr;
      // The balloon points at the field at fault. It needs both the engine's request and a field
      // known to this window; anything else goes to an ordinary message.
      if (r.globo && campo)
        CamposFormulario::mostrarGlobo(campo, r.mensaje, windowTitle(), vb::Exclamation);
      else
        avisar(r.mensaje);
      return;
    }
  }
}

// Lets the user pick a scanner batch and loads it. Zero or less from the picker means that none
// was chosen, and nothing is said.
void frmIngresoMercancia::tomarLote() {
  if (!e_.db || !e_.elegirLote) {
    noDisponible(texto("La carga de lotes del lector"));
    return;
  }
  const qint32 lote = e_.elegirLote(this);
  if (lote <= 0) return;
  ProcesarIngresoProductos(lote);
}

// Turns the reads of a batch into lines of this entry. It can be called with the window still on
// the introduction, and returns whether the load went well.
bool frmIngresoMercancia::ProcesarIngresoProductos(qint32 lote) {
  if (!e_.db) return false;
  // The document must exist first: starting it empties the lines and forgets the batch of origin,
  // which would undo a load already made. No supplier is known here, so the default code is used.
  if (!CampoMostrar()) {
    ArgumentosLlenarForm a;
    a.id = CajaCodigo::ElementoPrincipal();
    if (!Local_LlenarForm(a)) return false;
    mostrarNombreProveedor(a.id);
  }
  LineasLoteEntradaRenglon::Ventana v;
  // The batch goes into the warehouse the strip proposes.
  v.elegirDeposito = [this] { return linea_->cmbDeposito()->currentText(); };
  // Selected only if the strip's list has it, capitals apart; a warehouse that is not there leaves
  // the present choice.
  v.seleccionarDeposito = [this](const QString& d) {
    const int i = linea_->cmbDeposito()->findText(d, Qt::MatchFixedString);
    if (i >= 0) linea_->cmbDeposito()->setCurrentIndex(i);
  };
  // Keeps the grid from redrawing while many lines come in.
  v.congelarRedibujo = [this](bool congelar) { rejilla_->setUpdatesEnabled(!congelar); };
  // The batch number travels to the save in DocumentoEnVentana(), where it also marks the lines as
  // coming from outside the strip.
  v.loteOrigen = [this](qint32 l) { idIngresoProductosOrigen_ = l; };
  v.renglonAgregado = [this](const EntradaRenglonMercancia::Agregado&) { PintarRenglones(true); };
  bool ok = false;
  LineasLoteEntradaRenglon::ProcesarIngresoProductos(*e_.db, e_.inventario, lote, linea_->Entrada(), v, ok);
  // Repeated here so that the grid comes back to life even if the load ended before releasing it.
  rejilla_->setUpdatesEnabled(true);
  // Painted whatever the outcome, so the grid matches the lines the collection really holds.
  PintarRenglones(true);
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  if (!ok) avisar(CargaLoteIngreso::MensajeError());
  return ok;
}

// Brings a document from the web service. It may be saved straight away, left open for the user to
// finish, or not brought at all, and each case is handled below. With a document already open
// nothing is done, since its lines share the same collection.
void frmIngresoMercancia::descargarWeb() {
  if (!e_.db || CampoMostrar()) return;
  // The header a download saved at once is posted with; the rest comes
  // from the download.
  DocumentoEntradaSalida encabezado;
  encabezado.EsEntrada = true;
  PosteoOpuestosYCapas posteo(*renglones_, e_.posteo);
  qint32 id = 0;
  const auto r = panelWeb_->DescargarDocumentoVWEB(*renglones_, encabezado, posteo, CampoMostrar(), id,
                                                    [this] { return renglones_->RenglonesSerializadosEstanCompletos(); });
  if (r == PanelPedidosWebMercancia::ResultadoDescarga::Guardada) {
    ArgumentosLlenarForm a;
    // The space makes it a key: 57 becomes " 57", so the entry just saved is loaded instead of a
    // new one being started.
    a.id = QStringLiteral(" ") + QString::number(id);
    Local_LlenarForm(a);
    return;
  }
  if (r != PanelPedidosWebMercancia::ResultadoDescarga::Abierta) return;
  // The lines stay for the user to review and save.
  conservarRenglones_ = true;
  ArgumentosLlenarForm a;
  a.id = renglones_->ProveedorVWEB.isEmpty() ? CajaCodigo::ElementoPrincipal() : renglones_->ProveedorVWEB;
  const bool ok = Local_LlenarForm(a);
  // Lowered before the result is looked at, so a refused start does not leave the next document
  // with these lines.
  conservarRenglones_ = false;
  if (!ok) return;
  cmbCodigo_->setEditText(a.id);
  mostrarNombreProveedor(a.id);
  // Written after the start, because nuevoDocumento() empties the three boxes.
  doc_[0]->setText(renglones_->DocumentoVWEB);
  doc_[1]->setText(renglones_->ControlVWEB);
  doc_[2]->setText(renglones_->PedidoVWEB);
  PintarRenglones(true);
  RefrescarTotales();
}

// Looks for a stored document and opens it: 0 searches purchase orders, 1 validated movements, any
// other number asks for an order number.
void frmIngresoMercancia::Revisar(int entrada) {
  if (ganchos_.revisar) {
    ganchos_.revisar(*this, entrada);
    return;
  }
  if (!e_.db) return;
  BusquedaMercancia::Criterio c;
  c.EsEntrada = entrada_;
  c.ModoVelmoraWeb = ModoVelmoraWeb();
  c.EsServidorVWeb = e_.EsServidorWeb();
  c.Compania = e_.sesion.idCompania;
  c.Sede = e_.sesion.idSedeCompania;
  c.Tipo = entrada == 0 ? BusquedaMercancia::kOrdenesCompra
           : entrada == 1 ? BusquedaMercancia::kValidados
                          : BusquedaMercancia::kPorNumeroPedido;
  if (c.Tipo == BusquedaMercancia::kPorNumeroPedido) {
    QString numero;
    if (!ServicioMensajes::actual().InputBox(texto("Número de pedido:"), windowTitle(), numero)) return;
    // A text that is not a whole number reads as 0, so "A12" ends the search just as 0 or a
    // negative number does.
    c.NumeroPedido = numero.trimmed().toInt();
    if (c.NumeroPedido <= 0) return;
  }
  QString error;
  const qint32 id = DialogoBusquedaMercancia::Elegir(*e_.db, c, this, &error);
  // No document with an error text is a failure worth telling; without a text the user simply
  // closed the search.
  if (id <= 0) {
    if (!error.isEmpty()) avisar(error);
    return;
  }
  ArgumentosLlenarForm a;
  a.id = QStringLiteral(" ") + QString::number(id);
  // The document opens through the same key road that an outside opener uses, but here the user is
  // still free to look for another. The single-record setting is put back, the "opened by key"
  // mark is removed, and the recalculation below returns the buttons that road had disabled.
  const bool unico = RegistroUnico();
  if (Local_LlenarForm(a)) abiertoPorClave_ = false;
  RegistroUnico(unico);
  aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
}

// Only an entry has a choice of labels, note and serials; an exit goes directly to its note.
void frmIngresoMercancia::bEmitir_Click() {
  if (entrada_)
    CamposFormulario::PopupMenuBoton_STD(emitir_, mnuEmitir_, this);
  else
    EmitirMovimiento(ImpresionMercancia::kNota);
}

void frmIngresoMercancia::SubTotalMenu(int indice) {
  if (!Agregar()) return;
  // The discount on the lines has its own dialog, so it does not depend on the amount prompt
  // tested next.
  if (indice == 3) {
    DescuentoARenglones();
    return;
  }
  if (!e_.pedirMonto) {
    noDisponible(QStringLiteral("La petición de montos"));
    return;
  }
  if (indice == 0 || indice == 1) {
    const bool imponibles = indice == 0;
    const ReglasPedirMonto::Respuesta r =
        e_.pedirMonto(this,
                      imponibles ? QStringLiteral("Introduzca el monto correspondiente (Sin incluir impuesto)")
                                 : QStringLiteral("Introduzca el monto correspondiente (Exento de Impuestos)"),
                      imponibles ? renglones_->CargosImponibles() : renglones_->CargosNoImponibles(), false);
    if (!r.Aceptada) return;
    // Negative charges are refused. Zero is accepted and is the way to remove a charge.
    if (r.Valor < Monto()) {
      QApplication::beep();
      return;
    }
    // Both charges are recorded in one call, so the one not being changed is passed again with its
    // present value.
    renglones_->RegistrarCargosImpuesto(imponibles ? r.Valor : renglones_->CargosImponibles(),
                                        imponibles ? renglones_->CargosNoImponibles() : r.Valor);
  } else if (indice == 2) {
    const Monto subtotal = renglones_->TotalImporte();
    const ReglasPedirMonto::Respuesta r = e_.pedirMonto(
        this, QStringLiteral("Introduzca el descuento sobre el subtotal (monto, o porcentaje seguido de %)"),
        otroDescuento_, true);
    if (!r.Aceptada) return;
    Monto descuento = r.Valor;
    // With a subtotal of 250 and 10 typed as a percentage, 250 x 10 = 2500 and 2500 / 100 = 25. An
    // amount too large gives no value and ends in a beep.
    if (r.Porcentaje) {
      // A percentage of the subtotal, to four decimals halves to even.
      const std::optional<Monto> m = subtotal.multiplicar(r.Valor);
      const std::optional<Monto> d = m ? m->dividir(Monto(100)) : std::nullopt;
      if (!d) {
        QApplication::beep();
        return;
      }
      descuento = *d;
    }
    // Checked after the conversion, so percentages obey the same limit: 120 percent of 250 is 300,
    // more than the subtotal, and is refused. A discount equal to the subtotal passes.
    if (descuento < Monto() || descuento > subtotal) {
      QApplication::beep();
      return;
    }
    // A discount on the subtotal is taken only if the lines share a single tax. Zero is let
    // through, so a discount can be removed whatever the lines have become.
    if (descuento > Monto() && !renglones_->UnicoImpuestoHomogeneo()) {
      avisar(TotalesDocumentoMercancia::TextoDescuentoNoAplicable());
      return;
    }
    // Stored as an amount, even when typed as a percentage. Lines added later do not make it grow.
    otroDescuento_ = descuento;
    // The document works with the discount before tax, so a figure that includes the tax is
    // converted; zero needs no question.
    if (otroDescuento_ != Monto() &&
        ServicioMensajes::MsgBox(QStringLiteral("¿Este descuento incluye impuesto?"), vb::YesNo | vb::Question,
                                 windowTitle()) == vb::Yes)
      otroDescuento_ = renglones_->DescuentoSinImpuesto(otroDescuento_);
  }
  RefrescarTotales();
}

void frmIngresoMercancia::EmitirMovimiento(int indice) {
  switch (indice) {
    case ImpresionMercancia::kEtiquetas:
      if (e_.imprimirEtiquetas)
        e_.imprimirEtiquetas(this, *renglones_, ImpresionMercancia::PrefijoEtiquetas(numeroCC_));
      else
        noDisponible(QStringLiteral("La impresión de etiquetas"));
      return;
    case ImpresionMercancia::kNota: {
      // The environment's report service comes first and the registered one is the fallback.
      // Either may be missing or not ready, and the user is then told.
      const std::shared_ptr<IServicioReportes> r = e_.reportes ? e_.reportes : Servicio<IServicioReportes>();
      if (!r || !r->Disponible()) {
        noDisponible(QStringLiteral("La impresión de reportes"));
        return;
      }
      r->Reporte(ImpresionMercancia::SolicitudNota(entrada_, numeroCC_));
      return;
    }
    case ImpresionMercancia::kSeriales:
      if (!e_.db) return;
      // The serials' rows are kept by the serial numbers' part; without its
      // table there is nothing to list.
      if (!e_.db->ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A")))
        noDisponible(QStringLiteral("La lista de seriales"));
      else if (e_.mostrarBusqueda)
        e_.mostrarBusqueda(this, QStringLiteral("Seriales de Este Movimiento"),
                           ImpresionMercancia::ConsultaSeriales(e_.db->Sintaxis(), entrada_, numeroCC_));
      else
        noDisponible(texto("La búsqueda"));
      return;
    default:
      return;
  }
}

void frmIngresoMercancia::bCancelar_Click() { salir(true); }

// The road out for both the "Salir" button (true) and Escape (false). It describes the situation,
// lets SalidaVentanaMercancia::Decidir() choose, and carries out the choice; the rules themselves
// are not here.
void frmIngresoMercancia::salir(bool boton) {
  SalidaVentanaMercancia::Estado e;
  e.Descargar = descargar_;
  e.BotonPulsado = boton;
  e.CampoMostrar = CampoMostrar();
  e.Agregar = Agregar();
  e.RenglonCargado = linea_->Entrada().RenglonCargado();
  e.EditandoRenglon = linea_->Entrada().EditandoRenglon();
  // Leaves the present document: a window made for a single record is hidden, any other goes back
  // to the introduction.
  const auto dejar = [this] {
    if (SalidaVentanaMercancia::AlDejar(RegistroUnico()) == SalidaVentanaMercancia::Dejar::Cerrar)
      hide();
    else
      Limpiar();
  };
  const auto preguntar = [this] {
    // "No" is the default, so an Enter out of habit does not throw away a document being composed.
    return ServicioMensajes::MsgBox(QString::fromUtf8(SalidaVentanaMercancia::kPreguntaAbandonar),
                                    vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) == vb::Yes;
  };
  using A = SalidaVentanaMercancia::Accion;
  switch (SalidaVentanaMercancia::Decidir(e)) {
    case A::ConfirmarCerrar:
      if (ServicioMensajes::MsgBox(texto("¿Seguro desea cerrar esta ventana?"),
                                   vb::OKCancel | vb::Exclamation | vb::DefaultButton2, e_.tituloPrograma) == vb::OK)
        hide();
      return;
    case A::Cerrar:
      hide();
      return;
    case A::DejarDocumento:
    case A::LimpiarSinPreguntar:
      dejar();
      return;
    // Only the line in the strip is given up. The document and the window stay, and leaving them
    // takes another press.
    case A::AbandonarRenglon:
      linea_->AbandonarRenglon();
      return;
    case A::PreguntarAbandonar:
      if (preguntar()) dejar();
      return;
    case A::DialogoHub: {
      // Without that dialog in the environment -1 is passed on, and Elegida() still turns it into
      // an action.
      const qint32 eleccion = e_.accionSalidaHub ? e_.accionSalidaHub(this) : -1;
      using H = SalidaVentanaMercancia::AccionHub;
      switch (SalidaVentanaMercancia::Elegida(eleccion, Agregar(), RegistroUnico())) {
        case H::Validar:
          // Saved as from the window: the engine asks every right, 1604
          // on a point that receives its entries from the service.
          validar(false, OrigenGuardadoMercancia::SalidaHub);
          return;
        case H::Pitido:
          QApplication::beep();
          return;
        case H::Limpiar:
          Limpiar();
          return;
        // All three end in hiding, which leaves the window and its document in memory for whoever
        // opened it.
        case H::Ocultar:
        case H::EnEspera:
        case H::Cerrar:
          hide();
          return;
        case H::Nada:
          return;
      }
      return;
    }
  }
}

// Changes the category of a stored document directly in its row, with no need to validate again.
void frmIngresoMercancia::CambiarCategoria() {
  if (numeroCC_ == 0 || !e_.db) return;
  QString categoria = panel1_[5]->text();
  if (e_.elegirCategoria) e_.elegirCategoria(this, categoria, entrada_);
  const QString t = categoria.trimmed();
  // An empty category is stored as NULL and not as an empty text: a QVariant with a type but no
  // value is bound as NULL.
  const QVariant valor = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
  if (e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ + QStringLiteral(" SET Categoria = ? WHERE ") +
                                  nombreCC_ + QStringLiteral(" = ?"),
                              nullptr, {valor, numeroCC_})) {
    // The label and the member change only after the row did, so a failed update leaves the window
    // showing what is stored.
    panel1_[5]->setText(t);
    documento_.categoria = t;
  }
}

// Opens the image viewer and, when it returns, brings the document's "has images" mark into line
// with what is now stored.
void frmIngresoMercancia::ExaminarImagenes() {
  if (numeroCC_ == 0 || !e_.db) return;
  if (!e_.examinarImagenes) {
    noDisponible(texto("El visor de imágenes"));
    return;
  }
  e_.examinarImagenes(this, OrigenImagenes(), numeroCC_);
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs, QStringLiteral("SELECT idImagen FROM Imagenes WHERE Origen = ? AND idOrigenN = ?"),
                           {OrigenImagenes(), numeroCC_}))
    return;
  // One row is enough to know; the images themselves are not read.
  const bool hay = !rs.Eof();
  if (e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ + QStringLiteral(" SET TieneImagen = ? WHERE ") +
                                  nombreCC_ + QStringLiteral(" = ?"),
                              nullptr, {hay, numeroCC_})) {
    panel1_[6]->setText(hay ? QStringLiteral("Si") : QString());
    documento_.tieneImagen = hay;
  }
}

void frmIngresoMercancia::EditarObservaciones() {
  // Notes can be edited on a stored document that is not voided. While composing there may be no
  // row to update yet.
  if (documento_.anulado || Agregar() || numeroCC_ == 0 || !e_.db) return;
  if (!e_.editarNotas) {
    noDisponible(QStringLiteral("El editor de notas"));
    return;
  }
  bool modificado = false;
  const QString editado = e_.editarNotas(
      this, documento_.observaciones, texto("Nota relacionada a la venta (Max. 255 Caracteres, Esc: Cerrar)"),
      modificado);
  if (!modificado) return;
  const QString t = editado.trimmed().left(kLimiteNotas);
  // Compared after trimming and cutting, so adding only blanks at the end does not touch the
  // database.
  if (t == documento_.observaciones) return;
  const QVariant valor = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
  // The statement can succeed without finding its row. The count must be exactly 1 before the
  // window takes the new note as stored.
  qint32 filas = 0;
  if (!e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ +
                                   QStringLiteral(" SET Observaciones = ? WHERE ") + nombreCC_ + QStringLiteral(" = ?"),
                               &filas, {valor, numeroCC_}) ||
      filas != 1)
    return;
  // The whole note is kept here for the next edit; the label below gets only the summary.
  documento_.observaciones = t;
  notas_->setText(t.isEmpty() ? QString() : resumenNotas(t));
}

// ------------------------------------------------------------ window

void frmIngresoMercancia::showEvent(QShowEvent* e) {
  cargado_ = true;
  FichaRegistro::showEvent(e);
  // On the introduction the code is made ready for typing. A window shown again with a document
  // open keeps its focus where it was.
  if (!CampoMostrar()) {
    cmbCodigo_->setFocus();
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
}

void frmIngresoMercancia::closeEvent(QCloseEvent* e) {
  if (descargar_ &&
      ServicioMensajes::MsgBox(texto("¿Seguro desea cerrar esta ventana?"),
                               vb::OKCancel | vb::Exclamation | vb::DefaultButton2, e_.tituloPrograma) != vb::OK) {
    // The answer was not OK: the event is refused and the window stays on the screen.
    e->ignore();
    return;
  }
  // The opener reads the window back and deletes it.
  e->ignore();
  hide();
}

// Escape would close a dialog at once. Sent through salir() it follows the same exit rules as the
// button, marked as not coming from it.
void frmIngresoMercancia::reject() { salir(false); }

void frmIngresoMercancia::noDisponible(const QString& que) { ServicioVecino::avisarNoDisponible(que); }

void frmIngresoMercancia::avisar(const QString& t) { ServicioMensajes::MsgBox(t, vb::Exclamation, windowTitle()); }
