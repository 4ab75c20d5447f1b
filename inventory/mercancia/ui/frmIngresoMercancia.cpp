#include "frmIngresoMercancia.h"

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
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ColumnasRenglonesMercancia.h"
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
#include "mercancia/clsRenglonESInventario.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "traslados/ListaDepositos.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr int kLongitudCodigo = 12;
constexpr int kLimiteNotas = 255;

QString texto(const char* t) { return QString::fromUtf8(t); }

QLabel* etiqueta(const char* nombre, const char* t) {
  auto* l = new QLabel(texto(t));
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QLineEdit* caja(const char* nombre, const char* ayuda) {
  auto* c = new QLineEdit;
  c->setObjectName(QLatin1String(nombre));
  c->setStatusTip(texto(ayuda));
  return c;
}

QPushButton* boton(const char* nombre, const char* t) {
  auto* b = new QPushButton(texto(t));
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}

QDateTimeEdit* fecha(const char* nombre) {
  auto* d = new QDateTimeEdit;
  d->setObjectName(QLatin1String(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

QComboBox* combo(const char* nombre, bool editable) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nombre));
  c->setEditable(editable);
  if (editable) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// A locked box still shows its text but takes no typing.
void bloquear(QWidget* w, bool bloqueado) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->setReadOnly(bloqueado);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable() && c->lineEdit()) c->lineEdit()->setReadOnly(bloqueado);
    c->setProperty("bloqueado", bloqueado);
  }
}

Monto leerMonto(const QLineEdit* c) { return Monto::leer(c->text().trimmed()).value_or(Monto()); }

// Notes made one line and cut, for the information panel.
QString resumenNotas(const QString& t) {
  QString una = t;
  una.replace(QStringLiteral("\r\n"), QStringLiteral("."));
  una.replace(QLatin1Char('\n'), QLatin1Char('.'));
  una.replace(QLatin1Char('\r'), QLatin1Char('.'));
  return una.left(10) + QStringLiteral("...");
}

}  // namespace

