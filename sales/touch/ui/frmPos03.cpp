#include "touch/ui/frmPos03.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "busqueda/basVentanaBusqueda.h"
#include "campos/AjustesCampos.h"
#include "preguntas/PreguntasDocumento.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "documentos/IRutasEmisionFactura.h"
#include "fichas/ui/AperturaFichas.h"
#include "formato/FormatoValores.h"
#include "touch/DevolucionPos03.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos/EncabezadoVentaPos.h"
#include "pos/PanelTotalesPos.h"
#include "pos01/ConsultasPos01.h"
#include "pos01/EntornoPos01.h"
#include "pos01/ui/TeclasEntradaPos.h"
#include "texto/TablaCadenas.h"
#include "modelo/ui/DelegadoLineasPos.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "restaurante/AmbientesRestaurante.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "servicios/IEditorRenglonServicio.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// The window is laid out in twips, as its positions were always given.
int px(int twips) { return twips / 15; }
QRect px(const QRect& r) { return QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height())); }
int tw(int pixels) { return pixels * 15; }

template <typename W>
W* crear(QWidget* padre, const char* nombre) {
  W* w = new W(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// A finger-sized button: it never takes the focus, so a press leaves the
// code box where it was.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, int ancho, int alto) {
  QPushButton* b = crear<QPushButton>(padre, nombre);
  b->setText(texto);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->resize(px(ancho), px(alto));
  return b;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = crear<QLabel>(padre, nombre);
  l->setText(texto);
  return l;
}

}  // namespace

frmPos03::frmPos03(std::shared_ptr<EntornoPos01> entorno, clsDB* db, QWidget* parent)
    : FichaRegistro(parent), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoPos01>()), db_(db) {
  CrearControles();
  // 2. The list's columns and its empty text.
  rpVenta_->setToolTip(QStringLiteral(
      "Utilice la botonera/menú a la izquierda para agregar renglones (productos) a este listado..."));
  // 3-4. The item buttons' measures.
  if (clsDB* base = BaseDatos()) {
    medidas_ = DisposicionPos03::Leer(*base, 15);
    // The panel takes the product area and shows the folder path itself.
    panel_ = new PanelBotonesTouch(*base, PanelBotonesTouch::Uso::Venta, this);
    panel_->EstablecerMedidas(px(medidas_.AnchoBoton), px(medidas_.AltoBoton), medidas_.FuenteBoton,
                              medidas_.MaxColumnas);
    connect(panel_, &PanelBotonesTouch::itemPresionado, this, [this](const SolicitudBoton& s) { BotonPresionado(s); });
    pbBotonesProductos_->hide();
    lblCategoria_->hide();
    pbBotonesProductos_ = panel_;
  }

  // 5. The icon.
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  // 6.
  MostrarFranjaAcciones(0);
  // 7. The issue variables: only their presence counts.
  if (clsDB* base = BaseDatos()) {
    qint32 tipo = 0, largo = 0;
    QString texto;
    preguntarImprimir_ = base->Get_Variable(QStringLiteral("IDEX"), tipo, texto, largo);
    noEmitirConComa_ = base->Get_Variable(QStringLiteral("IDEX2"), tipo, texto, largo);
  }
  // 8. The caption is the opener's.
  setWindowTitle(QString());
  // 9. The total's colour.
  DejarRegistro(false);
  lblTotal_->setStyleSheet(
      QStringLiteral("color: #%1;")
          .arg(PanelTotalesPos::ColorTotal(entorno_->NumeroOpcion(kOpcionMonocromatico)), 6, 16, QLatin1Char('0')));
  lblTotal_->setText(FormatoValores::formatear(Monto(), AjustesCampos().sDefaultMascaraMoneda));
  // 11. The window's right (or its alternative), asked silently, on a
  // workstation that sells.
  PermisoOK(entorno_->ConfirmarUsoUsuarioDEF() &&
            (Permiso(kPermisoAlternativo) || Permiso(kPermisoVentana)) && entorno_->VentasHabilitadasEstacion());
  // 12.
  PermitirEdicion(true);
  PermitirEliminar(true);
  PermitirAgregar(false);
  // 13.
  if (PermisoOK()) {
    PrepararVenta();
    mostrarCodigo_ = Permiso(kPermisoMostrarCodigo);
    permitirOtroPrecio_ = Permiso(kPermisoOtroPrecio);
    permitirPrecioManual_ = Permiso(kPermisoPrecioManual) && mVenta->PermitirCambiarPrecio();
    bDescuento_->setVisible(mVenta->PermitirAplicarDescuento());
    bCambiarPrecio_->setVisible(permitirOtroPrecio_);
    local_MostrarCampos(false);
    mPagos.LimpiarTodo();
    mVenta->DescuentoGlobal(Monto());
    mVenta->Renglones().SetSumarImpuestoAImporte(entorno_->NumeroOpcion(kOpcionIncluirImpuesto).value_or(0) == 1);
    ValoresAgruparOrdenar();
    NuevaVenta();
  }
  pbCodigo_->setVisible(mostrarCodigo_);
  ConectarComandos();
  cargado_ = true;
}

