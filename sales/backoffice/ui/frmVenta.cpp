/*
 * Builds and drives the sales window of the office: it creates the controls, fills the lists,
 * starts or opens a sale, and keeps boxes, buttons and menus in step with it. A code typed in the
 * customer box reaches Local_LlenarForm, which opens a stored sale or starts a new one.
 * VentaActual holds the sale on screen and NuevoRegistroVenta replaces it, so references into the
 * former sale must not outlive that call. RepintarLineaVenta works out what may be used from
 * VentaActual and Agregar(), so both must be set before it runs. Descargar lets the sale go when
 * the window is unloaded.
 */
#include "backoffice/ui/frmVenta.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "listas/NombresCodigos.h"
#include "backoffice/NombresUnidades.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "clientes/ClientesVenta.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/ui/CajaCodigo.h"
#include "IInfoFiscalCliente.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "servicios/IOrdenesServicio.h"
#include "reportes/ListadoReport.h"
#include "pos01/EntornoPos01.h"
#include "texto/TablaCadenas.h"
#include "traslados/ListaDepositos.h"
#include "ui/AltaClienteTecleado.h"
#include "ui/CamposFormulario.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
// Falls back to the given text when the table answers with an empty one. The fallback is read as
// UTF-8 because several of the literals passed here carry accents.
QString cadena(int id, const char* porDefecto) {
  const QString t = cadena(id);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// Sizes are given in twips, as the window's measures always were.
int px(int twips) { return twips / 15; }

constexpr int kValidar = 35145;     // "&Validar"
constexpr int kEspera = 37167;      // "&Espera"
constexpr int kCuentas = 138;       // "Cuen&tas"
constexpr int kAgregarTexto = 120;  // "A&gregar"
constexpr int kCargarVendedores = 10031;
constexpr int kMostrarRegistro = 10002;
constexpr int kFichaClientes = 0;

QLabel* casillaTotal(QWidget* padre, const char* nombre) {
  auto* t = new QLabel(padre);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setFrameShape(QFrame::StyledPanel);
  return t;
}

// Locks without greying out. An editable combo has its inner line edit made read-only; a combo
// without one gets only the "Locked" property, which by itself stops nothing in Qt, so code that
// must respect the lock has to read it. A null widget is harmless: the casts give null and the
// last test skips it.
void bloquear(QWidget* w, bool bloqueado) {
  if (auto* t = qobject_cast<QLineEdit*>(w))
    t->setReadOnly(bloqueado);
  else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->lineEdit()) c->lineEdit()->setReadOnly(bloqueado);
    c->setProperty("Locked", bloqueado);
  }
  if (w) w->setProperty("Locked", bloqueado);
}

// What the list shows while it has no rows.
QString TextoListaVacia() {
  return QStringLiteral(
      "Para comenzar, abajo en la casilla \"Artículo\", introduzca un código de Item, serial, etc. y "
      "pulse \"Enter\"\nTambien puede introducir una palabra de búsqueda y pulsar \"Espaciador\"");
}

QString introduccion() {
  return QStringLiteral(
      "<div style=\"color:#747474\"><p style=\"font-size:12pt; font-weight:600\">Comenzar una nueva Venta:</p>"
      "<p>Tipee el código de un <b>Cliente</b> y pulse <i>ENTER</i>, o deje la palabra <b>DEF</b> y pulse "
      "<i>ENTER</i>.</p><p style=\"font-size:12pt; font-weight:600\">Poner en pantalla una Venta guardada:</p>"
      "<p>Tipee un espacio y el número de la venta, o pulse <i>F6</i> si tiene a mano el número de la factura.</p>"
      "</div>");
}

}  // namespace

frmVenta::frmVenta(std::shared_ptr<EntornoPos01> entorno, clsDB* db, QWidget* parent)
    : FichaVenta(std::move(entorno), db, parent) {
  // 1-2. The window and its controls.
  NombrarFicha("frmVenta", kPermisoVentana, kAnchoMinimo, kAltoMinimo + 900);
  // The controls come first, since the menus, icons, tooltip and texts that follow work on what is
  // created here. Signals are connected near the end of the constructor, once controls and menus
  // both exist.
  CrearControles();
  CrearMenus();
  AsignarIconosBotones();
  // 3. The list shows how to begin while it has no rows.
  rpVenta_->setToolTip(TextoListaVacia());
  // 4. Texts by tag.
  VentanaTopMost = false;
  TextosDesdeTabla();
  mEstadoEntrada.Limpiar();
  // 5-8. The caption and the window's right.
  if (PrepararFicha(kPermisoVentana, cadena(kPermisoVentana, "Ventas por oficina"), false)) {
    // Reached only when PrepararFicha accepts the window. If it does not, no sale is made here and
    // VentaActual stays empty, which is why methods such as TitulosEmision and RepintarLineaVenta
    // test it before use. The lines below dereference it, so the sale must be created first.
    NuevoRegistroVenta();
    CodigoPredeterminado = QStringLiteral("DEF");
    AlicuotaPredeterminada = VentaActual->Renglones().IVARenglon().AlicuotaClase(0);
    if (VentaActual->InfoFiscal()) SiglasISLR = VentaActual->InfoFiscal()->SiglasPredeterminadasISLR();
    PrepararCamposMoneda();
    local_MostrarCampos(false);
    ZelC_ConfiguracionesVentana::CargarVentana(this);
    // What counts is that the row exists; its content is not looked at. Without a database, or
    // when the query fails, the flag stays false and no message is shown.
    VariableIDEX = false;
    if (clsDB* b = BaseDatos()) {
      clsRecordset rs;
      if (b->AbrirRsParam(rs, QStringLiteral("SELECT Variable FROM Valores WHERE Variable = ?"),
                          {QStringLiteral("IDEX")}, {.avisarError = false}))
        VariableIDEX = !rs.Eof();
    }
    PagosVenta_.LimpiarTodo();
    VentaActual->DescuentoGlobal(Monto());
    MostrarPanel(0, true);
  }
  // 9.
  TitulosEmision();
  ConectarComandos();
  Agregar(false);
  TerminarFicha();
}

frmVenta::~frmVenta() {
  // The line model, a child, resets as it goes after this part of the window
  // is gone: the grid's columns are no longer ours to set.
  disconnect(modeloVenta_, nullptr, this, nullptr);
  // Descargar clears cargado_, so a window already unloaded is not unloaded a second time here,
  // when the sale has been released and the settings saved.
  if (cargado_) Descargar();
}