frmIngresoMercancia::frmIngresoMercancia(EntornoMercancia entorno, ModoFichaMercancia modo, QWidget* parent)
    : FichaRegistro(parent), e_(std::move(entorno)), modo_(modo) {
  setObjectName(QStringLiteral("frmIngresoMercancia"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  Ficha(FichasMercancia::FichaDeModo(modo));
  construir();
  ColumnasRenglonesMercancia::preparar(*rejilla_);
  CerrarAlGuardar(false);
  DejarRegistro(false);
  descargar_ = true;
  agrupar_ = e_.agruparNuevosRenglones;
  nuevoMotor();
  // The mode the card was made for; an opener's first value may still
  // choose again.
  local_InfoAdicional(modo == ModoFichaMercancia::Salida    ? QVariant(true)
                      : modo == ModoFichaMercancia::OrdenWeb ? QVariant(1)
                                                             : QVariant(false));
  MostrarPanel(0, true);
  setMinimumSize(kAnchoMinimo, kAltoMinimo);
  resize(1000, 620);
  local_MostrarCampos(false);
  EstablecerEstadoCampos(nullptr, false, true);
}

frmIngresoMercancia::~frmIngresoMercancia() { qApp->removeEventFilter(this); }

QAbstractButton* frmIngresoMercancia::bGuardar() const { return validar_; }

QLabel* frmIngresoMercancia::lbl(int i) const { return i >= 0 && i < lbl_.size() ? lbl_.at(i) : nullptr; }

void frmIngresoMercancia::nuevoMotor() {
  if (e_.impuesto) impuesto_ = e_.impuesto();
  if (!impuesto_) {
    impuesto_ = std::make_shared<clsImpuesto>();
    if (e_.db) AlmacenImpuestos::CargarTabla(*e_.db, *impuesto_);
  }
  std::shared_ptr<IConsultasMercancia> consultas;
  if (e_.db) consultas = std::make_shared<ConsultasMercanciaDB>(*e_.db, e_.inventario);
  renglones_ = std::make_unique<clsRenglonESInventario>(impuesto_, consultas, e_.inventario);
  if (QLabel* l = lbl(5)) l->setText(impuesto_->SiglasPredeterminadas() + QStringLiteral(":"));
}

// ------------------------------------------------------------ layout

void frmIngresoMercancia::construir() {
  // The labels reached by number: 0 to 19.
  static const char* const kLbl[] = {"ARTICULO", "UNIDAD",        "CANT",          "COSTO UNIT.", "DESCUENTO",
                                     "",         "DEPOSITO",      "Sub Total:",    "Descuento:",  "Más cargos:",
                                     "Neto:",    "Renglones: 0",  "TOTAL A PAGAR:", "Fecha Doc.:", "Vence:",
                                     "Num. Doc:", "Total piezas: 0", "Control:",   "Pedido:",     "Procedencia:"};
  for (int i = 0; i < 20; ++i) {
    auto* l = new QLabel(texto(kLbl[i]));
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    lbl_ << l;
  }
  lblProcedencia_ = lbl_.at(19);

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 6);
  construirEncabezado(raiz);

  rejilla_ = new QTreeWidget;
  rejilla_->setObjectName(QStringLiteral("rpIngreso"));
  rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
  rejilla_->setAlternatingRowColors(true);
  rejilla_->setUniformRowHeights(true);
  raiz->addWidget(rejilla_, 1);
  // Takes the room the grid leaves while the intro is shown.
  raiz->addStretch(0);

  construirFondo(raiz);
  barra_ = new QStatusBar;
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  barra_->setSizeGripEnabled(false);
  raiz->addWidget(barra_);

  // The window's keys act on release wherever the focus is inside it.
  qApp->installEventFilter(this);
}

void frmIngresoMercancia::construirEncabezado(QVBoxLayout* raiz) {
  auto* fila = new QHBoxLayout;
  lblProveedor_ = etiqueta("lblProveedor", "Proveedor:");
  cmbCodigo_ = combo("cmbCodigo", true);
  cmbCodigo_->setMinimumWidth(160);
  cmbCodigo_->setStatusTip(texto("Introduzca Código y luego ENTER. ESPACIO - Buscar."));
  cmbCodigo_->installEventFilter(this);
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
  fila->addStretch(1);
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
      "<p style='margin-left:15px; margin-top:5px'>Teclee un código, RIF o nombre de <b>Proveedor</b> y pulse "
      "<i>ENTER</i></p>"
      "<p style='margin-left:15px; margin-top:5px'>Puede dejar la palabra <b>DEF</b> y pulsar <i>ENTER</i> si no "
      "desea especificar un <b>Proveedor</b>.</p></div>"));
  intro_->setStyleSheet(QStringLiteral("QLabel#lbIntro { border: 1px solid #747474; border-radius: 12px; padding: "
                                       "10px; color: #747474; }"));
  descargarWeb_ = boton("bDescargarVWEB", "Descargar pedido desde el Servicio VelmoraCloud");
  auto* introFila = new QHBoxLayout;
  introFila->addWidget(intro_, 1);
  introFila->addWidget(descargarWeb_, 0, Qt::AlignBottom);
  raiz->addLayout(introFila);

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
  procedencia_ = combo("cmbMostrar", false);
  procedencia_->addItems({QStringLiteral("Nacional"), texto("Importación")});
  camposDivisa_ = new QWidget;
  camposDivisa_->setObjectName(QStringLiteral("pCamposDivisa"));
  auto* gd = new QHBoxLayout(camposDivisa_);
  gd->setContentsMargins(0, 0, 0, 0);
  divisa_ = combo("cmbDivisa", false);
  tasa_ = caja("txtTasaImp", "Factor de cambio de la divisa");
  lblCambio_ = etiqueta("lblCambio", "Cambio:");
  planilla_ = caja("txtPlanillaImp", "Número de la planilla de importación");
  gd->addWidget(etiqueta("lblDivisa", "Divisa:"));
  gd->addWidget(divisa_);
  gd->addWidget(lblCambio_);
  gd->addWidget(tasa_);
  gd->addWidget(etiqueta("lblPlanilla", "Planilla:"));
  gd->addWidget(planilla_);
  camposDivisa_->hide();
  lbDestino_ = etiqueta("lbDestino", "Destino:");
  puntoDestino_ = combo("cmbPuntoDestino", false);
  lbEntregado_ = etiqueta("lbEntregado", "Entregado:");
  fechaEntrega_ = etiqueta("txtFechaDeEntrega", "");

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
  g->addWidget(lblProcedencia_, 1, 0);
  g->addWidget(procedencia_, 1, 1);
  g->addWidget(camposDivisa_, 1, 2, 1, 6);
  g->addWidget(lbDestino_, 1, 2);
  g->addWidget(puntoDestino_, 1, 3);
  g->addWidget(lbEntregado_, 1, 4);
  g->addWidget(fechaEntrega_, 1, 5);
  g->setColumnStretch(10, 1);
  raiz->addWidget(campos_);

  connect(abrirCliente_, &QPushButton::clicked, this, [this] {
    const QString p = cmbCodigo_->currentText().trimmed();
    if (e_.abrirProveedor)
      e_.abrirProveedor(this, p);
    else
      noDisponible(QStringLiteral("La ficha de proveedores"));
  });
  connect(correlativos_, &QPushButton::clicked, this,
          [this] { noDisponible(texto("La corrección de números del documento")); });
  connect(descargarWeb_, &QPushButton::clicked, this,
          [this] { noDisponible(texto("La descarga de pedidos del servicio VelmoraCloud")); });
}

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
  const QStringList revisar = {QStringLiteral("Ordenes de Compra"),
                               QStringLiteral("Entradas validadas y reflejadas en inventario"),
                               texto("Por Número de Pe&dido")};
  for (int i = 0; i < revisar.size(); ++i)
    connect(mnuRevisar_->addAction(revisar.at(i)), &QAction::triggered, this, [this, i] {
      if (ganchos_.revisar)
        ganchos_.revisar(*this, i);
      else
        noDisponible(texto("La búsqueda de documentos guardados"));
    });
  connect(abrir_, &QPushButton::clicked, this,
          [this] { CamposFormulario::PopupMenuBoton_STD(abrir_, mnuRevisar_, this); });

  // Panel 0: the line being entered.
  auto* p0 = new QWidget;
  p0->setObjectName(QStringLiteral("pbPanel_0"));
  auto* g0 = new QGridLayout(p0);
  g0->setContentsMargins(0, 0, 0, 0);
  item_ = combo("cmbItem", true);
  item_->setMinimumWidth(140);
  item_->setStatusTip(texto("Código del artículo y ENTER"));
  item_->installEventFilter(this);
  connect(item_, &QComboBox::activated, this, [this](int i) { SeleccionarItem(item_->itemText(i)); });
  descripcion_ = etiqueta("txtDescripcion", "");
  descripcion_->setMinimumWidth(260);
  g0->addWidget(lbl_.at(0), 0, 0);
  g0->addWidget(item_, 1, 0);
  g0->addWidget(descripcion_, 1, 1);
  edicionLinea_ = new QWidget;
  edicionLinea_->setObjectName(QStringLiteral("pbEdicionLinea"));
  auto* ge = new QGridLayout(edicionLinea_);
  ge->setContentsMargins(0, 0, 0, 0);
  unidad_ = combo("cmbUnidad", false);
  cantidad_ = caja("txtCantidad", "Cantidad");
  costo_ = caja("txtCU", "Costo unitario");
  descuento_ = caja("txtDescuento", "Descuento por unidad");
  deposito_ = combo("cmbDeposito", false);
  agregar_ = boton("bAgregar", "A&gregar");
  for (QLineEdit* c : {cantidad_, costo_, descuento_}) {
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(110);
  }
  ge->addWidget(lbl_.at(1), 0, 0);
  ge->addWidget(unidad_, 1, 0);
  ge->addWidget(lbl_.at(2), 0, 1);
  ge->addWidget(cantidad_, 1, 1);
  ge->addWidget(lbl_.at(3), 0, 2);
  ge->addWidget(costo_, 1, 2);
  ge->addWidget(lbl_.at(4), 0, 3);
  ge->addWidget(descuento_, 1, 3);
  ge->addWidget(lbl_.at(6), 0, 4);
  ge->addWidget(deposito_, 1, 4);
  ge->addWidget(agregar_, 1, 5);
  g0->addWidget(edicionLinea_, 2, 0, 1, 2);
  g0->setColumnStretch(1, 1);
  g0->setRowStretch(3, 1);

  // Panel 1: the stored document's information.
  auto* p1 = new QWidget;
  p1->setObjectName(QStringLiteral("pbPanel_1"));
  auto* g1 = new QGridLayout(p1);
  g1->setContentsMargins(0, 0, 0, 0);
  static const char* const kTitulos[] = {"Creado:", "Validado:", "Anulado:", "Usuario:", "Compra:", "Categoría:",
                                         "Imágenes:"};
  static const int kIndices[] = {0, 1, 2, 3, 7, 5, 6};
  for (int k = 0; k < 7; ++k) {
    const int i = kIndices[k];
    panel1_[i] = new QLabel;
    panel1_[i]->setObjectName(QStringLiteral("lblPanel1_%1").arg(i));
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
  for (QLabel* l : {panel1_[5], panel1_[6], notas_}) l->installEventFilter(this);
  paneles_ = {p0, p1};

  izquierda->addWidget(p0);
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
  chkAnulado_->setEnabled(false);
  botones->addWidget(abrir_);
  for (QWidget* b : std::initializer_list<QWidget*>{elim_, articulo_, seriales_, subtotal_, guardarOrden_, anular_,
                                                    chkAnulado_, emitir_, validar_, cancelar_})
    botones->addWidget(b);
  botones->addStretch(1);
  h->addLayout(izquierda, 0, 0);
  h->addLayout(botones, 1, 0, 1, 2);
  h->setColumnStretch(0, 1);

  auto* totales = new QGridLayout;
  subtotalTxt_ = etiqueta("txtSubtotal", "");
  tDescuento_ = etiqueta("txtTDescuento", "");
  tMasCargos_ = etiqueta("txtTMasCargos", "");
  totalNeto_ = etiqueta("txtTotalNeto", "");
  impuestoTxt_ = etiqueta("txtImpuesto", "");
  totalGeneral_ = etiqueta("txtTotalGeneral", "");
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
  h->addLayout(totales, 0, 1, Qt::AlignTop);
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
  connect(agregar_, &QPushButton::clicked, this, [this] { AgregarRenglonActual(); });
  connect(articulo_, &QPushButton::clicked, this, [this] {
    const QString i = item_->currentText().trimmed();
    if (e_.abrirItem)
      e_.abrirItem(this, i);
    else
      noDisponible(texto("La ficha de artículos"));
  });
  connect(elim_, &QPushButton::clicked, this, [this] {
    const int fila = rejilla_->currentIndex().isValid() ? rejilla_->currentIndex().row() : -1;
    if (fila < 0) return;
    if (renglones_->EliminarItem(fila + 1)) {
      PintarRenglones(true);
      EstablecerEstadoCampos(nullptr, false, true);
      RefrescarTotales();
    }
  });
  for (QPushButton* b : {anular_, subtotal_, seriales_, guardarOrden_}) {
    connect(b, &QPushButton::clicked, this, [this, b] {
      noDisponible(QStringLiteral("La función \"") + b->text().remove(QLatin1Char('&')) + QStringLiteral("\""));
    });
  }
}