frmPos03::~frmPos03() = default;

void frmPos03::CrearControles() {
  setObjectName(QStringLiteral("frmPos03"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermisoVentana));
  resize(px(15360), px(10800));

  // The product panel and its folder caption; the panel widget fills it.
  lblCategoria_ = etiqueta(this, "lblCategoria", QString());
  lblCategoria_->resize(px(6000), px(400));
  pbBotonesProductos_ = crear<QWidget>(this, "pbBotonesProductos");

  // The code strip.
  pbCodigo_ = crear<QFrame>(this, "pbCodigo");
  pbCodigo_->resize(px(6000), px(600));
  cmbItem_ = crear<QLineEdit>(pbCodigo_, "cmbItem");
  cmbItem_->setGeometry(0, px(60), px(3600), px(480));
  bBuscar_ = boton(pbCodigo_, "bBuscar", QStringLiteral("&Búsqueda"), 1800, 480);
  bBuscar_->move(px(3720), px(60));

  // The sale panel at the right.
  pbRenglones_ = crear<QFrame>(this, "pbRenglones");
  pbRenglones_->resize(px(6600), px(9000));
  QFrame* r = pbRenglones_;
  cmbCodigo_ = crear<QComboBox>(r, "cmbCodigo");
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setGeometry(0, 0, px(1800), px(420));
  txtNombreCliente_ = crear<QLineEdit>(r, "txtNombreCliente");
  txtNombreCliente_->setReadOnly(true);
  txtNombreCliente_->setFocusPolicy(Qt::NoFocus);
  txtNombreCliente_->setGeometry(px(1860), 0, px(2800), px(420));
  cmbVendedor_ = crear<QComboBox>(r, "cmbVendedor");
  cmbVendedor_->setFocusPolicy(Qt::NoFocus);
  cmbVendedor_->setGeometry(px(4720), 0, px(1880), px(420));
  rpVenta_ = crear<QTableView>(r, "rpVenta");
  modeloVenta_ = new ModeloLineasPos(this);
  rpVenta_->setModel(modeloVenta_);
  rpVenta_->setItemDelegate(new DelegadoLineasPos(rpVenta_));
  rpVenta_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rpVenta_->setSelectionMode(QAbstractItemView::SingleSelection);
  rpVenta_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rpVenta_->setFocusPolicy(Qt::NoFocus);
  rpVenta_->verticalHeader()->hide();
  // A service line shows the item, the person served and the staff, each
  // on a line of its own: its row grows to hold them (AjustarAltoRenglones).
  modeloVenta_->DescripcionEnVariasLineas(true);
  rpVenta_->setGeometry(0, px(480), px(6600), px(3000));
  // The whole line in the list's width: the description takes what the
  // other columns leave, each of them as wide as its contents.
  {
    // Widths from the font, never from the rows: the model may point at
    // a collection the sale has already replaced until the next repaint.
    const auto ajustar = [v = rpVenta_, m = modeloVenta_] {
      QHeaderView* h = v->horizontalHeader();
      const QFontMetrics fm(v->font());
      // Money columns take an amount of six figures; the others (code,
      // quantity, percentage) a short number, or their caption.
      const int cifra = fm.horizontalAdvance(QStringLiteral("00.000,00")) + 10;
      const int corta = fm.horizontalAdvance(QStringLiteral("000,0")) + 10;
      for (int i = 0; i < m->CantidadColumnas() && i < m->columnCount(); ++i) {
        const ColumnaReport& c = m->Columna(i);
        v->setColumnHidden(i, !c.visible);
        if (i == ModeloLineasPos::kColumnaDescripcion) {
          h->setSectionResizeMode(i, QHeaderView::Stretch);
          continue;
        }
        h->setSectionResizeMode(i, QHeaderView::Fixed);
        const QString caption = m->headerData(i, Qt::Horizontal).toString();
        const bool dinero = c.alineacion & ColumnaReport::kAlinearDerecha && !caption.startsWith(QStringLiteral("Cant")) &&
                            caption != QStringLiteral("%");
        const int titulo = fm.horizontalAdvance(caption) + 16;
        v->setColumnWidth(i, std::max(titulo, dinero ? cifra : corta));
      }
    };
    ajustar();
    // The fitting goes with the list and reads only the list and the model:
    // the model outlives the list when the window closes (the sale panel,
    // and the list in it, go first) and resets as it goes.
    connect(modeloVenta_, &QAbstractItemModel::modelReset, rpVenta_, ajustar);
    connect(modeloVenta_, &QAbstractItemModel::columnsInserted, rpVenta_, ajustar);
    rpVenta_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The description's width changes with the list's: its rows wrap again.
    connect(rpVenta_->horizontalHeader(), &QHeaderView::sectionResized, rpVenta_, [this](int columna, int, int) {
      if (columna == ModeloLineasPos::kColumnaDescripcion) AjustarAltoRenglones();
    });
    rpVenta_->setTextElideMode(Qt::ElideRight);
  }
  lblTotal_ = crear<QLabel>(r, "lbl");
  lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = lblTotal_->font();
  grande.setPointSize(22);
  grande.setBold(true);
  lblTotal_->setFont(grande);
  // The quantity buttons.
  const std::array<const char*, 5> textos{"x?", "x1", "x2", "x3", "x4"};
  for (size_t i = 0; i < bCant_.size(); ++i) {
    bCant_[i] = boton(r, "bCant", QString::fromLatin1(textos[i]), 900, 700);
    bCant_[i]->setProperty("Index", static_cast<int>(i));
    // Checked while its quantity waits for the next line.
    bCant_[i]->setCheckable(true);
  }
  bRepetir_ = boton(r, "bRepetir", QStringLiteral("Rep"), 900, 700);
  bVarian_ = boton(r, "bVarian", QStringLiteral("Var"), 900, 700);
  pbpbFoto_ = crear<QLabel>(r, "pbpbFoto");
  pbpbFoto_->resize(px(1800), px(1400));
  Label4_ = etiqueta(r, "Label4", QStringLiteral("PRECIOS"));
  Label4_->resize(px(1800), px(300));
  bDescuento_ = boton(r, "bDescuento", QStringLiteral("&Descuento"), 1800, 600);
  bCambiarPrecio_ = boton(r, "bCambiarPrecio", QStringLiteral("&Otro Precio"), 1800, 600);
  // The line tools and the two action strips at the foot.
  pbManejoRenglones_ = crear<QFrame>(r, "pbManejoRenglones");
  pbManejoRenglones_->resize(px(1800), px(1500));
  etiqueta(pbManejoRenglones_, "Label2", QStringLiteral("RENGLONES"))->setGeometry(0, 0, px(1800), px(300));
  bElim_ = boton(pbManejoRenglones_, "bElim", QStringLiteral("&Quitar"), 1800, 540);
  bElim_->move(0, px(300));
  bCancelar_ = boton(pbManejoRenglones_, "bCancelar", QStringLiteral("&Cerrar"), 1800, 540);
  bCancelar_->move(0, px(900));
  for (size_t i = 0; i < pbBotones_.size(); ++i) {
    pbBotones_[i] = crear<QFrame>(r, "pbBotones");
    pbBotones_[i]->resize(px(3600), px(1500));
  }
  etiqueta(pbBotones_[0], "Label1", QStringLiteral("ACCIONES"))->setGeometry(0, 0, px(1740), px(300));
  etiqueta(pbBotones_[0], "lPrecioUnitario", QStringLiteral("VALIDAR"))->setGeometry(px(1800), 0, px(1740), px(300));
  bDev_[0] = boton(pbBotones_[0], "bDev", QStringLiteral("Datos C&liente"), 1740, 540);
  bDev_[0]->move(0, px(300));
  bDev_[1] = boton(pbBotones_[0], "bDev", QStringLiteral("&Devolución"), 1740, 540);
  bDev_[1]->move(0, px(900));
  bVenta_[0] = boton(pbBotones_[0], "bVenta", QStringLiteral("&Efectivo"), 1740, 540);
  bVenta_[0]->move(px(1800), px(300));
  // On two lines: on one the caption does not fit the button and shows cut
  // at both ends.
  bVenta_[1] = boton(pbBotones_[0], "bVenta", QStringLiteral("&Otras formas\nde pago"), 1740, 540);
  bVenta_[1]->move(px(1800), px(900));
  lblCuenta_ = etiqueta(pbBotones_[1], "Label3", QStringLiteral("CUENTA"));
  lblCuenta_->setGeometry(0, 0, px(3540), px(300));
  bCuenta_ = boton(pbBotones_[1], "bCuenta", QStringLiteral("&Guardar y Cerrar"), 3540, 1140);
  bCuenta_->move(0, px(300));

  // The account panel.
  pbRestaurant_ = crear<QFrame>(this, "pbRestaurant");
  pbRestaurant_->resize(px(2400), px(9000));
  pbRestaurant_->hide();
  etiqueta(pbRestaurant_, "Label5", QStringLiteral("Cuenta"))->hide();
  const std::array<const char*, kAcciones> acciones{
      "Pro&forma",          "Pago Efecti&vo", "&Pago General",         "Datos C&liente",
      "&Mover cuenta",      "Anular Cu&enta", "Cam&biar de Vendedor",  "Crear Servicio Financiado",
      "Mover &renglón",     "Cor&tesía",      "Abo&no Cuenta"};
  for (size_t i = 0; i < bAccion_.size(); ++i) {
    bAccion_[i] = boton(pbRestaurant_, "bAccion", QString::fromUtf8(acciones[i]), 2400, 600);
    bAccion_[i]->setProperty("Index", static_cast<int>(i));
    bAccion_[i]->hide();
  }
}