void frmVenta::CrearControles() {
  // Valid positions run from 0 to 25, and the rest of the code refers to captions by these
  // numbers. Moving one means changing the table below, the layouts and the places that hide or
  // enable a caption by its index.
  lbl_.resize(26);
  const std::array<std::pair<int, const char*>, 16> captions{{{5, "Impuesto:"},
                                                              {7, "Código:"},
                                                              {8, "Cotizar En:"},
                                                              {10, "Retenciones:"},
                                                              {11, "Renglones:"},
                                                              {12, "Vendedor:"},
                                                              {13, "Depósito:"},
                                                              {17, "Entrega:"},
                                                              {18, "Creado:"},
                                                              {19, "Validado:"},
                                                              {20, "Anulado:"},
                                                              {21, "Creado por:"},
                                                              {22, "Forma Pago:"},
                                                              {23, "Notas:"},
                                                              {24, "Documento/Orden de compra:"},
                                                              {25, "Categoría:"}}};
  for (size_t i = 0; i < lbl_.size(); ++i) lbl_[i] = Etiqueta(this, "lbl", QString());
  for (const auto& [i, t] : captions) lbl_[static_cast<size_t>(i)]->setText(QString::fromUtf8(t));

  lbIntro_ = Crear<QLabel>(this, "lbIntro");
  lbIntro_->setTextFormat(Qt::RichText);
  lbIntro_->setWordWrap(true);
  lbIntro_->setText(introduccion());

  // Customer and header row.
  cmbCodigo_ = Crear<QComboBox>(this, "cmbCodigo");
  cmbCodigo_->setEditable(true);
  txtNombreCliente_ = Crear<QLabel>(this, "txtNombreCliente");
  bAbrirCliente_ = Crear<QToolButton>(this, "bAbrirCliente");
  cmbSede_ = Crear<QComboBox>(this, "cmbSede");
  bCambiarSede_ = Crear<QToolButton>(this, "bCambiarSede");
  cmbVendedor_ = Crear<QComboBox>(this, "cmbVendedor");
  cmbDeposito_ = Crear<QComboBox>(this, "cmbDeposito");
  txtDocumentoDeCompra_ = Crear<QLineEdit>(this, "txtDocumentoDeCompra");
  chkAnulado_ = Crear<QCheckBox>(this, "chkAnulado");
  chkAnulado_->setText(QStringLiteral("Anulado"));
  chkAnulado_->setEnabled(false);
  for (size_t i = 0; i < lblNumeracion_.size(); ++i) lblNumeracion_[i] = Crear<QLabel>(this, "lblNumeracion");
  cmbDivisa_ = Crear<QComboBox>(this, "cmbDivisa");
  subLbl_[0] = Etiqueta(this, "subLbl", cadena(35537, "Divisa:"));
  subLbl_[1] = Etiqueta(this, "subLbl", cadena(35538, "Cambiar Vista:"));
  bVistaMoneda_ = Crear<QToolButton>(this, "bVistaMoneda");
  cmbMostrar_ = Crear<QComboBox>(this, "cmbMostrar");
  bRecalcularCambio_ = Crear<QToolButton>(this, "bRecalcularCambio");

  // The header: the customer, then salesperson, warehouse and purchase
  // document, then the issued documents; the currency view at the right.
  auto* encabezado = new QGridLayout;
  encabezado->setHorizontalSpacing(px(90));
  encabezado->setVerticalSpacing(px(60));
  // The returned row has no parent yet. It must be added to another layout, as both callers do
  // with addLayout, which then owns it; the callers can still append widgets after the stretch,
  // which places them at the right edge.
  auto fila = [](std::initializer_list<QWidget*> ws, bool estirarAlFinal) {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : ws) h->addWidget(w);
    if (estirarAlFinal) h->addStretch(1);
    return h;
  };
  // Twips are divided by 15, so this minimum of 1800 is 120 pixels. The division is between
  // integers and drops any remainder.
  cmbCodigo_->setMinimumWidth(px(1800));
  cmbSede_->setMinimumWidth(px(1200));
  cmbVendedor_->setMinimumWidth(px(1800));
  cmbDeposito_->setMinimumWidth(px(1800));
  txtDocumentoDeCompra_->setMinimumWidth(px(1800));
  cmbDivisa_->setMinimumWidth(px(1200));
  cmbMostrar_->setMinimumWidth(px(1500));
  txtNombreCliente_->setMinimumWidth(px(3600));
  encabezado->addWidget(lbl_[7], 0, 0);
  encabezado->addWidget(cmbCodigo_, 0, 1);
  {
    QHBoxLayout* h = fila({bAbrirCliente_, txtNombreCliente_, cmbSede_, bCambiarSede_}, true);
    h->addWidget(lbl_[8]);
    h->addWidget(cmbMostrar_);
    encabezado->addLayout(h, 0, 2);
  }
  encabezado->addWidget(lbl_[12], 1, 0);
  encabezado->addWidget(cmbVendedor_, 1, 1);
  {
    QHBoxLayout* h = fila({lbl_[13], cmbDeposito_, lbl_[24], txtDocumentoDeCompra_}, true);
    h->addWidget(subLbl_[0]);
    h->addWidget(cmbDivisa_);
    encabezado->addLayout(h, 1, 2);
  }
  encabezado->addWidget(chkAnulado_, 2, 0);
  {
    auto* h = new QHBoxLayout;
    h->addWidget(lbl_[17]);
    for (QLabel* l : lblNumeracion_) {
      l->setMinimumWidth(px(1750));
      h->addWidget(l);
    }
    h->addStretch(1);
    h->addWidget(subLbl_[1]);
    h->addWidget(bVistaMoneda_);
    h->addWidget(bRecalcularCambio_);
    // Starts in column 1 and spans two columns, so that the long row of issued documents does not
    // widen the column of the customer box.
    encabezado->addLayout(h, 2, 1, 1, 2);
  }
  encabezado->setColumnStretch(2, 1);

  // The line list.
  CrearLista(new ModeloLineasPos(this, ListadoReport::kVentasOficina), QAbstractItemView::ExtendedSelection);
  // The columns of the office's line grid: the hidden ones (warehouse,
  // price list) out of sight, the description taking what is left.
  // The list has its columns once it follows a sale's lines (after every
  // new line collection).
  auto columnas = [this] {
    // The lower of the two counts is used, so that a column known to one side only is not asked
    // for. With no columns yet the loop does nothing, and the next model reset brings the code
    // here again.
    const int n = std::min(modeloVenta_->CantidadColumnas(), modeloVenta_->columnCount());
    for (int c = 0; c < n; ++c) {
      const ColumnaReport& col = modeloVenta_->Columna(c);
      rpVenta_->setColumnHidden(c, !col.visible);
      // A column is at least as wide as its caption plus 16 pixels: a configured width of 40 with
      // a caption measuring 60 gives 76, while a configured 120 stays 120.
      rpVenta_->setColumnWidth(c, std::max(col.ancho, rpVenta_->fontMetrics().horizontalAdvance(col.caption) + 16));
    }
    if (n > ModeloLineasPos::kColumnaDescripcion)
      rpVenta_->horizontalHeader()->setSectionResizeMode(ModeloLineasPos::kColumnaDescripcion, QHeaderView::Stretch);
  };
  // The window is given as the receiver so that the destructor can cut this connection by naming
  // it. The model outlives part of the window, and a reset arriving then would run the lambda on
  // members already destroyed.
  connect(modeloVenta_, &QAbstractItemModel::modelReset, this, columnas);
  // The unit column shows the unit's short name ("Und." for "DEF").
  modeloVenta_->NombrarUnidades([this](const QString& unidad) {
    // The name reader is created at the first unit painted and kept for the next ones. While there
    // is no database the raw code is shown and nothing is stored, so a later call tries again.
    if (!nombresUnidades_) {
      clsDB* db = BaseDatos();
      if (!db) return unidad;
      nombresUnidades_ = std::make_unique<NombresUnidades>(*db);
    }
    return nombresUnidades_->Nombre(unidad);
  });
  rpVenta_->setMinimumHeight(px(1500));
  lbIntro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbIntro_->setMinimumHeight(px(1500));

  // Panel 0: line entry: captions above their boxes, the description below.
  pbPanel_[0] = Crear<QFrame>(this, "pbPanel");
  pbPanel_[1] = Crear<QFrame>(this, "pbPanel");
  QFrame* p = pbPanel_[0];
  lbl_[0] = Etiqueta(p, "lbl", QStringLiteral("Artículo"));
  cmbItem_ = Crear<QComboBox>(p, "cmbItem");
  cmbItem_->setEditable(true);
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  lCantidad_ = Etiqueta(p, "lCantidad", QStringLiteral("Cantidad"));
  txtCantidad_ = Crear<QLineEdit>(p, "txtCantidad");
  lPrecioUnitario_ = Etiqueta(p, "lPrecioUnitario", QStringLiteral("Precio Unitario"));
  txtPU_ = Crear<QLineEdit>(p, "txtPU");
  lDescuento_ = Etiqueta(p, "lDescuento", QStringLiteral("Descuento"));
  txtDescuento_ = Crear<QLineEdit>(p, "txtDescuento");
  lImporte_ = Etiqueta(p, "lImporte", QStringLiteral("Importe"));
  txtImporte_ = Crear<QLineEdit>(p, "txtImporte");
  // The amount is a result painted by RepintarLineaVenta, not an entry, so it neither accepts
  // typing nor stops the Tab key.
  txtImporte_->setReadOnly(true);
  txtImporte_->setFocusPolicy(Qt::NoFocus);
  txtDescripcion_ = Crear<QLabel>(p, "txtDescripcion");
  bAgregar_ = Boton(p, "bAgregar", cadena(kAgregarTexto, "A&gregar"));
  lbl_[9] = Etiqueta(p, "lbl", QString());
  {
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(px(15));
    // The position in this table is the grid column: captions go in row 0 and boxes in row 1,
    // columns 0 to 4. The button therefore sits in column 5, and a sixth pair would land on top of
    // it.
    const std::array<std::pair<QLabel*, QWidget*>, 5> columnas{{{lbl_[0], cmbItem_},
                                                                {lCantidad_, txtCantidad_},
                                                                {lPrecioUnitario_, txtPU_},
                                                                {lDescuento_, txtDescuento_},
                                                                {lImporte_, txtImporte_}}};
    for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
      g->addWidget(columnas[static_cast<size_t>(i)].first, 0, i);
      g->addWidget(columnas[static_cast<size_t>(i)].second, 1, i);
    }
    cmbItem_->setMinimumWidth(px(3000));
    for (QLineEdit* t : {txtCantidad_, txtPU_, txtDescuento_, txtImporte_}) t->setMinimumWidth(px(1200));
    g->addWidget(bAgregar_, 1, 5);
    g->addWidget(txtDescripcion_, 2, 0, 1, 5);
    g->addWidget(lbl_[9], 2, 5);
    g->setColumnStretch(0, 3);
    for (int i = 1; i <= 4; ++i) g->setColumnStretch(i, 1);
  }

  // Panel 1: document information, in the same place: each fact after its
  // caption, four to a row.
  QFrame* q = pbPanel_[1];
  lblInfoCreado_ = Crear<QLabel>(q, "lblInfoCreado");
  lblInfoValidado_ = Crear<QLabel>(q, "lblInfoValidado");
  lblInfoAnulado_ = Crear<QLabel>(q, "lblInfoAnulado");
  lblInfoCreadoPor_ = Crear<QLabel>(q, "lblInfoCreadoPor");
  lblInfoFormaPago_ = Crear<QLabel>(q, "lblInfoFormaPago");
  lblInfoNotas_ = Crear<QLabel>(q, "lblInfoNotas");
  lblInfoCategoria_ = Crear<QLabel>(q, "lblInfoCategoria");
  {
    const std::array<std::pair<QLabel*, QLabel*>, 7> info{{{lbl_[18], lblInfoCreado_},
                                                           {lbl_[19], lblInfoValidado_},
                                                           {lbl_[20], lblInfoAnulado_},
                                                           {lbl_[21], lblInfoCreadoPor_},
                                                           {lbl_[22], lblInfoFormaPago_},
                                                           {lbl_[23], lblInfoNotas_},
                                                           {lbl_[25], lblInfoCategoria_}}};
    auto* g = new QGridLayout(q);
    g->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < info.size(); ++i) {
      // The captions were created as children of the window. As children of the panel they are
      // hidden and disabled together with it by MostrarPanel.
      info[i].first->setParent(q);
      // Four facts to a row, each taking two columns. The notes, at position 5, go to row 5 / 4 =
      // 1 and column (5 % 4) * 2 = 2, with their value in column 3.
      const int r = static_cast<int>(i / 4), c = static_cast<int>(i % 4) * 2;
      g->addWidget(info[i].first, r, c);
      g->addWidget(info[i].second, r, c + 1);
      g->setColumnStretch(c + 1, 1);
    }
  }

  // Totals: each amount under its caption; the line count and the
  // prompt-payment discount below.
  pbGrupo1_ = Crear<QFrame>(this, "pbGrupo1");
  QFrame* t = pbGrupo1_;
  txtSubtotal_ = casillaTotal(t, "txtSubtotal");
  txtTDescuento_ = casillaTotal(t, "txtTDescuento");
  txtTotalNeto_ = casillaTotal(t, "txtTotalNeto");
  txtImpuesto_ = casillaTotal(t, "txtImpuesto");
  txtTotalGeneral_ = casillaTotal(t, "txtTotalGeneral");
  txtRetenciones_ = casillaTotal(t, "txtRetenciones");
  txtTPrP_ = casillaTotal(t, "txtTPrP");
  lblTPrP_ = Etiqueta(t, "lblTPrP", QStringLiteral("Pronto Pago:"));
  // These four captions are missing from the table at the top of this method, so their text is set
  // here, just before they are placed.
  lbl_[1]->setText(QStringLiteral("Subtotal:"));
  lbl_[2]->setText(QStringLiteral("Descuento:"));
  lbl_[3]->setText(QStringLiteral("Total Neto:"));
  lbl_[4]->setText(QStringLiteral("Total General:"));
  {
    const std::array<std::pair<QLabel*, QLabel*>, 6> totales{{{lbl_[1], txtSubtotal_},
                                                              {lbl_[2], txtTDescuento_},
                                                              {lbl_[3], txtTotalNeto_},
                                                              {lbl_[5], txtImpuesto_},
                                                              {lbl_[10], txtRetenciones_},
                                                              {lbl_[4], txtTotalGeneral_}}};
    auto* g = new QGridLayout(t);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(px(15));
    for (size_t i = 0; i < totales.size(); ++i) {
      totales[i].first->setParent(t);
      totales[i].second->setMinimumWidth(px(1500));
      g->addWidget(totales[i].first, 0, static_cast<int>(i));
      g->addWidget(totales[i].second, 1, static_cast<int>(i));
      g->setColumnStretch(static_cast<int>(i), 1);
    }
    QFont negrita = txtTotalGeneral_->font();
    negrita.setBold(true);
    txtTotalGeneral_->setFont(negrita);
    lbl_[11]->setParent(t);
    auto* h = new QHBoxLayout;
    h->addWidget(lbl_[11]);
    h->addStretch(1);
    h->addWidget(lblTPrP_);
    h->addWidget(txtTPrP_);
    txtTPrP_->setMinimumWidth(px(1500));
    // The row below the amounts spans as many columns as there are totals, so adding a total to
    // the table widens it as well.
    g->addLayout(h, 2, 0, 1, static_cast<int>(totales.size()));
  }

  // Buttons, at the right.
  pbBotones_ = Crear<QFrame>(this, "pbBotones");
  QFrame* b = pbBotones_;
  bAbrir_ = Boton(b, "bAbrir", QStringLiteral("&Revisar"));
  bArticulo_ = Boton(b, "bArticulo", QStringLiteral("Ar&tículo..."));
  bElim_ = Boton(b, "bElim", QStringLiteral("&Quitar"));
  bDescuento_ = Boton(b, "bDescuento", QStringLiteral("&Descuento"));
  bValidar_ = Boton(b, "bValidar", cadena(kValidar, "&Validar"));
  bEmitir_ = Boton(b, "bEmitir", QStringLiteral("&Emitir"));
  bAnular_ = Boton(b, "bAnular", QStringLiteral("A&nular"));
  bSeriales_ = Boton(b, "bSeriales", QStringLiteral("&Seriales"));
  bRetenciones_ = Boton(b, "bRetenciones", QStringLiteral("Retenc&ión"));
  bAbonoCliente_ = Boton(b, "bAbonoCliente", QStringLiteral("C&lonar Venta"));
  bCancelar_ = Boton(b, "bCancelar", QStringLiteral("&Cerrar"));
  bCancelar_->setProperty("CausesValidation", false);
  const std::array<QPushButton*, 11> comandos{bAbrir_,    bArticulo_,    bElim_,         bDescuento_,
                                              bSeriales_, bRetenciones_, bAbonoCliente_, bAnular_,
                                              bEmitir_,   bValidar_,     bCancelar_};
  {
    auto* h = new QHBoxLayout(b);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    for (QPushButton* c : comandos) {
      c->setMinimumHeight(px(420));
      h->addWidget(c);
    }
  }

  // The captions with no place of their own (kept for the string table's
  // numbering) stay out of sight.
  for (size_t i : {6, 14, 15, 16}) {
    delete lbl_[i];
    lbl_[i] = nullptr;
  }

  // The window: the header, the list (or the introduction) taking the
  // height left, the totals, the line entry or information panel and the
  // buttons, each the usable width.
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(px(180), px(180), px(180), px(180));
  v->setSpacing(px(120));
  v->addLayout(encabezado);
  // The list and the introduction share the same stretch because local_MostrarCampos shows one and
  // hides the other; a hidden widget takes no room in a Qt layout. The two panels further down
  // take turns in the same way through MostrarPanel.
  v->addWidget(rpVenta_, 1);
  v->addWidget(lbIntro_, 1);
  v->addWidget(pbGrupo1_);
  v->addWidget(pbPanel_[0]);
  v->addWidget(pbPanel_[1]);
  v->addWidget(pbBotones_);
}