// ------------------------------------------------------------ members

bool frmIngresoMercancia::RecepcionVWEBHabilitado() const { return entrada_ && e_.RecibeEntradasWeb(); }

bool frmIngresoMercancia::ModoVelmoraWeb() const { return modoWeb_ && e_.EsServidorWeb() && entrada_; }

bool frmIngresoMercancia::PermitirAnular() const {
  return derechoAnular_ && numeroCC_ != 0 && !documento_.deTraslado && !documento_.anulado;
}

bool frmIngresoMercancia::EsModoImportado() const { return renglones_ && renglones_->ModoImportado(); }

QString frmIngresoMercancia::usuario() const { return e_.sesion.usuario; }

bool frmIngresoMercancia::local_InfoAdicional(const QVariant& valor) {
  bool numerico = false;
  qint64 v = 0;
  if (valor.typeId() == QMetaType::Bool) {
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
    nombreTabla_ = QStringLiteral("IngresoMercancia");
    nombreCC_ = QStringLiteral("idIngreso");
    derechoAnular_ = e_.Permiso(kPermisoAnularEntrada);
    estacion = e_.estacionEntradas;
    ModoVelmoraWeb(v == 1);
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
  Ficha(FichasMercancia::FichaDeModo(modo_));
  // The direction first, so that every right read below sees it.
  EsFormularioEntrada(entrada);
  const QString titulo = entrada ? texto("Entrada de artículos") : texto("Salida de Artículos");
  setWindowTitle(ModoVelmoraWeb() ? texto("Orden de Entrada de Mercancía hacia los Puntos") : titulo);
  const bool def = !e_.confirmarUsuarioDEF || e_.confirmarUsuarioDEF();
  PermisoOK(def && estacion && e_.Permiso(permisoVentana));
  PermitirEdicion(true);
  PermitirAgregar(false);
  PermitirEliminar(true);
  return true;
}

bool frmIngresoMercancia::local_InfoAdicional_02(const QVariant& valor) {
  articuloBloqueado_ = valor.toBool();
  if (articuloBloqueado_) articulo_->setEnabled(false);
  return true;
}

bool frmIngresoMercancia::local_InfoAdicional_03(const QVariant& valor) {
  idCompraOrigen_ = valor.toInt();
  return true;
}

bool frmIngresoMercancia::local_SetTransporte(QObject* transporte) {
  transporte_ = transporte;
  TOK(true);
  return true;
}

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
  entrada_ = e;
  // The right to receive web orders is read once the direction is known,
  // whichever way the window was opened: from the menu, by a document's
  // key or by the hub.
  permisoValidarRecepcion_ = RecepcionVWEBHabilitado() ? e_.Permiso(kPermisoValidarRecepcion) : true;
  local_MostrarCampos(CampoMostrar());
}