void frmPos03::ConectarComandos() {
  for (size_t i = 0; i < bCant_.size(); ++i)
    connect(bCant_[i], &QPushButton::clicked, this, [this, i] { bCant_Click(static_cast<int>(i)); });
  connect(bRepetir_, &QPushButton::clicked, this, [this] { bRepetir_Click(); });
  connect(bVarian_, &QPushButton::clicked, this, [this] { bVarian_Click(); });
  connect(bDescuento_, &QPushButton::clicked, this, [this] { bDescuento_Click(); });
  connect(bCambiarPrecio_, &QPushButton::clicked, this, [this] { bCambiarPrecio_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    if (modoCuenta_)
      SalirDeCuenta(true);
    else
      Descargar();
  });
  connect(bBuscar_, &QPushButton::clicked, this, [this] { bBuscar_Click(); });
  for (size_t i = 0; i < bVenta_.size(); ++i)
    connect(bVenta_[i], &QPushButton::clicked, this, [this, i] { bVenta_Click(static_cast<int>(i)); });
  for (size_t i = 0; i < bDev_.size(); ++i)
    connect(bDev_[i], &QPushButton::clicked, this, [this, i] { bDev_Click(static_cast<int>(i)); });
  connect(bCuenta_, &QPushButton::clicked, this, [this] { bCuenta_Click(); });
  for (size_t i = 0; i < bAccion_.size(); ++i)
    connect(bAccion_[i], &QPushButton::clicked, this, [this, i] { bAccion_Click(static_cast<int>(i)); });
  connect(cmbItem_, &QLineEdit::returnPressed, this, [this] { AgregarItemPorCodigo(); });
  // Tab adds the code too (a scanner may end its code with it) and stays.
  cmbItem_->installEventFilter(this);
  // The access key of a button that is off types nothing in the boxes.
  cmbCodigo_->installEventFilter(this);
  // A customer code typed in its box is the sale's customer: Enter, or
  // leaving the box, shows whose it is.
  auto* filtroCliente = new FiltroCampos(this);
  filtroCliente->alValidar(cmbCodigo_, [this](QWidget*, bool& cancelar) {
    if (cmbCodigo_->isEnabled()) cmbCodigo_Validate(cancelar);
  });
  connect(cmbCodigo_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    bool cancelar = false;
    if (cmbCodigo_->isEnabled()) cmbCodigo_Validate(cancelar);
  });
  connect(rpVenta_, &QTableView::clicked, this, [this] { ListaClick(); });
  // In the panel's edit mode a double click opens the line's item card.
  connect(rpVenta_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!panel_ || !panel_->ModoEdicionBotones() || !i.isValid()) return;
    const QString codigo = modeloVenta_->CodigoFila(i.row());
    if (codigo.isEmpty()) return;
    ArgumentosAbrirFicha a;
    a.Ficha = kFichaItems;
    a.Clave = codigo;
    a.FPadre = this;
    AbrirFicha(a);
  });
}