void frmVenta::CrearMenus() {
  mnuEditarLista_ = new QMenu(this);
  mnuEditarLista_->setObjectName(QStringLiteral("mnuEditarLista"));
  // The position in the array is the number the click handler receives from ConectarComandos, so a
  // new entry placed between these would change what the later ones do.
  mnuEditarListaModificar_[0] = mnuEditarLista_->addAction(cadena(35139, "&Modificar Renglón"));
  mnuEditarListaModificar_[1] = mnuEditarLista_->addAction(cadena(35138, "Quitar Renglón"));
  mnuEditarListaModificar_[2] = mnuEditarLista_->addAction(cadena(35144, "Ar&tículo..."));
  mnuEditarListaModificar_[3] = mnuEditarLista_->addAction(cadena(37065, "Modificar Descripción o Concepto"));
  mnuEditarMasInformacion_ = mnuEditarLista_->addAction(cadena(35519, "Más Información"));
  mnuEditarCambiarCategoria_ = mnuEditarLista_->addAction(cadena(37185, "Cambiar Cat&egoria"));
  mnuEditarEstablecerPrecio_ = mnuEditarLista_->addAction(QStringLiteral("Establecer &Precio"));
  mnuEditarEstablecerDescuento_ = mnuEditarLista_->addAction(QStringLiteral("Establecer &Descuento"));
  mnuEditarEstablecerCosto_ = mnuEditarLista_->addAction(QStringLiteral("Ajustar Costo &Unitario"));
  mnuEditarLista_->setDefaultAction(mnuEditarListaModificar_[0]);

  mnuDescuento_ = new QMenu(this);
  mnuDescuento_->setObjectName(QStringLiteral("mnuDescuento"));
  mnuDescuentoDescuento_[0] = mnuDescuento_->addAction(cadena(36716, "Global"));
  mnuDescuentoDescuento_[1] = mnuDescuento_->addAction(cadena(36717, "Porcentaje por renglones"));
  // The separator takes position 2 on purpose: the entry that removes discounts is handled as
  // number 3.
  mnuDescuentoDescuento_[2] = mnuDescuento_->addSeparator();
  mnuDescuentoDescuento_[3] = mnuDescuento_->addAction(cadena(36786, "&Quitar Descuentos"));

  mnuEmitir_ = new QMenu(this);
  mnuEmitir_->setObjectName(QStringLiteral("mnuEmitir"));
  // Positions are a contract with mnuEmitirEmitir_Click, TitulosEmision and RepintarLineaVenta,
  // which all use these numbers; 2, for example, is the invoice that EmitirFacturaDeVenta asks
  // for. An empty text makes a separator, at 5 and 7, and still uses up its number.
  const std::array<QString, 11> emitir{TextosPais::TituloNotaEntrega(),
                                       QStringLiteral("Factura o Nota de Crédito (Formato Caja)"),
                                       QStringLiteral("Factura o Nota de Crédito"),
                                       cadena(35411, "Presupuesto"),
                                       cadena(35546, "Pedido"),
                                       QString(),
                                       cadena(36771, "Exportar Venta a otra instalación del sistema"),
                                       QString(),
                                       QStringLiteral("Copia de Factura"),
                                       QStringLiteral("Documento de Garantía"),
                                       QStringLiteral("Documento Electrónico")};
  for (size_t i = 0; i < emitir.size(); ++i)
    mnuEmitirEmitir_[i] = emitir[i].isEmpty() ? mnuEmitir_->addSeparator() : mnuEmitir_->addAction(emitir[i]);
  // This separator and the two entries after it are outside the array; the entries have members of
  // their own and are enabled or hidden by name.
  mnuEmitir_->addSeparator();
  mnuEstablecerComprobante_ = mnuEmitir_->addAction(QStringLiteral("Establecer Comprobante Fiscal"));
  mnuAsignarFiscal_ = mnuEmitir_->addAction(QStringLiteral("Asignar Documento Fiscal"));

  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  LlenarMenuRevisar();
}