void frmIngresoMercancia::EstablecerAgregar(bool componer) {
  Agregar(componer);
  PintarRenglones(true);
  tasa_->setVisible(componer);
  lblCambio_->setVisible(componer);
  RefrescarTotales();
}

// ------------------------------------------------------------ code lists

bool frmIngresoMercancia::llenarCombo(QComboBox* c, const QString& sql, qint32 limite) {
  c->clear();
  if (!e_.db) return false;
  clsRecordset rs;
  if (!e_.db->AbrirRs(rs, sql, {.avisarError = false})) return false;
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) {
    codigos << rs.Valor(0).toString();
    // A list past the limit is not filled: codes are typed.
    if (limite > 0 && codigos.size() > limite) return true;
  }
  c->addItems(codigos);
  c->setCurrentIndex(-1);
  return true;
}

bool frmIngresoMercancia::llenarDepositos() {
  deposito_->clear();
  if (!e_.db) return false;
  ListaDepositos l(*e_.db, usuario(), e_.inventario);
  ListaDepositos::Filtro f;
  f.Entrada = entrada_;
  f.Salida = !entrada_;
  QString inv = e_.inventario;
  if (!l.Llenar(f, inv)) return false;
  deposito_->addItems(l.Codigos());
  const int i = deposito_->findText(l.Seleccion());
  deposito_->setCurrentIndex(i >= 0 ? i : 0);
  return true;
}