clsDB* frmPos03::BaseDatos() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

bool frmPos03::Permiso(qint32 permiso, bool autorizar, bool negado, QString* autorizadoPor) {
  if (!autorizadoPor) return entorno_->Permiso(permiso, autorizar, negado);
  // Who authorised it is wanted: security answers the one check and names
  // the supervisor whose credentials were used.
  QString quien;
  const bool ok = RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
      permiso, entorno_->Usuario(), QString(), autorizar, negado, &quien);
  // A user on his own right acted himself.
  *autorizadoPor = quien.isEmpty() ? entorno_->Usuario() : quien;
  return ok;
}

int frmPos03::Avisar(const QString& texto, int estilo, const QString& titulo) {
  return ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? entorno_->NombreProducto() : titulo);
}

void frmPos03::Pitar() {
  ++pitidos_;
  QApplication::beep();
}

ResultadoAbrirFicha frmPos03::AbrirFicha(const ArgumentosAbrirFicha& a) {
  if (AbridorFichas) return AbridorFichas(a);
  return AperturaFichas::AbrirFichaPorNumero(a);
}

// ---- the sale document

void frmPos03::PrepararVenta() {
  // Another sale or account: nothing pressed for the last one carries over.
  FijarCantidadPendiente(0, -1);
  if (!mVenta) {
    mVenta = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, db_);
    mVenta->TipoVentanaVenta(kTipoVentana);
    // Without a fiscal printer the sale takes its number from the system
    // series when it is realised.
    mVenta->NumerarDocumentoSistema = true;
    // A payment on account or an annulment reads the account again while
    // its questions are on screen: the list moves onto the lines read before
    // the ones it showed go.
    mVenta->AlRenovarRenglones = [this] {
      if (modeloVenta_) modeloVenta_->Repintar(&mVenta->Renglones(), 0, true);
    };
    clsRenglonFactura& r = mVenta->Renglones();
    r.SetesPOS(true);
    r.SetEsBotonera(true);
    r.SetPermisoEditarSeriales(Permiso(kPermisoEditarSeriales));
    r.SetPermisoQuitarNuevaCuenta(Permiso(kPermisoQuitarNuevaCuenta));
    r.SetAutorizarParaQuitarRenglon(true);
  } else {
    mVenta->Limpiar();
  }
}