void frmVenta::ConectarComandos() {
  ConectarComandosVenta();
  connect(bAbonoCliente_, &QPushButton::clicked, this, [this] { bAbonoCliente_Click(); });
  connect(bCambiarSede_, &QToolButton::clicked, this, [this] { bCambiarSede_Click(); });
  connect(bVistaMoneda_, &QToolButton::clicked, this, [this] { bVistaMoneda_Click(); });
  // activated is emitted when the user picks an entry, not when code sets the index.
  // LimpiarVentana can thus return the list to its first entry without starting cmbMostrar_Click.
  connect(cmbMostrar_, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbMostrar_Click(); });
  connect(cmbDivisa_, qOverload<int>(&QComboBox::activated), this, [this](int) { cmbDivisa_Click(); });
  for (qint32 i = 0; i < 4; ++i)
    connect(mnuEditarListaModificar_[static_cast<size_t>(i)], &QAction::triggered, this,
            [this, i] { mnuEditarListaModificar_Click(i); });
  connect(mnuEditarMasInformacion_, &QAction::triggered, this, [this] { MostrarMasInfoRenglon(); });
  connect(mnuEditarCambiarCategoria_, &QAction::triggered, this, [this] { mnuEditarCambiarCategoria_Click(); });
  connect(mnuEditarEstablecerPrecio_, &QAction::triggered, this, [this] { mnuEditarEstablecerPrecio_Click(); });
  connect(mnuEditarEstablecerDescuento_, &QAction::triggered, this, [this] { mnuEditarEstablecerDescuento_Click(); });
  connect(mnuEditarEstablecerCosto_, &QAction::triggered, this, [this] { mnuEditarEstablecerCosto_Click(); });
  for (qint32 i = 0; i < 4; ++i)
    connect(mnuDescuentoDescuento_[static_cast<size_t>(i)], &QAction::triggered, this,
            [this, i] { mnuDescuentoDescuento_Click(i); });
  // The loop also covers the separators, which keeps the numbering simple; a separator cannot be
  // chosen in the menu, so 5 and 7 do not arrive by a click.
  for (size_t i = 0; i < mnuEmitirEmitir_.size(); ++i)
    connect(mnuEmitirEmitir_[i], &QAction::triggered, this,
            [this, i] { mnuEmitirEmitir_Click(static_cast<qint32>(i)); });
  PrepararCamposEntrada();
  ConectarEtiquetasAcciones();
}

// The point arrives in the coordinates of the list's viewport, and the menu needs screen
// coordinates. Converting from the viewport and not from the table keeps the headers out of the
// sum.
void frmVenta::ListaMenu(const QPoint& donde) { rpVenta_MenuContextual(rpVenta_->viewport()->mapToGlobal(donde)); }

// ---- layout

void frmVenta::resizeEvent(QResizeEvent* e) {
  FichaRegistro::resizeEvent(e);
  Disponer();
}

void frmVenta::Disponer() {
  // Never smaller than the window's least size; the blocks follow the
  // window's layout: the list takes the height the others leave, every
  // block the usable width, the buttons at the bottom right.
  const int anchoMin = px(kAnchoMinimo), altoMin = px(kAltoMinimo);
  // Calling resize from within a resize event causes another one. That second event finds both
  // measures at or above the minimum and does nothing, so the calls do not go on repeating. Each
  // side is corrected separately, and a larger one is left as it is.
  if (width() < anchoMin || height() < altoMin) resize(std::max(width(), anchoMin), std::max(height(), altoMin));
}

void frmVenta::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // Only the first activation brings the window forward.
  if (ActivadaUnaVez) return;
  ActivadaUnaVez = true;
  // The request is looked at on the first showing and not again, so EstablecerVentanaTopMost has
  // an effect only when it is called between construction and that moment.
  if (VentanaTopMost) {
    raise();
    activateWindow();
  }
}

bool frmVenta::EstablecerVentanaTopMost() {
  VentanaTopMost = true;
  return true;
}

// ---- the record card

bool frmVenta::LlenarVendedores() {
  clsDB* db = BaseDatos();
  if (!db) return false;
  clsRecordset rs;
  const QString sql =
      ConsultasDocumento::SQLVendedores(db->Sintaxis(), entorno_->VendedorAsignado(), true, false, false);
  // The list is cleared after the query has succeeded, so a failure leaves the salespeople already
  // offered in place and tells the caller with false.
  if (!db->AbrirRs(rs, sql, {.avisarError = false})) return false;
  QStringList filas;
  for (; !rs.Eof(); rs.MoveNext()) filas << rs.Texto(QStringLiteral("idPersonal"));
  qint32 seleccion = -1;
  // The codes read are completed and the entry to select is worked out together, in seleccion. Its
  // starting value of -1 is what setCurrentIndex takes as no selection.
  const QStringList codigos = ConsultasDocumento::CompletarVendedores(filas, true, seleccion);
  cmbVendedor_->clear();
  cmbVendedor_->addItems(codigos);
  cmbVendedor_->setCurrentIndex(seleccion);
  DelegadoCodigoNombre::Nombrar(cmbVendedor_, NombresCodigos(*db).Vendedores());
  return true;
}