bool frmIngresoMercancia::LlenarCodigo() {
  if (!e_.db) return false;
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  if (!llenarCombo(cmbCodigo_, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE ProveedorOcasional <> ") +
                                   s.sTrue() + QStringLiteral(" ORDER BY idProveedor"),
                   0))
    return false;
  cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
  if (!llenarCombo(item_, QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() +
                              QStringLiteral(" ORDER BY idItem"),
                   e_.limiteListaItems))
    return false;
  if (!llenarDepositos()) return false;
  if (!llenarCombo(divisa_, QStringLiteral("SELECT idMoneda FROM Monedas WHERE MonedaLocal <> ") + s.sTrue() +
                                QStringLiteral(" ORDER BY MonedaExtranjera") + s.OrdenLogico(true),
                   0))
    return false;
  if (divisa_->count() > 0) divisa_->setCurrentIndex(0);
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
  a.ErrorAlAbrir = false;
  if (a.id.startsWith(QLatin1Char(' '))) {
    if (!LlenarCodigo()) {
      a.ErrorAlAbrir = true;
      return false;
    }
    bool esNumero = false;
    const qint32 id = a.id.trimmed().toInt(&esNumero);
    const bool ok = esNumero && id > 0 && mostrarGuardado(id, a);
    abiertoPorClave_ = true;
    anular_->setEnabled(false);
    abrirCliente_->setEnabled(false);
    if (RegistroUnico()) abrir_->setEnabled(false);
    if (ok) cmbCodigo_->setEditText(documento_.proveedor);
    return ok;
  }
  return nuevoDocumento();
}

bool frmIngresoMercancia::mostrarGuardado(qint32 id, ArgumentosLlenarForm& a) {
  if (!ganchos_.cargar) {
    if (a.AvisarError) noDisponible(texto("La consulta de documentos guardados"));
    return false;
  }
  DocumentoMostrado d;
  bool error = false;
  if (!ganchos_.cargar(id, *renglones_, d, error)) {
    a.ErrorAlAbrir = error;
    return false;
  }
  d.id = id;
  MostrarDocumento(d);
  return true;
}

bool frmIngresoMercancia::nuevoDocumento() {
  numeroCC_ = 0;
  idCompraOrigen_ = 0;
  idIngresoProductosOrigen_ = 0;
  abiertoPorClave_ = false;
  if (!conservarRenglones_) {
    renglones_->Limpiar();
    lecturasSalidaCero_.clear();
    PintarRenglones(true);
  }
  documento_ = DocumentoMostrado{};
  for (QLineEdit* d : doc_) d->clear();
  panel1_[4]->clear();
  EstablecerAgregar(true);
  otroDescuento_ = Monto();
  renglones_->RegistrarCargosImpuesto(Monto(), Monto());
  lineaEditada_ = 0;
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  // A document is started only with the taxes its lines will take.
  QString id = renglones_->ImpuestoActual();
  if (!impuesto_->ValoresImpuesto(id, id.isEmpty() ? 0 : -1) && impuesto_->NumeroImpuestos() > 0) return false;
  local_MostrarCampos(true);
  cmbCodigo_->setEnabled(false);
  abrirCliente_->setEnabled(false);
  agregar_->setText(QStringLiteral("A&gregar"));
  const QDateTime ahora = e_.sesion.Ahora();
  fecha_->setDateTime(ahora);
  fechaVence_->setDateTime(ahora);
  return true;
}

void frmIngresoMercancia::MostrarDocumento(const DocumentoMostrado& d) {
  documento_ = d;
  numeroCC_ = d.id;
  for (QLineEdit* c : doc_) c->clear();
  doc_[0]->setText(d.documento);
  doc_[1]->setText(d.control);
  doc_[2]->setText(d.pedido);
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
  EstablecerAgregar(d.borrador);
  cmbCodigo_->setEnabled(false);
  abrirCliente_->setEnabled(false);
  EstablecerEstadoCampos(nullptr, false, true);
}

void frmIngresoMercancia::Limpiar() {
  renglones_->Limpiar();
  lecturasSalidaCero_.clear();
  documento_ = DocumentoMostrado{};
  numeroCC_ = 0;
  abiertoPorClave_ = false;
  pedidoFijo_ = false;
  lineaEditada_ = 0;
  nombreProveedor_->clear();
  Agregar(false);
  PintarRenglones(true);
  local_MostrarCampos(false);
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  cmbCodigo_->setEnabled(true);
  abrirCliente_->setEnabled(true);
  cmbCodigo_->setFocus();
}

void frmIngresoMercancia::mostrarNombreProveedor(const QString& codigo) {
  nombreProveedor_->clear();
  if (!e_.db) return;
  clsRecordset rs;
  if (e_.db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?"), {codigo}) &&
      !rs.Eof())
    nombreProveedor_->setText(rs.Valor(0).toString());
}

void frmIngresoMercancia::cmbCodigo_Validate(bool& Cancel) {
  QString codigo = cmbCodigo_->currentText();
  CamposFormulario::AcomodarCodigo_STD_String(codigo, kLongitudCodigo);
  cmbCodigo_->setEditText(codigo);
  if (codigo.isEmpty() || !e_.db) {
    Cancel = true;
    return;
  }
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
  if (!Local_LlenarForm(a)) {
    Cancel = true;
    return;
  }
  mostrarNombreProveedor(codigo);
  local_FocoPrimerCampo();
}