void frmPos03::NuevaVenta() {
  FijarCantidadPendiente(0, -1);
  cmbVendedor_->clear();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  Local_LlenarForm(a);
  RepintarRenglones(0, false);
  RepintarLineaVenta(mLineaVacia, true, false);
  RepintarTotales();
}

bool frmPos03::LlenarVendedores() {
  clsDB* db = BaseDatos();
  if (!db) return false;
  QStringList codigos;
  qint32 seleccion = -1;
  if (!ConsultasPos01(*db).Vendedores(entorno_->VendedorAsignado(), true, codigos, seleccion)) return false;
  cmbVendedor_->clear();
  cmbVendedor_->addItems(codigos);
  // Nobody is chosen for the cashier: a single salesperson or none is the
  // default one.
  cmbVendedor_->setCurrentIndex(-1);
  return true;
}

// ---- the record card

void frmPos03::Agregar(bool valor) { FichaRegistro::Agregar(valor); }

void frmPos03::ValoresAgruparOrdenar() {
  // A shop that never chose keeps one line per item: the same code scanned
  // again adds to its line. Only an explicit 0 lists every scan apart.
  mAgruparRenglon = entorno_->NumeroOpcion(kOpcionAgruparRenglones).value_or(1) == 1;
}

bool frmPos03::LlenarCodigo() { return true; }

void frmPos03::local_MostrarCampos(bool Mostrar) { CampoMostrar(Mostrar); }

bool frmPos03::Local_LlenarForm(ArgumentosLlenarForm& a) {
  PrepararVenta();
  mPagos.LimpiarTodo();
  CodigoDelCliente(a.id);
  RepintarRenglones(0, true);
  a.ErrorAlAbrir = false;
  mVenta->DescuentoGlobal(Monto());
  Agregar(true);
  nombrePedido_.reset();
  RepintarLineaVenta(mLineaVacia, false, true);
  RepintarTotales();
  local_MostrarCampos(true);
  return true;
}

void frmPos03::local_FocoPrimerCampo() {
  if (mostrarCodigo_ && cmbItem_->isVisible()) cmbItem_->setFocus(Qt::OtherFocusReason);
}

void frmPos03::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  CodigoDelCliente(cmbCodigo_->currentText());
}

// ---- what the sale document calls

void frmPos03::SolicitarDatosCliente(bool IgnorarSiTieneDocumentoVenta) { PedirDatosCliente(IgnorarSiTieneDocumentoVenta); }

QString frmPos03::TextoCMBVendedor() { return cmbVendedor_->currentText(); }

bool frmPos03::TieneVariosVendedores() { return cmbVendedor_->count() > 1; }

void frmPos03::FijarVendedor(const QString& NuevoVendedor) {
  int i = cmbVendedor_->findText(NuevoVendedor, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) {
    cmbVendedor_->addItem(NuevoVendedor);
    i = cmbVendedor_->count() - 1;
  }
  cmbVendedor_->setCurrentIndex(i);
}

void frmPos03::PrepararDatosVenta(bool EsBorrador) {
  if (!mVenta) return;
  EncabezadoVenta e = mVenta->Encabezado();
  const QString cliente = CodigoDelCliente();
  const bool clienteCambiado = cliente != e.idCliente;
  const QString paciente = e.PacientePredeterminado;
  const QString sede = e.idSede;
  const QString vendedor = cmbVendedor_->currentIndex() >= 0 && !cmbVendedor_->currentText().isEmpty()
                               ? cmbVendedor_->currentText()
                               : QStringLiteral("DEF");
  EncabezadoVentaPos::Preparar(e, cliente, vendedor, mVenta->DescuentoGlobal(), entorno_->Usuario());
  // A new customer brings the patient the attention preset, if any.
  e.PacientePredeterminado = clienteCambiado ? pacientePrecargar_ : paciente;
  // Otherwise the sale is the patient's its service lines serve.
  if (e.PacientePredeterminado.isEmpty()) e.PacientePredeterminado = mVenta->Renglones().Servicios().PacienteServido();
  e.idSede = sedeClienteElegida_.isEmpty() ? sede : sedeClienteElegida_;
  e.Borrador = EsBorrador;
  // The name was asked before the save began: nothing is asked while the
  // document may be writing.
  if (e.DocumentoCompra.isEmpty() && nombrePedido_) e.DocumentoCompra = nombrePedido_->left(12);
  if (modoCuenta_) {
    e.Ambiente = ambienteCuenta_;
    e.Mesa = mesaCuenta_;
  }
  mVenta->Encabezado(e);
}