bool frmVenta::LlenarDepositos() {
  clsDB* db = BaseDatos();
  if (!db) return false;
  ListaDepositos lista(*db, entorno_->Usuario(), entorno_->InventarioActual());
  ListaDepositos::Filtro f;
  f.VentasPorOficina = true;
  QString inventario = entorno_->InventarioActual();
  if (!lista.Llenar(f, inventario)) return false;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(lista.Codigos());
  const int i = cmbDeposito_->findText(lista.Seleccion());
  // The warehouse proposed by the list is preferred, then the first one, and with an empty list
  // nothing is selected. Local_LlenarForm may change this choice when it starts a sale.
  cmbDeposito_->setCurrentIndex(i >= 0 ? i : (cmbDeposito_->count() ? 0 : -1));
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, NombresCodigos(*db).Depositos(inventario));
  return true;
}

bool frmVenta::LlenarDivisas() {
  clsDB* db = BaseDatos();
  if (!db) return false;
  clsRecordset rs;
  // The local currency is left out: the box offers the other currencies. The logical value is
  // written by the database's own syntax, because engines differ in how they spell false.
  const QString sql = QStringLiteral("SELECT idMoneda FROM Monedas WHERE MonedaLocal = ") +
                      db->Sintaxis().Logico(false) + QStringLiteral(" ORDER BY MonedaExtranjera DESC, idMoneda");
  if (!db->AbrirRs(rs, sql, {.avisarError = false})) return false;
  cmbDivisa_->clear();
  for (; !rs.Eof(); rs.MoveNext()) cmbDivisa_->addItem(rs.Texto(QStringLiteral("idMoneda")));
  cmbDivisa_->setCurrentIndex(cmbDivisa_->count() ? 0 : -1);
  return true;
}

// LlenarCodigo may run many times, so each completer is created once. Testing for null is not
// enough: an editable QComboBox comes with a completer of its own, and the type test tells that
// one from ours. Without the test each run would add another completer and another event filter.
void frmVenta::PrepararCompletadores() {
  clsDB* db = BaseDatos();
  if (!db) return;
  // Item and customer codes are offered a page at a time as they are
  // typed, never the whole table.
  if (!cmbItem_->completer() || !qobject_cast<CompletadorPrefijo*>(cmbItem_->completer())) {
    // Only active items are offered. The combo is given as the last argument, and eventFilter
    // later finds this completer's list through the same combo.
    auto* c = new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(ConsultaPrefijoCodigos(*db, QStringLiteral("Items"),
                                                                        QStringLiteral("idItem"),
                                                                        QStringLiteral("Activo = ") + db->Sintaxis().sTrue())
                                                     .ConNombre(QStringLiteral("Descripcion"))),
        cmbItem_);
    // Enter there takes the item at once, as Enter in the box does: the
    // list does not keep the key for itself.
    c->popup()->installEventFilter(this);
  }
  if (!cmbCodigo_->completer() || !qobject_cast<CompletadorPrefijo*>(cmbCodigo_->completer())) {
    auto* c = new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(
            ConsultaPrefijoCodigos(*db, QStringLiteral("Clientes"), QStringLiteral("idCliente"))
                .ConNombre(QStringLiteral("Descripcion"))),
        cmbCodigo_);
    // The open list holds the keys: Enter there opens the sale at once.
    c->popup()->installEventFilter(this);
  }
}

// Fills the lists that the sale needs and stops at the first one that fails, so false may leave
// earlier lists new and later ones as they were. A service order waiting to be invoiced is loaded
// at the end, when the lists it relies on are filled.
bool frmVenta::LlenarCodigo() {
  // 1. The item box: codes offered as typed.
  cmbItem_->clear();
  cmbItem_->setCurrentIndex(-1);
  PrepararCompletadores();
  // 2-4.
  if (!LlenarVendedores()) return false;
  if (!LlenarDepositos()) return false;
  if (!LlenarDivisas()) return false;
  // 5.
  if (VentaActual && !VentaActual->BloquearDocumentoCompra) txtDocumentoDeCompra_->clear();
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->selectAll();
  // A service order handed in to invoice.
  if (servicioPorFacturar_) {
    const ServicioCuotaSolicitud s = *servicioPorFacturar_;
    // The order is copied and the member emptied before loading it. If the load leads back to
    // LlenarCodigo, the same order is not invoiced twice.
    servicioPorFacturar_.reset();
    CargarServicioPorFacturar(s);
  }
  return true;
}

// Refuses text, zero, negative numbers and values beyond the integer range before the database is
// touched. On success the sale is opened by key through mode -1, without a search list.
bool frmVenta::AbrirVentaPorNumero(const QString& texto) {
  bool ok = false;
  const qint32 numero = texto.trimmed().toInt(&ok);
  if (!ok || numero <= 0) return false;
  return AbrirRegistro(-1, numero);
}

// False has several meanings, told apart by two flags: ErrorAlAbrir marks a failure in the data,
// Cancelado marks a missing right, and neither means the code did not lead to a sale, as with an
// unknown customer. A new early return has to set the right one, since the caller has no other way
// to know.
bool frmVenta::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  // A space and a number open that stored sale.
  if (a.id.startsWith(QLatin1Char(' '))) {
    // A window restricted to one sale is handed that sale's key first.
    if (ModoRestringido && ventaRestringida_ == 0) {
      // Only the first number is kept, because the condition above asks for zero. With " 1250"
      // typed in a restricted window, 1250 is remembered even if opening it then fails.
      bool ok = false;
      const qint32 n = a.id.trimmed().toInt(&ok);
      if (ok && n > 0) ventaRestringida_ = n;
    }
    if (!AbrirVentaPorNumero(a.id.mid(1))) return false;
    // The caller passed a space and a number; it gets back the code that the box shows after
    // opening, so that it can go on as with a customer.
    a.id = cmbCodigo_->currentText();
    return true;
  }
  // 1. A customer is never added from here: only an existing one starts a
  // sale.
  if (a.vAgregar || !VentaActual) return false;
  if (!VentaActual->PermitirNuevaVenta()) {
    // The user is told the right is missing (and may have it granted at
    // once), never that the customer does not exist.
    if (!entorno_ || !entorno_->Permiso(PermisosVenta::kPermisoNuevaVenta, false, true)) {
      a.Cancelado = true;
      return false;
    }
  }
  // 2. The new sale reads the rights once, the one just granted with them.
  NuevoRegistroVenta();
  // The test is repeated on the new sale, because the one before the question may have held older
  // rights. Still refused, it counts as cancelled and not as a database error.
  if (!VentaActual->PermitirNuevaVenta()) {
    a.Cancelado = true;
    return false;
  }
  // Payments live in the window and not in the sale, so replacing the sale does not remove them.
  // Left here, the former customer's payments would be counted in this one.
  PagosVenta_.LimpiarTodo();
  RepintarRenglones(0, false);
  clsDB* db = BaseDatos();
  if (!db) {
    a.ErrorAlAbrir = true;
    return false;
  }
  // 4.
  if (!LlenarVendedores()) {
    a.ErrorAlAbrir = true;
    if (a.AvisarError)
      ServicioMensajes::MsgBox(cadena(kCargarVendedores, "Error al intentar cargar personal de ventas"),
                               vb::Exclamation, CaptionVentana());
    return false;
  }
  // 6. The customer's row, read first: an unknown customer is not an
  // error of the database, and gets no branch row made for it.
  clsRecordset rs;
  // The customer code is bound as a parameter, so quotes in it do not alter the statement. Eof is
  // asked only if the query opened, and both cases give the same message without setting
  // ErrorAlAbrir.
  if (!db->AbrirRsParam(rs,
                        QStringLiteral("SELECT Descripcion, VendedorPredeterminado, FacturarPuertoLibre FROM Clientes "
                                       "WHERE idCliente = ?"),
                        {a.id}, {.avisarError = false}) ||
      rs.Eof()) {
    if (a.AvisarError)
      ServicioMensajes::MsgBox(cadena(kMostrarRegistro, "Error al intentar mostrar registro"), vb::Exclamation,
                               CaptionVentana());
    return false;
  }
  // The three values are copied out before the recordset is closed, because the window is not
  // changed until the customer's branches have been secured as well.
  const bool puertoLibre = rs.Logico(QStringLiteral("FacturarPuertoLibre"));
  const QString nombre = rs.Texto(QStringLiteral("Descripcion"));
  const QString vendedor = rs.Texto(QStringLiteral("VendedorPredeterminado"));
  rs.Close();
  // 5. The customer's branches (the main one made when missing).
  if (!ClientesVenta(*db).AsegurarSedePrincipalCliente(a.id) || !LlenarClienteSede(a.id)) {
    a.ErrorAlAbrir = true;
    if (a.AvisarError)
      ServicioMensajes::MsgBox(cadena(kMostrarRegistro, "Error al intentar mostrar registro"), vb::Exclamation,
                               CaptionVentana());
    return false;
  }
  // 7. The visits the sale sells are this customer's: the service line
  // offers his patients, as an order's line does.
  Servicio<IOrdenesServicio>()->PrecargarCliente(VentaActual->Renglones(), a.id);
  FacturarPuertoLibre = puertoLibre;
  txtNombreCliente_->setText(nombre);
  // The options' warehouse, else the inventory's own DEF: a warehouse added
  // later that sorts first does not take the sales.
  const QString deposito = VentaActual->DepositoPredeterminado();
  // findText gives -1 when the code is not in the list, and the selection made by LlenarDepositos
  // then stays. The same holds for the salesperson below: a default who is not offered is ignored.
  const int dep = cmbDeposito_->findText(deposito.isEmpty() ? QStringLiteral("DEF") : deposito);
  if (dep >= 0) cmbDeposito_->setCurrentIndex(dep);
  const int ven = cmbVendedor_->findText(vendedor);
  if (ven >= 0) cmbVendedor_->setCurrentIndex(ven);
  // The mode is set before the painting further down, because RepintarLineaVenta and
  // local_MostrarCampos read Agregar() to choose the panel, the locks and the button texts.
  Agregar(true);
  // A warehouse with the same code as the salesperson wins over the one chosen above. Salesperson
  // "V02" with a warehouse "V02" in the list sells from it; if there is none, the earlier choice
  // stands. The default code is left out so that DEF does not replace the warehouse set in the
  // options.
  if (cmbVendedor_->currentText() != CodigoPredeterminado) {
    const int d = cmbDeposito_->findText(cmbVendedor_->currentText());
    if (d >= 0) cmbDeposito_->setCurrentIndex(d);
  }
  PedidoWeb.clear();
  VentaActual->DescuentoGlobal(Monto());
  RepintarLineaVenta(LineaVacia, false, true);
  RepintarTotal(false);
  RepintarDocumentosEmitidos();
  cmbCodigo_->setCurrentText(a.id);
  local_MostrarCampos(true);
  // From here the customer is fixed: cmbCodigo_Validate returns at once while the box is disabled.
  // local_MostrarCampos(false) enables it again for the next sale.
  cmbCodigo_->setEnabled(false);
  bAgregar_->setText(cadena(kAgregarTexto, "A&gregar"));
  txtDocumentoDeCompra_->clear();
  LocalHabilitarCamposGrupo(0, true);
  OfrecerAperturaCaja();
  return true;
}