void frmIngresoMercancia::local_MostrarCampos(bool m) {
  for (QLabel* l : lbl_) l->setVisible(m);
  intro_->setVisible(!m);
  if (m)
    MostrarPanel(0, false);
  else
    MostrarPanel(0, true);
  CampoMostrar(m);
  doc_[2]->setReadOnly(false);
  if (!m) {
    camposDivisa_->hide();
    cmbCodigo_->setEditText(CajaCodigo::ElementoPrincipal());
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
  aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
}

void frmIngresoMercancia::local_FocoPrimerCampo() {
  if (doc_[0]->isVisible()) doc_[0]->setFocus();
  if (fecha_->isVisible() && fecha_->isEnabled()) fecha_->setFocus();
}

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

void frmIngresoMercancia::aplicarEstado(const EstadoFichaMercancia& s) {
  const bool f = s.CamposVisibles;
  campos_->setVisible(f);
  descargarWeb_->setVisible(s.DescargarWebVisible);
  nombreProveedor_->setVisible(f);
  for (QLineEdit* d : doc_) bloquear(d, s.DocumentosBloqueados);
  bloquear(doc_[2], s.PedidoBloqueado);
  fecha_->setEnabled(s.FechasHabilitadas);
  fechaVence_->setEnabled(s.FechasHabilitadas);
  lbl_.at(0)->setEnabled(s.EtiquetaArticuloHabilitada);
  for (QWidget* w : std::initializer_list<QWidget*>{lbDestino_, puntoDestino_, lbEntregado_, fechaEntrega_})
    w->setVisible(s.DestinoVisible);
  puntoDestino_->setEnabled(s.PuntoDestinoHabilitado);
  lblProcedencia_->setVisible(s.ProcedenciaVisible);
  procedencia_->setVisible(s.ProcedenciaVisible);
  procedencia_->setEnabled(!s.ProcedenciaBloqueada);
  tasa_->setVisible(s.TasaVisible);
  lblCambio_->setVisible(s.TasaVisible);
  divisa_->setEnabled(s.DivisaHabilitada);
  tasa_->setReadOnly(!s.DivisaHabilitada);
  panel1_[4]->setVisible(s.CorrelativosVisibles);
  correlativos_->setVisible(s.CorrelativosVisibles);
  correlativos_->setEnabled(s.CorrelativosHabilitados);
  item_->setVisible(f);
  item_->setEnabled(s.ItemHabilitado);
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
  edicionLinea_->setVisible(s.EdicionLineaVisible);
  descripcion_->setEnabled(s.DescripcionHabilitada);
  bloquear(deposito_, s.DepositoBloqueado);
  deposito_->setEnabled(!s.DepositoBloqueado);
  bloquear(unidad_, s.UnidadBloqueada);
  unidad_->setEnabled(!s.UnidadBloqueada);
  cantidad_->setEnabled(s.CantidadHabilitada);
  bloquear(cantidad_, s.CantidadBloqueada);
  cantidad_->setFocusPolicy(s.CantidadHabilitada ? Qt::StrongFocus : Qt::NoFocus);
  costo_->setEnabled(s.CostoHabilitado);
  bloquear(costo_, s.CostoBloqueado);
  costo_->setFocusPolicy(s.CostoHabilitado ? Qt::StrongFocus : Qt::NoFocus);
  descuento_->setEnabled(s.DescuentoHabilitado);
  bloquear(descuento_, s.DescuentoBloqueado);
  descuento_->setFocusPolicy(s.DescuentoBloqueado ? Qt::NoFocus : Qt::StrongFocus);
  agregar_->setEnabled(s.AgregarHabilitado);
  abrir_->setEnabled(s.RevisarHabilitado);
  cancelar_->setEnabled(true);
  if (abiertoPorClave_) {
    abrirCliente_->setEnabled(false);
  }
}

void frmIngresoMercancia::EstablecerEstadoCampos(const LineaMovimientoInventario* linea, bool editable, bool limpiar) {
  lineaEditable_ = editable;
  if (!limpiar && Agregar() && linea) {
    cantidad_->setText(FormatoValores::formatear(linea->Cant, renglones_->FormatoMoneda));
    const int d = deposito_->findText(linea->idDeposito);
    if (d >= 0) deposito_->setCurrentIndex(d);
    descripcion_->setText(linea->Descripcion + QStringLiteral(" ") + linea->DescripcionPatron);
    costo_->setText(FormatoValores::formatear(linea->CostoUnitario, renglones_->FormatoMoneda));
    descuento_->setText(FormatoValores::formatear(linea->DescuentoUnitario, renglones_->FormatoMoneda));
  } else {
    for (QLineEdit* c : {cantidad_, costo_, descuento_}) c->clear();
    descripcion_->clear();
  }
  aplicarEstado(EstadoFichaMercancia::Calcular(Condiciones()));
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
  QWidget* otro = paneles_.at(std::abs(n - 1));
  otro->setVisible(false);
  otro->setEnabled(false);
  paneles_.at(n)->setVisible(true);
  paneles_.at(n)->setEnabled(true);
}

void frmIngresoMercancia::PintarRenglones(bool reconstruir, qint32 linea) {
  PinturaRenglonesMercancia::PintarReport(*rejilla_, *renglones_, reconstruir, linea);
  lbl_.at(11)->setText(QStringLiteral("Renglones: ") + QString::number(renglones_->Renglones()));
  lbl_.at(16)->setText(QStringLiteral("Total piezas: ") +
                       FormatoValores::formatear(renglones_->TotalPiezas(), renglones_->FormatoMoneda));
}

void frmIngresoMercancia::RefrescarTotales() {
  const QString& m = renglones_->FormatoMoneda;
  try {
    const TotalesDocumentoMercancia t = renglones_->Totales(otroDescuento_);
    if (t.DescuentoRechazado) otroDescuento_ = Monto();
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

// ------------------------------------------------------------ line entry

void frmIngresoMercancia::SeleccionarItem(const QString& idItem) {
  const QString codigo = idItem.trimmed().toUpper();
  if (codigo.isEmpty() || !Agregar()) return;
  std::optional<QString> descripcion;
  if (renglones_) descripcion = renglones_->Consultas().DescripcionItem(codigo);
  if (!descripcion && e_.db) {
    CamposFormulario::mostrarGlobo(item_, QStringLiteral("El artículo ") + codigo + QStringLiteral(" no existe."),
                                   windowTitle(), vb::Exclamation);
    return;
  }
  item_->setEditText(codigo);
  unidad_->clear();
  if (e_.db) {
    clsRecordset rs;
    if (e_.db->AbrirRsParam(rs,
                            QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal "
                                           "DESC, idUnidad"),
                            {codigo}))
      for (; !rs.Eof(); rs.MoveNext()) unidad_->addItem(rs.Valor(0).toString());
  }
  lineaEditada_ = 0;
  LineaMovimientoInventario l;
  l.idItem = codigo;
  l.Descripcion = descripcion.value_or(QString());
  l.Cant = Monto(1);
  l.idDeposito = deposito_->currentText();
  EstablecerEstadoCampos(&l, true, false);
  cantidad_->setFocus();
  cantidad_->selectAll();
}

bool frmIngresoMercancia::AgregarRenglonActual() {
  if (!Agregar() || !lineaEditable_) return false;
  DatosLineaMercancia d;
  d.idItem = item_->currentText().trimmed().toUpper();
  d.Descripcion = descripcion_->text().trimmed();
  d.Cant = leerMonto(cantidad_);
  d.PrecioUnitario = leerMonto(costo_);
  d.Descuento = leerMonto(descuento_);
  d.idDeposito = deposito_->currentText();
  d.Unidad = unidad_->currentText();
  d.Entrada = entrada_;
  if (d.idItem.isEmpty()) return false;
  if (d.Cant <= Monto()) {
    CamposFormulario::mostrarGlobo(cantidad_, QStringLiteral("La cantidad debe ser mayor que cero."), windowTitle(),
                                   vb::Exclamation);
    return false;
  }
  if (d.idDeposito.isEmpty()) {
    CamposFormulario::mostrarGlobo(deposito_, texto("Indique el almacén del renglón."), windowTitle(),
                                   vb::Exclamation);
    return false;
  }
  bool condensar = agrupar_;
  qint32 linea = 0;
  try {
    linea = renglones_->Agregar(d, condensar);
  } catch (const std::exception&) {
    avisar(texto("El renglón no cabe en el documento."));
    return false;
  }
  if (linea <= 0) return false;
  // A line joined to an earlier one repaints the list; a new one is
  // appended.
  PintarRenglones(condensar, 0);
  item_->setEditText(QString());
  EstablecerEstadoCampos(nullptr, false, true);
  RefrescarTotales();
  item_->setFocus();
  return true;
}

// ------------------------------------------------------------ keys

bool frmIngresoMercancia::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType() &&
      static_cast<QWidget*>(objeto)->window() == this) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (!k->isAutoRepeat() && teclaSoltada(k)) return true;
  }
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (objeto == cmbCodigo_ && enter) {
      bool cancelar = false;
      cmbCodigo_Validate(cancelar);
      return true;
    }
    if (objeto == cmbCodigo_ && k->key() == Qt::Key_Space) {
      int tecla = CajaCodigo::kEspacio;
      CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, 1, tecla);
      return tecla == 0;
    }
    if (objeto == item_ && enter) {
      SeleccionarItem(item_->currentText());
      return true;
    }
  }
  if (evento->type() == QEvent::FocusIn && objeto == cmbCodigo_ && !CampoMostrar()) {
    // The code typed replaces the "DEF" shown.
    QTimer::singleShot(0, cmbCodigo_, [c = cmbCodigo_] { CamposFormulario::TextBoxResaltar(c); });
  }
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