bool frmPos03::AbrirRegistro(qint32 TipoBusqueda, qint32 idVenta) {
  if (TipoBusqueda == kBusquedaDevolucion) idVenta = BuscarVentaDevolucion();
  if ((TipoBusqueda == -1 || TipoBusqueda == kBusquedaDevolucion) && idVenta > 0 && AbrirVentaVentana(idVenta))
    return true;
  Pitar();
  return false;
}

qint32 frmPos03::BuscarVentaDevolucion() {
  clsDB* db = BaseDatos();
  if (!db) return 0;
  qint32 numero = 0;
  const QString prompt = DevolucionPos03::TextoPedirNumero();
  if (!(PedirNumeroEntero ? PedirNumeroEntero(prompt, numero)
                          : PreguntasDocumento().PedirNumeroEntero(numero, 0, prompt, true)))
    return 0;
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  const QString sql =
      DevolucionPos03::Sql(db->Sintaxis(), seguridad->CodigoCompania(), seguridad->SedeCompania(), numero);
  QString elegida;
  if (BuscarVenta)
    elegida = BuscarVenta(sql);
  else if (!basVentanaBusqueda::FichaVentanaBusqueda(sql, elegida, {}, this))
    return 0;
  bool ok = false;
  const qint32 id = elegida.toInt(&ok);
  return ok ? id : 0;
}

void frmPos03::AccionDespuesDeValidarNuevaVenta(bool ResultadoOK) {
  if (!ResultadoOK) return;
  despuesDeVender_ = cerrarDespuesDeVender_ ? DespuesDeVender::Cerrar : DespuesDeVender::NuevaVenta;
  if (validando_) return;
  despuesDeVender_ = DespuesDeVender::Nada;
  if (cerrarDespuesDeVender_)
    CerrarVentana();
  else
    NuevaVenta();
}

void frmPos03::RepintarLineaVenta(const LineaVenta& linea, bool, bool Limpiar) {
  BotoneraCantidadEncendido(!Limpiar && Agregar() && !linea.UtilizaBalanzaVenta);
}

// ---- repaints

void frmPos03::AjustarAltoRenglones() {
  // Only while the model shows the sale's own collection (the sale replaces
  // it when cleared, before the next repaint): a row of several lines is
  // as tall as they take wrapped to the description's width.
  if (!mVenta || modeloVenta_->Renglones() != &mVenta->Renglones()) return;
  const QFontMetrics fm(rpVenta_->font());
  const int ancho = rpVenta_->columnWidth(ModeloLineasPos::kColumnaDescripcion);
  const int normal = rpVenta_->verticalHeader()->defaultSectionSize();
  for (int fila = 0; fila < modeloVenta_->rowCount(); ++fila) {
    const QString t = modeloVenta_->index(fila, ModeloLineasPos::kColumnaDescripcion).data().toString();
    const int alto = t.contains(QLatin1Char('\n')) ? std::max(normal, DelegadoLineasPos::AltoEnCelda(t, fm, ancho))
                                                    : normal;
    if (rpVenta_->rowHeight(fila) != alto) rpVenta_->setRowHeight(fila, alto);
  }
}

void frmPos03::RepintarRenglones(qint32 renglon, bool borrar) {
  modeloVenta_->Repintar(mVenta ? &mVenta->Renglones() : nullptr, repintarConSeleccion_ ? renglon : 0, borrar);
  AjustarAltoRenglones();
  rpVenta_->clearSelection();
  if (repintarConSeleccion_ && renglon > 0) {
    for (int f = 0; f < modeloVenta_->rowCount(); ++f)
      if (modeloVenta_->IndiceLinea(f) == renglon) rpVenta_->selectRow(f);
  }
  const qint32 n = mVenta ? mVenta->Renglones().Renglones() : 0;
  HabilitarBotonesPago(n > 0 && Agregar());
}

Monto frmPos03::RepintarTotales() {
  if (!mVenta) return {};
  // An account's service charge follows its lines as they change.
  ActualizarServicioCuenta();
  // The document's own totals: with a document discount each line's share
  // is taxed at the line's own rate, as the save will store it.
  const TextosTotalesPos t = PanelTotalesPos::Textos(*mVenta, AjustesCampos().sDefaultMascaraMoneda, QString());
  lblTotal_->setText(t.TotalGeneral);
  return t.TotalAPagar;
}

void frmPos03::MostrarTotalEnVisor() {
  // The line collection's display shows the running total of the lines it
  // is given; a display of its own for the total comes with the devices.
}

qint32 frmPos03::RenglonSeleccionado(bool avisar) {
  const QModelIndexList filas =
      rpVenta_->selectionModel() ? rpVenta_->selectionModel()->selectedRows() : QModelIndexList();
  if (filas.size() != 1) {
    if (avisar) Avisar(cadena(kCadenaSeleccione), vb::Exclamation, QStringLiteral("Punto de Venta"));
    return 0;
  }
  return modeloVenta_->IndiceLinea(filas.front().row());
}