void frmVenta::OfrecerAperturaCaja() {
  // Told as the sale starts, not at Emitir after the whole sale was typed.
  // Declined, the sale may still be held or issued as a quote; a cash
  // sale is refused at its validation while the register stays closed.
  const std::optional<bool> abierta = Servicio<ServiciosCaja>()->EstadoCaja(QString());
  // An unknown state counts as nothing to say: the offer is made only when the register is known
  // to be closed.
  if (!abierta || *abierta) return;
  Servicio<ServiciosCaja>()->OfrecerApertura(TextoCajaCerradaAlIniciar(), CaptionVentana());
}

QString frmVenta::TextoCajaCerradaAlIniciar() {
  return QStringLiteral("Actualmente la caja está cerrada: esta venta podrá guardarse en espera, emitirse como "
                        "presupuesto o a crédito, pero no cobrarse de contado hasta que se realice la apertura de "
                        "caja.\r\n¿Desea realizar ahora la apertura de caja?");
}

// Switches between the introduction and the sale. It hides and shows, but loads nothing, so the
// sale must be ready before it is called with true. Hiding also returns the customer box to its
// starting code.
void frmVenta::local_MostrarCampos(bool mostrar) {
  // 1.
  for (QLabel* l : lbl_)
    if (l) l->setVisible(mostrar);
  lbIntro_->setVisible(!mostrar);
  // 2.
  if (mostrar) {
    MostrarPanel(0);
  } else {
    MostrarPanel(0, true);
    MostrarTotalPrP(Monto());
  }
  // 3.
  bCambiarSede_->setVisible(mostrar && !Agregar());
  // 4.
  for (QWidget* w : std::initializer_list<QWidget*>{txtNombreCliente_, txtDescripcion_, rpVenta_,
                                                    txtSubtotal_,      txtTDescuento_,  txtTotalNeto_,
                                                    txtImpuesto_,      txtRetenciones_, txtDocumentoDeCompra_,
                                                    txtTotalGeneral_,  cmbVendedor_,    cmbDeposito_,
                                                    bArticulo_,        bValidar_,       bEmitir_,
                                                    bDescuento_,       bRetenciones_,   chkAnulado_,
                                                    bAnular_,          bAbonoCliente_,  bSeriales_,
                                                    cmbSede_,          lbl_[17],        bElim_})
    w->setVisible(mostrar);
  for (QLabel* l : lblNumeracion_) l->setVisible(mostrar);
  // 5. The currency display list and its caption never show.
  cmbMostrar_->setVisible(false);
  // Must come after the loop over the captions, which has just shown this one together with the
  // rest.
  lbl_[8]->setVisible(false);
  // 6.
  if (!mostrar) {
    MostrarSelectorDivisa(false);
    cmbCodigo_->setEnabled(true);
    cmbCodigo_->setCurrentText(CodigoPredeterminado.isEmpty() ? QStringLiteral("DEF") : CodigoPredeterminado);
    // With the whole code selected, the first key typed replaces it, so the user need not delete
    // the default first.
    if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->selectAll();
  }
  // 7.
  if (VentaActual) VentaActual->BloquearDocumentoCompra = false;
  CampoMostrar(mostrar);
}

void frmVenta::local_FocoPrimerCampo() {
  Foco(cmbVendedor_);
  // The subscriber's serials and services come with the subscriber data;
  // the list is painted again for them.
  RepintarRenglones(0, true);
}

// Cancel set to true keeps the user in the box. The order of the cases matters: a leading space is
// a sale number and must be dealt with before the text is adjusted as a customer code or offered
// as a new customer.
void frmVenta::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  if (!cmbCodigo_->isEnabled()) return;
  const QString texto = cmbCodigo_->currentText();
  // A space and a number: a stored sale, not a customer.
  if (texto.startsWith(QLatin1Char(' '))) {
    ArgumentosLlenarForm a;
    a.id = texto;
    Cancel = !Local_LlenarForm(a);
    return;
  }
  const qint16 longitud = PaisesCompania::LongitudIdentificacionFiscal(
      Servicio<ServiciosCompania>() ? Servicio<ServiciosCompania>()->DatosCompania().idPais : QString());
  // True means that the offer has dealt with the code and has already set Cancel; running the
  // general validation after that could overturn its decision.
  if (ofrecerClienteNuevo(longitud, Cancel)) return;
  CajaCodigo::CampoCodigoValidate(*this, Cancel, longitud, false);
}

bool frmVenta::ofrecerClienteNuevo(qint16 longitud, bool& Cancel) {
  clsDB* db = BaseDatos();
  if (!db) return false;
  QString codigo = cmbCodigo_->currentText();
  // The copy is adjusted in place to the country's length, so the offer works with the adjusted
  // code. The text in the box is not changed here.
  CamposFormulario::AcomodarCodigo_STD_String(codigo, longitud);
  AltaClienteTecleado::Peticion p;
  p.codigo = codigo;
  p.dueno = this;
  // Both rights are needed, to the card and to editing it. They are wrapped in a function so that
  // they are asked when the offer needs them, not while the request is being filled.
  p.puedeAgregar = [this] {
    return entorno_ && entorno_->Permiso(AltaClienteTecleado::kPermisoFicha) &&
           entorno_->Permiso(AltaClienteTecleado::kPermisoEditar);
  };
  p.abrirFicha = [this](const QString& c) { return FichaClienteNuevo(c); };
  return AltaClienteTecleado::OfrecerEnCaja(*db, cmbCodigo_, p, Cancel);
}