bool frmIngresoMercancia::teclaSoltada(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F3:
      if (entrada_ && !CampoMostrar()) {
        if (ganchos_.lote)
          ganchos_.lote(*this);
        else
          noDisponible(texto("La carga de lotes del lector"));
      }
      return true;
    case Qt::Key_F4:
      if (articulo_->isEnabled() && articulo_->isVisible()) articulo_->click();
      return true;
    case Qt::Key_F6:
      if (Agregar() && CampoMostrar()) {
        if (ganchos_.conteo)
          ganchos_.conteo(*this);
        else
          noDisponible(texto("La lectura de archivos del colector de datos"));
      }
      return true;
    case Qt::Key_F7:
      if (CampoMostrar() && !entrada_ && Agregar() &&
          usuario().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0)
        LlenarSalidaCero();
      return true;
    case Qt::Key_F9:
      if (validar_->isEnabled() && validar_->isVisible()) {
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
  if (!cero.LlenarSalidaCero(*renglones_, entrada_, error)) {
    if (!error.isEmpty()) avisar(error);
    return;
  }
  lecturasSalidaCero_ = cero.Leidos();
  PintarRenglones(true);
  EstablecerEstadoCampos(nullptr, true, true);
  RefrescarTotales();
}

// ------------------------------------------------------------ buttons

void frmIngresoMercancia::bValidar_Click() {
  if (!validar_->isEnabled()) return;
  if (!ganchos_.validar) {
    noDisponible(texto("La validación de documentos de mercancía"));
    return;
  }
  DocumentoMostrado d;
  if (ganchos_.validar(*this, d)) MostrarDocumento(d);
}

void frmIngresoMercancia::bEmitir_Click() {
  if (entrada_)
    CamposFormulario::PopupMenuBoton_STD(emitir_, mnuEmitir_, this);
  else
    EmitirMovimiento(ImpresionMercancia::kNota);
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
      if (e_.mostrarBusqueda)
        e_.mostrarBusqueda(this, QStringLiteral("Seriales de Este Movimiento"),
                           ImpresionMercancia::ConsultaSeriales(e_.db->Sintaxis(), entrada_, numeroCC_));
      else
        noDisponible(texto("La búsqueda"));
      return;
    default:
      return;
  }
}