void frmPos03::MostrarRenglonSeleccionado(qint32 renglon) {
  if (mVenta && mVenta->Renglones().DevolverLineaVentaT(renglon, mLineaNueva)) RepintarLineaVenta(mLineaNueva, true, false);
}

void frmPos03::RepintarVentaCompleta() {
  RepintarRenglones(0, true);
  RepintarLineaVenta(mLineaVacia, true, false);
  RepintarTotales();
}

void frmPos03::BotoneraCantidadEncendido(bool v) {
  // A quantity waiting for the next line stays in sight until it is used.
  v = v || (cantidadPendiente_ > 0 && Agregar());
  for (QPushButton* b : bCant_) b->setVisible(v);
  bRepetir_->setVisible(v);
  bVarian_->setVisible(v);
}

void frmPos03::ListaClick() {
  if (Agregar() && RenglonSeleccionado(false) > 0) MostrarRenglonSeleccionado(RenglonSeleccionado(false));
}

// ---- layout

void frmPos03::MostrarFranjaAcciones(int i) {
  for (int k = 0; k < 2; ++k) {
    if (k == i) continue;
    pbBotones_[static_cast<size_t>(k)]->hide();
    pbBotones_[static_cast<size_t>(k)]->move(-pbBotones_[static_cast<size_t>(k)]->width() - 100, 0);
  }
  pbBotones_[static_cast<size_t>(i)]->show();
  franja_ = i;
  Disponer();
}

void frmPos03::ActualizarRotuloPrecios() {
  Label4_->setVisible(bDescuento_->isVisibleTo(pbRenglones_) || bCambiarPrecio_->isVisibleTo(pbRenglones_));
}

void frmPos03::showEvent(QShowEvent* e) {
  FichaRegistro::showEvent(e);
  // The preview of a point is offered once, when the window first shows:
  // its questions wait until the opener has put the window together.
  if (!vistaPreviaOfrecida_) {
    vistaPreviaOfrecida_ = true;
    if (PermisoOK()) CargarPuntoSimulacion();
  }
  ActualizarRotuloPrecios();
  Disponer();
  if (mostrarCodigo_) cmbItem_->setFocus(Qt::OtherFocusReason);
}

void frmPos03::resizeEvent(QResizeEvent* e) {
  FichaRegistro::resizeEvent(e);
  Disponer();
}

void frmPos03::Disponer() {
  if (!isVisible() || isMinimized()) return;
  const QSize minimo = DisposicionPos03::TamanoMinimo(tw(width()), tw(height()));
  if (minimo != QSize(tw(width()), tw(height()))) {
    resize(px(minimo.width()), px(minimo.height()));
    return;
  }
  DisposicionPos03::Entrada d;
  d.Ancho = tw(width());
  d.Alto = tw(height()) - DisposicionPos03::kMargen;
  d.MostrarCodigo = mostrarCodigo_;
  d.AltoCodigo = tw(pbCodigo_->height());
  d.AltoCategoria = tw(lblCategoria_->height());
  d.MostrarCuenta = modoCuenta_ && hayAcciones_;
  d.AnchoCuenta = tw(pbRestaurant_->width());
  d.AnchoRenglones = tw(pbRenglones_->width());
  d.AltoManejoRenglones = tw(pbManejoRenglones_->height());
  d.AnchoManejoRenglones = tw(pbManejoRenglones_->width());
  const DisposicionPos03::Paneles p = DisposicionPos03::DisponerPaneles(d);
  pbCodigo_->setVisible(mostrarCodigo_);
  if (d.MostrarCuenta) {
    pbRestaurant_->setGeometry(px(p.Cuenta.x()), px(p.Cuenta.y()), pbRestaurant_->width(), pbRestaurant_->height());
    pbRestaurant_->show();
  } else {
    pbRestaurant_->hide();
  }
  pbRenglones_->setGeometry(px(p.Renglones));
  if (panel_) {
    panel_->setGeometry(px(p.Categoria.united(p.Productos)));
  } else {
    pbBotonesProductos_->setGeometry(px(p.Productos));
    lblCategoria_->setGeometry(px(p.Categoria));
  }
  if (mostrarCodigo_) pbCodigo_->move(px(p.Codigo.x()), px(p.Codigo.y()));
  // Inside the sale panel: the list takes what the tools leave.
  QFrame* franja = pbBotones_[static_cast<size_t>(franja_)];
  franja->move(px(p.Franja.x()), px(p.Franja.y()));
  pbManejoRenglones_->move(px(p.ManejoRenglones.x()), px(p.ManejoRenglones.y()));
  rpVenta_->resize(pbRenglones_->width(), std::max(px(600), px(p.AltoLista) - rpVenta_->y()));
  AjustarAltoRenglones();
  const int bajoLista = rpVenta_->y() + rpVenta_->height() + px(120);
  int x = 0;
  for (QPushButton* b : bCant_) {
    b->move(x, bajoLista);
    x += b->width() + px(60);
  }
  bRepetir_->move(x, bajoLista);
  bVarian_->move(x + bRepetir_->width() + px(60), bajoLista);
  const int fila2 = bajoLista + bCant_[0]->height() + px(120);
  lblTotal_->setGeometry(0, fila2, pbRenglones_->width() - px(2000), px(700));
  pbpbFoto_->move(pbRenglones_->width() - pbpbFoto_->width(), fila2);
  Label4_->move(px(120), fila2 + px(760));
  bDescuento_->move(px(120), Label4_->y() + Label4_->height() + px(60));
  bCambiarPrecio_->move(bDescuento_->x() + bDescuento_->width() + px(60), bDescuento_->y());
  // The panel lays its buttons out itself when its grid changes.
}