// Opens the customer card ready to add the given code, and closes it on saving. An empty result
// means the card was not opened or brought back no code.
QString frmVenta::FichaClienteNuevo(const QString& codigo) {
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaClientes;
  a.FPadre = this;
  a.DevolverClave = true;
  a.PermitirEliminar = false;
  a.ClaveAgregar = codigo;
  a.AgregarClave = true;
  a.CerrarAlGuardar = true;
  const ResultadoAbrirFicha r = AbrirFicha(a);
  return r.Abierta ? r.Clave.trimmed() : QString();
}

// ---- shared state

void frmVenta::NuevoRegistroVenta() {
  // The former sale is freed when its last holder lets go. The settings below belong to the object
  // and not to the window, so a sale created anywhere else would lack them; the tax setting is
  // given to the sale and again to its line collection.
  VentaActual = std::make_shared<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, db_);
  VentaActual->TipoVentanaVenta(kTipoVentana);
  VentaActual->SumarImpuestoAImporte = false;
  // Without a fiscal printer a sale realised here takes its number from the
  // system series in its posting.
  VentaActual->NumerarDocumentoSistema = true;
  VentaActual->Renglones().SetSumarImpuestoAImporte(false);
}

qint32 frmVenta::RenglonSeleccionado(bool Avisar) const {
  const QModelIndexList filas =
      rpVenta_->selectionModel() ? rpVenta_->selectionModel()->selectedRows() : QModelIndexList();
  // The list allows several rows to be selected, so none and more than one are both refused. Zero
  // is the answer for no line, and callers must test for it before using the number as a position.
  if (filas.size() != 1) {
    if (Avisar)
      ServicioMensajes::MsgBox(cadena(10016, "Seleccione primero un elemento de la lista"), vb::Exclamation,
                               windowTitle());
    return 0;
  }
  // The row on screen is translated by the model, because what it returns is the line's position
  // in the sale and not the row number.
  return modeloVenta_->IndiceLinea(filas.front().row());
}

// A panel number other than 1 means panel 0. The panel that goes away is disabled too, so that its
// boxes and shortcuts do not respond, and it is hidden before the other one is shown so that both
// do not take up room at once.
void frmVenta::MostrarPanel(qint32 panel, bool OcultarAmbos) {
  if (OcultarAmbos) {
    for (QFrame* p : pbPanel_) {
      p->hide();
      p->setEnabled(false);
    }
    return;
  }
  const size_t i = panel == 1 ? 1 : 0;
  QFrame* otro = pbPanel_[1 - i];
  otro->hide();
  otro->setEnabled(false);
  pbPanel_[i]->show();
  pbPanel_[i]->setEnabled(true);
}

QString frmVenta::CodigoDelCliente() const { return cmbCodigo_->currentText(); }

// Brings the window back to its starting state. The list is repainted after the sale has been
// replaced, so that it shows the empty one, and the focus goes last because the customer box was
// enabled only by local_MostrarCampos(false).
void frmVenta::LimpiarVentana() {
  local_MostrarCampos(false);
  NuevoRegistroVenta();
  PagosVenta_.LimpiarTodo();
  Agregar(false);
  ModificandoRenglon = false;
  MostrarDivisa = false;
  cmbMostrar_->setCurrentIndex(0);
  RepintarRenglones(0, true);
  Foco(cmbCodigo_);
}

void frmVenta::MostrarProntoPago(const Monto& monto) { MostrarTotalPrP(monto); }

void frmVenta::ActualizarBotonAbonoCliente() {
  if (!VentaActual) return;
  // One button has two tasks, and a customer payment comes first: cloning is offered only when the
  // payment is not available, and even then the button may be disabled.
  if (VentaActual->BotonAbonoClienteEnabled()) {
    bAbonoCliente_->setText(QStringLiteral("Abono C&liente"));
    bAbonoCliente_->setEnabled(true);
  } else {
    bAbonoCliente_->setText(QStringLiteral("C&lonar Venta"));
    bAbonoCliente_->setEnabled(VentaActual->BotonClonarEnabled());
  }
}

// Adapts the issue menu to the company's country. An empty title from the fiscal information
// leaves the text given in CrearMenus. The entry for assigning a fiscal document is settled before
// the early return, since it depends on the country and not on that information.
void frmVenta::TitulosEmision() {
  IInfoFiscalCliente* f = VentaActual ? VentaActual->InfoFiscal() : nullptr;
  const QString pais =
      Servicio<ServiciosCompania>() ? Servicio<ServiciosCompania>()->DatosCompania().idPais : QString();
  mnuAsignarFiscal_->setVisible(pais == QStringLiteral("VE"));
  if (!f) return;
  if (!f->TituloDocumentoNE().isEmpty()) mnuEmitirEmitir_[0]->setText(f->TituloDocumentoNE());
  const QString factura = f->TituloDocumentoFacturaNotaCredito();
  // For Mexico the cash format, the invoice copy and the electronic document are hidden along with
  // the fiscal receipt entry, and entry 2 takes a fixed title; the title read above is used only
  // in the other countries.
  if (pais == QStringLiteral("MX")) {
    mnuEmitirEmitir_[1]->setVisible(false);
    mnuEmitirEmitir_[8]->setVisible(false);
    mnuEmitirEmitir_[10]->setVisible(false);
    mnuEstablecerComprobante_->setVisible(false);
    mnuEmitirEmitir_[2]->setText(QStringLiteral("Comprobante Fiscal Digital (CFDI)"));
  } else if (!factura.isEmpty()) {
    mnuEmitirEmitir_[1]->setText(factura + QStringLiteral(" (Formato Caja)"));
    mnuEmitirEmitir_[2]->setText(factura);
  }
  if (!f->TituloDocumentoPresupuesto().isEmpty()) mnuEmitirEmitir_[3]->setText(f->TituloDocumentoPresupuesto());
  if (!f->TituloDocumentoPedido().isEmpty()) mnuEmitirEmitir_[4]->setText(f->TituloDocumentoPedido());
}

void frmVenta::Pitar() {
  ++pitidos_;
  CamposFormulario::pitar();
}

// ---- what the sale document calls

void frmVenta::ActualizarVisor() {
  // With its last line removed the sale has none to show.
  if (VentaActual && VentaActual->Renglones().Renglones() > 0)
    VentaActual->Renglones().MostrarRenglonEnVisor(VentaActual->Renglones().Renglones());
}

Monto frmVenta::RepintarTotal() { return RepintarTotal(false); }

void frmVenta::PrepararDatosVenta(bool) {
  // The document asks while it validates: never a draft from here.
  PrepararDatosVentaVentana(false);
}

// Issues through the same handler as menu entry 2 and ignores the argument, so the result is the
// one that entry gives.
bool frmVenta::EmitirFacturaDeVenta(bool) { return mnuEmitirEmitir_Click(2); }