void frmIngresoMercancia::bCancelar_Click() {
  if (RegistroUnico() || !CampoMostrar()) {
    hide();
    return;
  }
  if (Agregar() && renglones_->Renglones() > 0 &&
      ServicioMensajes::MsgBox(texto("¿Seguro desea abandonar esta operación?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  Limpiar();
}

void frmIngresoMercancia::CambiarCategoria() {
  if (numeroCC_ == 0 || !e_.db) return;
  QString categoria = panel1_[5]->text();
  if (e_.elegirCategoria) e_.elegirCategoria(this, categoria, entrada_);
  const QString t = categoria.trimmed();
  const QVariant valor = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
  if (e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ + QStringLiteral(" SET Categoria = ? WHERE ") +
                                  nombreCC_ + QStringLiteral(" = ?"),
                              nullptr, {valor, numeroCC_})) {
    panel1_[5]->setText(t);
    documento_.categoria = t;
  }
}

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
  const bool hay = !rs.Eof();
  if (e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ + QStringLiteral(" SET TieneImagen = ? WHERE ") +
                                  nombreCC_ + QStringLiteral(" = ?"),
                              nullptr, {hay, numeroCC_})) {
    panel1_[6]->setText(hay ? QStringLiteral("Si") : QString());
    documento_.tieneImagen = hay;
  }
}

void frmIngresoMercancia::EditarObservaciones() {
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
  if (t == documento_.observaciones) return;
  const QVariant valor = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
  qint32 filas = 0;
  if (!e_.db->EjecutarSQLParam(QStringLiteral("UPDATE ") + nombreTabla_ +
                                   QStringLiteral(" SET Observaciones = ? WHERE ") + nombreCC_ + QStringLiteral(" = ?"),
                               &filas, {valor, numeroCC_}) ||
      filas != 1)
    return;
  documento_.observaciones = t;
  notas_->setText(t.isEmpty() ? QString() : resumenNotas(t));
}

// ------------------------------------------------------------ window

void frmIngresoMercancia::showEvent(QShowEvent* e) {
  cargado_ = true;
  FichaRegistro::showEvent(e);
  if (!CampoMostrar()) {
    cmbCodigo_->setFocus();
    CamposFormulario::TextBoxResaltar(cmbCodigo_);
  }
}

void frmIngresoMercancia::closeEvent(QCloseEvent* e) {
  if (descargar_ &&
      ServicioMensajes::MsgBox(texto("¿Seguro desea cerrar esta ventana?"),
                               vb::OKCancel | vb::Exclamation | vb::DefaultButton2, e_.tituloPrograma) != vb::OK) {
    e->ignore();
    return;
  }
  // The opener reads the window back and deletes it.
  e->ignore();
  hide();
}

void frmIngresoMercancia::reject() { hide(); }

void frmIngresoMercancia::noDisponible(const QString& que) { ServicioVecino::avisarNoDisponible(que); }

void frmIngresoMercancia::avisar(const QString& t) { ServicioMensajes::MsgBox(t, vb::Exclamation, windowTitle()); }