const DisposicionPos03::Cuadricula& frmPos03::CuadriculaBotones() const {
  static const DisposicionPos03::Cuadricula vacia;
  return panel_ ? panel_->CuadriculaBotones() : vacia;
}

int frmPos03::Disposiciones() const { return panel_ ? panel_->Disposiciones() : 0; }

// ---- closing

void frmPos03::OcultarVentana() {
  entorno_->VisorEnReposo();
  hide();
}

void frmPos03::CerrarVentana() {
  if (ocultarAlCerrar_)
    OcultarVentana();
  else
    Descargar();
}

void frmPos03::Descargar() {
  if (!cargado_) return;
  entorno_->VisorEnReposo();
  mVenta.reset();
  mPagos.LimpiarTodo();
  modeloVenta_->Repintar(nullptr);
  cargado_ = false;
  hide();
  done(QDialog::Rejected);
}

bool frmPos03::VentanaSinVenta() const {
  return !mVenta || (!mVenta->CargadoDB() && mVenta->Renglones().RenglonesNoQuitados() == 0);
}

void frmPos03::closeEvent(QCloseEvent* e) {
  // The close box keeps the sale for the hub to show again; an account
  // window closes.
  e->ignore();
  if (!cargado_) return;
  if (!modoCuenta_) {
    OcultarVentana();
    return;
  }
  SalirDeCuenta();
  // An account window that unloaded lets the close go on, so that an opener
  // waiting for it to go (a window deleted on close) sees it go; one that
  // stays, or is only hidden for its opener to read, keeps it.
  if (!cargado_) e->accept();
}

void frmPos03::keyReleaseEvent(QKeyEvent* e) {
  // The panel's function keys (edit mode, cards, rebuild) belong to the
  // panel; the preview refuses them.
  if (panel_ && e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) {
    if (!VerificarVistaPrevia()) return;
    if (panel_->TeclaPanel(e->key())) return;
  }
  if (e->key() == Qt::Key_F5) {
    AgregarCuotaServicio();
    return;
  }
  if (e->key() == Qt::Key_F12) {
    AdquirirPedido();
    return;
  }
  FichaRegistro::keyReleaseEvent(e);
}

bool frmPos03::eventFilter(QObject* objeto, QEvent* e) {
  if ((objeto == cmbItem_ || objeto == cmbCodigo_) && e->type() == QEvent::KeyPress &&
      TeclasEntradaPos::EsTeclaDeMando(static_cast<QKeyEvent*>(e)))
    return true;
  if (objeto == cmbItem_) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
      AgregarItemPorCodigo();
      return true;
    }
    // Arriving at the box selects its text, so a new code replaces it.
    if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, cmbItem_, [this] { cmbItem_->selectAll(); });
  }
  return FichaRegistro::eventFilter(objeto, e);
}

void frmPos03::PrepararPanel() {
  if (!panel_) return;
  clsDB* db = BaseDatos();
  const QString ambiente = db ? AmbientesRestaurante::AmbienteBotonera(*db, ambienteCuenta_) : ambienteCuenta_;
  panel_->EstablecerVistaPrevia(vistaPrevia_, puntoVistaPrevia_);
  panel_->EstablecerModoVWEB(modoVWEB_);
  panel_->EstablecerAmbiente(ambiente.isEmpty() ? ambienteCuenta_ : ambiente);
  ActualizarPrefijoMesa();
}

void frmPos03::ActualizarPrefijoMesa() {
  // The account's ambient, then its table, before the panel's folder.
  QString prefijo;
  if (modoCuenta_ && !nombreAmbiente_.isEmpty()) prefijo = nombreAmbiente_ + QStringLiteral(" \\ ");
  if (!mesaCuenta_.isEmpty()) prefijo += QStringLiteral("Mesa ") + mesaCuenta_ + QStringLiteral(" \\ ");
  lblCategoria_->setText(prefijo);
  if (panel_) panel_->EstablecerPrefijoCategoria(prefijo);
}

void frmPos03::reject() {
  if (!cargado_) return;
  if (modoCuenta_)
    SalirDeCuenta();
  else
    OcultarVentana();
}