// Paints one line in the entry boxes and then works out the state of the whole window. Habilitar
// opens the boxes for typing and works only while a sale is being added; Limpiar empties them. A
// call with LineaVacia, false and true, as at the start of a sale, leaves the boxes empty and
// hidden until an item is brought in.
void frmVenta::RepintarLineaVenta(const LineaVenta& linea, bool Habilitar, bool Limpiar) {
  if (!VentaActual) return;
  const EncabezadoVenta enc = VentaActual->Encabezado();
  const bool agregar = Agregar();
  // 1. The entry boxes.
  if (Limpiar || !agregar) {
    txtDescripcion_->clear();
    for (QLineEdit* t : {txtCantidad_, txtPU_, txtImporte_, txtDescuento_}) t->clear();
  } else {
    txtCantidad_->setText(linea.Cant.aTextoLocal());
    const QString mascara = MascaraCajas();
    // In mode 0 the amount has the discount taken off: a net price of 100 with a discount of 10
    // shows 90. In mode 1 the foreign currency fields are shown as they come and the discount box
    // gets an empty amount. In another mode these three boxes keep their text.
    if (enc.ModoMostrarDivisa == 0) {
      txtPU_->setText(FormatoValores::formatear(linea.PrecioUnitario, mascara));
      txtImporte_->setText(FormatoValores::formatear(linea.PrecioTotalNeto - linea.DescuentoTotalNeto, mascara));
      txtDescuento_->setText(FormatoValores::formatear(linea.DescuentoUnitario, mascara));
    } else if (enc.ModoMostrarDivisa == 1) {
      txtPU_->setText(FormatoValores::formatear(linea.Ext_PrecioUnitario, mascara));
      txtImporte_->setText(FormatoValores::formatear(linea.Ext_PrecioTotalNeto, mascara));
      txtDescuento_->setText(FormatoValores::formatear(Monto(), mascara));
    }
    QString d = linea.Descripcion + QStringLiteral(" ") + linea.DescripcionPatron;
    // The pair is replaced before the single line feed. In the opposite order "A\r\nB" would keep
    // its carriage return in front of the point instead of becoming "A.B".
    d.replace(QStringLiteral("\r\n"), QStringLiteral(".")).replace(QLatin1Char('\n'), QLatin1Char('.'));
    txtDescripcion_->setText(d);
  }
  // A caller may pass LineaActual itself to repaint it; it is then left as it is. Any other line
  // is copied, so later edits do not reach the caller's object.
  if (&linea != &LineaActual) LineaActual = Limpiar ? LineaVacia : linea;
  // 2.
  const bool E = Habilitar && agregar;
  // 3. Header boxes.
  bloquear(cmbVendedor_, !(VentaActual->PermitirCambiarBorrador() && agregar));
  bloquear(cmbDeposito_, !agregar);
  bloquear(cmbSede_, !agregar);
  // Unlike the boxes above, this one does not depend on adding: on a stored sale that is not yet
  // realised the purchase document can still be written.
  bloquear(txtDocumentoDeCompra_, VentaActual->BloquearDocumentoCompra || enc.VentaRealizada);
  // 4. Entry boxes.
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad_, txtDescripcion_, txtPU_, txtImporte_, bAgregar_})
    w->setEnabled(E);
  // For an item sold by weight the quantity stays locked even when the other boxes are open for
  // typing.
  bloquear(txtCantidad_, !E || linea.UtilizaBalanzaVenta);
  bloquear(txtPU_, !E);
  txtCantidad_->setFocusPolicy(E ? Qt::StrongFocus : Qt::NoFocus);
  txtPU_->setFocusPolicy(E ? Qt::StrongFocus : Qt::NoFocus);
  // 5. Panels.
  MostrarPanel(agregar ? 0 : 1);
  // 6. The validate button.
  bValidar_->setEnabled(VentaActual->BotonValidarEnabled() ||
                        (!agregar && VentaActual->PermisoMostrarCxC() && !enc.Anulado));
  // The text tells what the button will do. While adding it is Validar, or Espera without the
  // right to validate. On a stored sale it is Validar if that right exists and the sale is not
  // realised, Cuentas once it is realised, and Guardar otherwise. The order matters: the realised
  // case is reached only after the first two have failed.
  if (agregar)
    bValidar_->setText(VentaActual->PermitirValidar() ? cadena(kValidar, "&Validar") : cadena(kEspera, "&Espera"));
  else if (VentaActual->PermitirValidar() && !enc.VentaRealizada)
    bValidar_->setText(cadena(kValidar, "&Validar"));
  else if (enc.VentaRealizada)
    bValidar_->setText(cadena(kCuentas, "Cuen&tas"));
  else
    bValidar_->setText(QStringLiteral("Guardar"));
  // 7. Buttons.
  bSeriales_->setEnabled(VentaActual->BotonSerialesEnabled());
  bElim_->setEnabled(agregar);
  bDescuento_->setEnabled(agregar);
  bAnular_->setEnabled(VentaActual->BotonAnularEnabled());
  bRetenciones_->setEnabled(VentaActual->BotonRetencionesEnabled());
  ActualizarBotonAbonoCliente();
  bEmitir_->setEnabled(true);
  // 8. The issue menu.
  mnuEstablecerComprobante_->setEnabled(enc.VentaRealizada);
  mnuEmitirEmitir_[0]->setEnabled(enc.VentaRealizada && !enc.Anulado);
  mnuEmitirEmitir_[1]->setEnabled(enc.VentaRealizada);
  mnuEmitirEmitir_[2]->setEnabled(VentaActual->PermisoCobroAdelantado() || enc.VentaRealizada);
  mnuEmitirEmitir_[3]->setEnabled(!enc.Anulado);
  mnuEmitirEmitir_[4]->setEnabled(!enc.Anulado);
  mnuEmitirEmitir_[6]->setEnabled(true);
  mnuEmitirEmitir_[8]->setEnabled(enc.VentaRealizada);
  mnuEmitirEmitir_[9]->setEnabled(enc.VentaRealizada);
  // 9.
  cmbItem_->setEnabled(agregar);
  lbl_[0]->setEnabled(agregar);
  lbl_[9]->setEnabled(agregar);
  // 10. The discount box: not in the currency view.
  const bool descuento = !MostrarDivisa && E;
  // In the currency view the box is disabled and locked but still shown beside the others, because
  // the visibility set below does not look at MostrarDivisa.
  txtDescuento_->setEnabled(descuento);
  bloquear(txtDescuento_, !descuento);
  txtDescuento_->setFocusPolicy(MostrarDivisa ? Qt::NoFocus : Qt::StrongFocus);
  // 11.
  const bool V = Habilitar && agregar;
  for (QWidget* w : std::initializer_list<QWidget*>{txtCantidad_, txtDescripcion_, txtPU_, txtDescuento_, txtImporte_,
                                                    lCantidad_, lPrecioUnitario_, lDescuento_, lImporte_, bAgregar_})
    w->setVisible(V);
}

// ---- keys and closing

void frmVenta::keyReleaseEvent(QKeyEvent* e) {
  // True from Form_KeyUp means that the key was a command of the window and has been used, so it
  // goes no further.
  if (Form_KeyUp(e->key(), e->modifiers())) return;
  FichaRegistro::keyReleaseEvent(e);
}

// Handles keys in three stages: the open list of a completer, the window's own shortcuts, and the
// header and entry boxes. A true result stops the event, so a stage is reached only if the earlier
// ones did not use the key.
bool frmVenta::eventFilter(QObject* o, QEvent* e) {
  // Enter in the open list of customers or items takes the code chosen
  // there (or the only one offered), or the one typed, as Enter in the box
  // does.
  if (e->type() == QEvent::KeyPress)
    for (QComboBox* caja : {cmbCodigo_, cmbItem_}) {
      QCompleter* c = caja->completer();
      if (!c || o != c->popup()) continue;
      const int tecla = static_cast<QKeyEvent*>(e)->key();
      // Other keys leave the loop and follow the normal path, so that the arrows and typing go on
      // working in the open list.
      if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) break;
      // With nothing highlighted the only entry offered is the one meant.
      auto* prefijo = qobject_cast<CompletadorPrefijo*>(c);
      const QModelIndex i = prefijo ? prefijo->EntradaParaEnter() : c->popup()->currentIndex();
      // The order matters: the chosen code is written in the box, the list is closed, and only
      // then is Enter handled, which reads the box. With no valid entry the typed text stays and
      // is used as it is.
      if (i.isValid()) caja->setEditText(i.data(c->completionRole()).toString());
      c->popup()->hide();
      TeclaEntrada(caja, e);
      return true;
    }
  // The completer's list is a window of its own, so its events leave here, as do those of other
  // windows. The type test must come first, because the cast to QWidget is not checked.
  if (!o->isWidgetType() || static_cast<QWidget*>(o)->window() != this) return FichaRegistro::eventFilter(o, e);
  if (e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (Form_KeyUp(k->key(), k->modifiers())) return true;
  }
  if (TeclaEncabezado(static_cast<QWidget*>(o), e)) return true;
  if (TeclaEntrada(static_cast<QWidget*>(o), e)) return true;
  return FichaRegistro::eventFilter(o, e);
}

// Rejecting the window follows the same path as its close button, so both leave the sale under the
// same conditions.
void frmVenta::reject() { bCancelar_Click(); }

// The settings are saved while the controls still exist, and the sale is released afterwards. From
// then on VentaActual is empty, so a method called later must test it.
void frmVenta::Descargar() {
  entorno_->VisorEnReposo();
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  VentaActual.reset();
  PagosVenta_.LimpiarTodo();
  cargado_ = false;
  // The documents issued here go to the web exchange when the point
  // transmits after every sale; the exchange client decides and says
  // nothing. Once per window: a window opened again starts its own count.
  const bool huboDocumentos = DocumentoEmitido;
  // The flag is cleared before transmitting, so that the documents are announced once even if this
  // method is entered again meanwhile. Without the cloud service nothing is sent and the unloading
  // ends normally.
  DocumentoEmitido = false;
  if (huboDocumentos)
    if (auto nube = Servicio<ServiciosNube>()) nube->TransmitirDespuesDeVenta(true);
}
