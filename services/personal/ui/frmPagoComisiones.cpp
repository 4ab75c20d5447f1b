/*
 * Shows what a staff member has to collect, or the contents of one saved payment, in three lists:
 * commissions, services still pending and bonuses. Local_LlenarForm decides from its key whether
 * to open a saved payment or prepare a new one. The load functions read rows through origen_ and
 * fill two things side by side: the tree widgets and listas_, which holds amounts and ticks by
 * code. A user's tick travels from itemChanged through RegistrarMarca into listas_ and on to the
 * selected total, with cargando_ blocking that path during bulk changes. Agregar(bool) switches
 * between the new and saved layouts, while AplicarCampoMostrar switches between choosing a code
 * and seeing the lists.
 */
#include "personal/ui/frmPagoComisiones.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/AplicacionActual.h"
#include "diseno/FormatoCeldaMonto.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/CamposFicha.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/ui/EntornoServiciosQt.h"
#include "personal/ui/ElementoListaPago.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmPagoInsumosServicios.h"
#include "preguntas/PreguntasDocumento.h"
#include "reportes/ListadoReport.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Twips turned into pixels at 15 per pixel: 173 for a new payment, where the pending list needs
// room below, and 349 for a saved one, where that list is hidden.
constexpr int kAltoComisionesNuevo = 2595 / 15;
constexpr int kAltoComisionesGuardado = 5235 / 15;

// The text registered under the number wins; the literal in the code is the fallback when that
// text is empty.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QString mascaraMoneda() { return ListadoReport::Ajustes().sDefaultMascaraMoneda; }

QString dinero(const Monto& m) { return FormatoValores::formatear(m, mascaraMoneda()); }

QVariant variante(const std::optional<Monto>& m) { return m ? QVariant::fromValue(*m) : QVariant(); }

// A money or percentage cell: the text the shared cell format gives, and
// the amount it sorts by. The texts of a load are kept by value: a list
// repeats its prices and rates.
void celda(ElementoListaPago* it, int columna, const std::optional<Monto>& valor, bool porcentaje, bool blancoSiCero,
           const frmPagoComisiones::Mascaras& m, Monto& total) {
  // A missing value counts as zero in the total and in the sort key but is shown as a blank. A
  // real zero is blank only when blancoSiCero is set; otherwise it is formatted like other
  // amounts.
  const Monto monto = valor.value_or(Monto());
  total += monto;
  QString texto = QStringLiteral(" ");
  if (valor && !(monto.esCero() && blancoSiCero)) {
    // Percentages and money use separate caches because the same number gives a different text in
    // each. The caches live in the Mascaras of one load, so a text never outlasts the money mask
    // it was made with.
    QHash<qint64, QString>& textos = porcentaje ? m.porcentajes : m.montos;
    const auto hallado = textos.constFind(monto.diezmilesimas());
    if (hallado != textos.constEnd()) {
      texto = *hallado;
    } else {
      // The formatter's other outputs go to throwaway variables, since the value was already added
      // to the total above.
      Monto leido, sinTotal;
      texto = FormatoCeldaMonto::FormatoCampoMonedaTotal(variante(valor), porcentaje, leido, sinTotal, false,
                                                         m.moneda);
      textos.insert(monto.diezmilesimas(), texto);
    }
  }
  it->setText(columna, texto);
  // Sorting goes by this number, not by the text, where 1,000 would come before 200.
  it->EstablecerOrden(columna, monto.diezmilesimas());
  it->AlinearDerecha(columna);
}

// A date sorts by its instant; no date comes first.
qint64 fechaOrden(const QDateTime& f) {
  return f.isValid() ? f.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

QList<int> pixeles(std::initializer_list<double> twips) {
  QList<int> r;
  // The fraction is cut off, not rounded: 1213.8 twips make 80.92 and give 80 pixels.
  for (double t : twips) r << static_cast<int>(t / 15.0);
  return r;
}

qint32 codigoDe(const QTreeWidgetItem* it) {
  // Rows created by this window carry their code directly. For other items the code is read from
  // the key after dropping its first character, so a one-letter prefix followed by 125 gives 125.
  // A null item or an unreadable key gives 0.
  if (const auto* e = dynamic_cast<const ElementoListaPago*>(it)) return e->Codigo();
  return it ? it->data(0, CamposFicha::kRolClave).toString().mid(1).toInt() : 0;
}

}  // namespace

frmPagoComisiones::frmPagoComisiones(std::shared_ptr<OrigenPagosComisiones> origen,
                                     std::shared_ptr<EntornoServicios> entorno, QWidget* parent)
    : FichaRegistro(parent), origen_(std::move(origen)), entorno_(std::move(entorno)) {
  // Both collaborators may be passed as null and are then created here, so the rest of the class
  // can use them without checking.
  if (!origen_) origen_ = std::make_shared<OrigenPagosComisiones>();
  if (!entorno_) entorno_ = std::make_shared<EntornoServiciosQt>(this);
  PedirNumeroEntero = [](const QString& prompt, qint32& numero) {
    return PreguntasDocumento().PedirNumeroEntero(numero, 0, prompt);
  };
  setObjectName(QStringLiteral("frmPagoComisiones"));
  setWindowTitle(cadena(kPermiso, "Pagos de Comisiones"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  DejarRegistro(false);
  // The widgets must exist before the calls below, because TabClick and LimpiarForm use them
  // directly.
  construir();
  const auto seguridad = Servicio<ServiciosSeguridad>();
  // A missing security service counts as no permission. The single answer governs editing, adding
  // and deleting alike.
  const bool permiso = seguridad && seguridad->VerificarPermiso(kPermiso, QString(), QString(), false, false);
  PermisoOK(permiso);
  PermitirEdicion(permiso);
  PermitirAgregar(permiso);
  PermitirEliminar(permiso);
  // The tab bar selected its first tab before its signal was connected, so the visible page has to
  // be set by hand once.
  TabClick(0);
  LimpiarForm();
}

frmPagoComisiones::~frmPagoComisiones() = default;

// ------------------------------------------------------------ construction

QTreeWidget* frmPagoComisiones::crearLista(const char* nombre, bool servicios) {
  auto* l = new QTreeWidget;
  l->setObjectName(QString::fromLatin1(nombre));
  l->setRootIsDecorated(false);
  l->setAllColumnsShowFocus(true);
  // Equal row heights let Qt lay out long lists without measuring the rows one by one.
  l->setUniformRowHeights(true);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  // eventFilter opens the row menus itself when the right button is released, so the widget's own
  // context menu handling is turned off.
  l->setContextMenuPolicy(Qt::NoContextMenu);
  // The header order must match the column constants used in llenarServicio (thirteen columns) and
  // llenarBono (seven), as well as the width lists in construir. A new column has to be added in
  // all of these places.
  if (servicios)
    l->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Servicio"), QStringLiteral("Concepto"),
                        QStringLiteral("Paciente"), QStringLiteral("Rol"), QStringLiteral("#"), QStringLiteral("Cuota"),
                        QStringLiteral("Insumos"), QStringLiteral("Lab"), QStringLiteral("TDC"), QStringLiteral("Base"),
                        QStringLiteral("%"), QStringLiteral("Comisión")});
  else
    l->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Creado"), QStringLiteral("Concepto"),
                        QStringLiteral("Detalles"), QStringLiteral("Monto"), QStringLiteral("Cant"),
                        QStringLiteral("Total")});
  // A click on a header sorts by that column; the marks follow the rows.
  l->header()->setSectionsClickable(true);
  l->header()->setSortIndicatorShown(true);
  // Section -1 means no sorting until the user clicks a header; until then the rows keep the order
  // in which they were loaded.
  l->header()->setSortIndicator(-1, Qt::AscendingOrder);
  // Sorting is triggered by hand because the tree's automatic sorting is not enabled, so filling a
  // list does not sort it. reordenar applies the chosen column again after a load.
  connect(l->header(), &QHeaderView::sortIndicatorChanged, l,
          [l](int columna, Qt::SortOrder orden) {
            if (columna >= 0) l->sortItems(columna, orden);
          });
  // Item views receive their mouse events on the viewport, so the filter goes there and not on the
  // tree itself.
  l->viewport()->installEventFilter(this);
  return l;
}

void frmPagoComisiones::construir() {
  auto* raiz = new QVBoxLayout(this);

  auto* cabecera = new QHBoxLayout;
  auto* lblCodigo = new QLabel(QStringLiteral("Código de Personal:"));
  lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
  cmbCodigo_ = new QComboBox;
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  cmbCodigo_->setFixedWidth(170);
  // cmbCodigo_ must already be assigned when the filters go on, because eventFilter dereferences
  // it at once. Keys are accepted from both the combo and its inner editor, but FocusIn from the
  // combo alone.
  cmbCodigo_->installEventFilter(this);
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->installEventFilter(this);
  lblCodigo->setBuddy(cmbCodigo_);
  txtNombre_ = new QLineEdit;
  txtNombre_->setObjectName(QStringLiteral("txtNombrePersonal"));
  txtNombre_->setReadOnly(true);
  txtNombre_->setFocusPolicy(Qt::NoFocus);
  lblCodigoServicio_ = new QLabel;
  lblCodigoServicio_->setObjectName(QStringLiteral("lblCodigoServicio"));
  lblCodigoServicio_->setMinimumWidth(90);
  lblCodigoServicio_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont negrita = lblCodigoServicio_->font();
  negrita.setBold(true);
  lblCodigoServicio_->setFont(negrita);
  cabecera->addWidget(lblCodigo);
  cabecera->addWidget(cmbCodigo_);
  cabecera->addWidget(txtNombre_, 1);
  cabecera->addStretch();
  cabecera->addWidget(lblCodigoServicio_);
  raiz->addLayout(cabecera);

  lblIntro_ = new QLabel(QString::fromUtf8(
      "Seleccione el personal deseado de la lista y pulse la tecla ENTER para ver las comisiones y bonificaciones "
      "pendientes."));
  lblIntro_->setObjectName(QStringLiteral("lblIntro"));
  lblIntro_->setWordWrap(true);
  lblIntro_->setAlignment(Qt::AlignCenter);
  raiz->addWidget(lblIntro_, 1);

  pbCuerpo_ = new QWidget;
  pbCuerpo_->setObjectName(QStringLiteral("pbCuerpo"));
  auto* cuerpo = new QVBoxLayout(pbCuerpo_);
  cuerpo->setContentsMargins(0, 0, 0, 0);
  tituloListado_ = new QLabel(QStringLiteral("Comisiones y Bonificaciones Pendientes:"));
  tituloListado_->setObjectName(QStringLiteral("tituloListado"));
  tituloListado_->setFont(negrita);
  cuerpo->addWidget(tituloListado_);
  tabComi_ = new QTabBar;
  tabComi_->setObjectName(QStringLiteral("tabComi"));
  tabComi_->addTab(QStringLiteral("Servicios Prestados"));
  tabComi_->addTab(QStringLiteral("Otras Bonificaciones"));
  tabComi_->setFocusPolicy(Qt::NoFocus);
  cuerpo->addWidget(tabComi_);
  connect(tabComi_, &QTabBar::currentChanged, this, [this](int i) { TabClick(i); });

  const auto etiquetaTotal = [](const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  const auto cajaTotal = [](const char* nombre) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
  };
  // The number serves as the suffix of the object name and as the list index given to MarcarTodos.
  // It therefore has to agree with kComisiones for the services tab and kBonificaciones for the
  // bonus tab.
  const auto botonMarca = [this](int i, bool marcar) {
    auto* b = new QPushButton(marcar ? QStringLiteral("Marcar Todo") : QStringLiteral("Desmarcar Todo"));
    b->setObjectName(QStringLiteral("%1%2").arg(marcar ? QStringLiteral("bMarcar") : QStringLiteral("bDesmarcar")).arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i, marcar] { MarcarTodos(i, marcar); });
    return b;
  };

  // Services tab: the generated commissions, then those still pending.
  pbConcepto_[0] = new QWidget;
  pbConcepto_[0]->setObjectName(QStringLiteral("pbConcepto0"));
  auto* servicios = new QVBoxLayout(pbConcepto_[0]);
  servicios->setContentsMargins(0, 0, 0, 0);
  auto* filaComisiones = new QHBoxLayout;
  label1_ = new QLabel;
  label1_->setObjectName(QStringLiteral("Label1"));
  filaComisiones->addWidget(label1_, 1);
  bMarcar_[0] = botonMarca(0, true);
  bDesmarcar_[0] = botonMarca(0, false);
  filaComisiones->addWidget(bMarcar_[0]);
  filaComisiones->addWidget(bDesmarcar_[0]);
  servicios->addLayout(filaComisiones);
  lv_[kComisiones] = crearLista("lvComiPendiente0", true);
  servicios->addWidget(lv_[kComisiones]);
  auto* totalesComision = new QHBoxLayout;
  totalesComision->addStretch();
  auto* label6 = etiquetaTotal("Total Servicios Prestados:");
  label6->setObjectName(QStringLiteral("Label6"));
  totalesComision->addWidget(label6);
  lblTotalServicio_[0] = cajaTotal("lblTotalServicio0");
  totalesComision->addWidget(lblTotalServicio_[0]);
  auto* label3 = etiquetaTotal("Total Comisión Servicios Prestados:");
  label3->setObjectName(QStringLiteral("Label3"));
  totalesComision->addWidget(label3);
  lblTotal_[0] = cajaTotal("lblTotal0");
  totalesComision->addWidget(lblTotal_[0]);
  servicios->addLayout(totalesComision);

  label5_ = new QLabel;
  label5_->setObjectName(QStringLiteral("Label5"));
  servicios->addWidget(label5_);
  lv_[kPendientes] = crearLista("lvComiPendienteFaltante", true);
  servicios->addWidget(lv_[kPendientes], 1);
  auto* filaPendientes = new QWidget;
  auto* totalesPendientes = new QHBoxLayout(filaPendientes);
  totalesPendientes->setContentsMargins(0, 0, 0, 0);
  totalesPendientes->addStretch();
  auto* label7 = etiquetaTotal("Total Servicios Pendientes:");
  label7->setObjectName(QStringLiteral("Label7"));
  totalesPendientes->addWidget(label7);
  lblTotalServicio_[1] = cajaTotal("lblTotalServicio1");
  totalesPendientes->addWidget(lblTotalServicio_[1]);
  auto* label8 = etiquetaTotal("Comisiones Estimadas Pendientes:");
  label8->setObjectName(QStringLiteral("Label8"));
  totalesPendientes->addWidget(label8);
  lblTotal_[2] = cajaTotal("lblTotal2");
  totalesPendientes->addWidget(lblTotal_[2]);
  servicios->addWidget(filaPendientes);
  // Takes the pending list's room while a saved payment hides it.
  relleno_ = new QWidget;
  relleno_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  servicios->addWidget(relleno_, 1);
  // Agregar(bool) shows and hides these three together and gives relleno_ the opposite state. The
  // totals row is wrapped in a widget of its own because a bare layout cannot be hidden.
  pendientes_ = {label5_, lv_[kPendientes], filaPendientes};
  cuerpo->addWidget(pbConcepto_[0], 1);

  // Bonuses tab.
  pbConcepto_[1] = new QWidget;
  pbConcepto_[1]->setObjectName(QStringLiteral("pbConcepto1"));
  auto* bonos = new QVBoxLayout(pbConcepto_[1]);
  bonos->setContentsMargins(0, 0, 0, 0);
  auto* filaBonos = new QHBoxLayout;
  bAgregarBono_ = new QPushButton(QString::fromUtf8("Agregar Bonificación"));
  bAgregarBono_->setObjectName(QStringLiteral("bAgregarModificacion"));
  bQuitarBono_ = new QPushButton(QString::fromUtf8("Quitar Bonificación"));
  bQuitarBono_->setObjectName(QStringLiteral("bQuitarBonificacion"));
  bConfigurarBono_ = new QPushButton(QString::fromUtf8("Configurar Bonificación"));
  bConfigurarBono_->setObjectName(QStringLiteral("bConfigurarBonificacion"));
  for (QPushButton* b : {bAgregarBono_, bQuitarBono_, bConfigurarBono_}) {
    b->setAutoDefault(false);
    filaBonos->addWidget(b);
  }
  filaBonos->addStretch();
  bMarcar_[1] = botonMarca(1, true);
  bDesmarcar_[1] = botonMarca(1, false);
  filaBonos->addWidget(bMarcar_[1]);
  filaBonos->addWidget(bDesmarcar_[1]);
  bonos->addLayout(filaBonos);
  lv_[kBonificaciones] = crearLista("lvComiPendiente1", false);
  bonos->addWidget(lv_[kBonificaciones], 1);
  auto* totalesBonos = new QHBoxLayout;
  totalesBonos->addStretch();
  totalesBonos->addWidget(etiquetaTotal("Total Renglones Bonificaciones Realizadas:"));
  lblTotal_[1] = cajaTotal("lblTotal1");
  totalesBonos->addWidget(lblTotal_[1]);
  bonos->addLayout(totalesBonos);
  cuerpo->addWidget(pbConcepto_[1], 1);
  connect(bAgregarBono_, &QPushButton::clicked, this, [this] { AgregarBonificacion(); });
  connect(bQuitarBono_, &QPushButton::clicked, this, [this] { QuitarBonificacion(); });
  connect(bConfigurarBono_, &QPushButton::clicked, this, [this] {
    PeticionFicha p;
    p.numero = kFichaTiposBonificacion;
    p.padre = this;
    Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  });

  auto* filaTotal = new QHBoxLayout;
  filaTotal->addStretch();
  auto* lblTotalAPagar = new QLabel(QStringLiteral("Total Monto Seleccionado:"));
  lblTotalAPagar->setFont(negrita);
  filaTotal->addWidget(lblTotalAPagar);
  txtTotal_ = new QLineEdit;
  txtTotal_->setObjectName(QStringLiteral("txtTotalAPagar"));
  txtTotal_->setReadOnly(true);
  txtTotal_->setFocusPolicy(Qt::NoFocus);
  txtTotal_->setAlignment(Qt::AlignRight);
  txtTotal_->setFont(negrita);
  txtTotal_->setMaximumWidth(160);
  filaTotal->addWidget(txtTotal_);
  cuerpo->addLayout(filaTotal);
  raiz->addWidget(pbCuerpo_, 1);

  auto* botones = new QHBoxLayout;
  const auto boton = [&](const char* texto, const char* nombre) {
    auto* b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    botones->addWidget(b);
    return b;
  };
  bValidar_ = boton("&Validar Nuevo Pago", "bValidar");
  bRecalcular_ = boton("&Recalcular Comisiones", "bRecalcular");
  bEmitirRecibo_ = boton("&Emitir Recibo", "bEmitirRecibo");
  bInsumos_ = boton("Ver insumos pendientes", "bVerInsumosPendientes");
  botones->addStretch();
  bRevisar_ = boton("&Revisar", "Revisar");
  bBuscarServicio_ = boton("&Buscar Servicio Pagado", "bBuscarServicio");
  bCerrar_ = boton("&Cerrar", "bCerrar");
  raiz->addLayout(botones);
  connect(bValidar_, &QPushButton::clicked, this, [this] { bValidar_Click(); });
  connect(bRecalcular_, &QPushButton::clicked, this, [this] { bRecalcular_Click(); });
  connect(bEmitirRecibo_, &QPushButton::clicked, this, [this] { bEmitirRecibo_Click(); });
  connect(bRevisar_, &QPushButton::clicked, this, [this] { BuscarPago(false); });
  connect(bBuscarServicio_, &QPushButton::clicked, this, [this] { BuscarPago(true); });
  connect(bCerrar_, &QPushButton::clicked, this, [this] { bCerrar_Click(true); });
  connect(bInsumos_, &QPushButton::clicked, this, [this] { frmPagoInsumosServicios::MostrarPagoInsumos(this); });

  for (int i : {kComisiones, kPendientes, kBonificaciones}) {
    // itemChanged reports changes in the text of a cell as well as in its check box. Column 0
    // holds the boxes, so other columns are dropped here, and RegistrarMarca sorts out the rest.
    connect(lv_[i], &QTreeWidget::itemChanged, this, [this, i](QTreeWidgetItem* it, int columna) {
      if (columna == 0) RegistrarMarca(i, it);
    });
  }
  connect(lv_[kComisiones], &QTreeWidget::itemDoubleClicked, this, [this] { AbrirServicioRenglon(kComisiones); });
  connect(lv_[kPendientes], &QTreeWidget::itemDoubleClicked, this, [this] { AbrirServicioRenglon(kPendientes); });
  construirMenus();

  auto* memoria = MemoriaVentana::Instalar(this);
  // One width per column, thirteen in all, shared by both service lists. The figures are twips, so
  // the column of 390.05 becomes 26 pixels wide.
  const QList<int> anchosServicio = pixeles({1213.8, 929.2, 1500.1, 1560.19, 1440, 390.05, 1005.16, 915.02, 899.72,
                                             750.05, 1213.8, 585.07, 1035.21});
  memoria->RecordarLista(lv_[kComisiones], anchosServicio);
  memoria->RecordarLista(lv_[kPendientes], anchosServicio);
  memoria->RecordarLista(lv_[kBonificaciones], pixeles({929.2, 1514.27, 3373.23, 4305.26, 1065.26, 794.27, 1365.16}));
  resize(1080, 660);
}

void frmPagoComisiones::construirMenus() {
  mnuCambiarServidor0_ = new QMenu(this);
  mnuCambiarServidor0_->setObjectName(QStringLiteral("mnuCambiarServidor0"));
  QAction* c0 = mnuCambiarServidor0_->addAction(QStringLiteral("Asignar a otro servidor"));
  c0->setObjectName(QStringLiteral("mnuCambiarServidor0C"));
  connect(c0, &QAction::triggered, this, [this] { CambiarServidor(kComisiones); });

  mnuCambiarServidor1_ = new QMenu(this);
  mnuCambiarServidor1_->setObjectName(QStringLiteral("mnuCambiarServidor1"));
  QAction* c1 = mnuCambiarServidor1_->addAction(QStringLiteral("Asignar a otro servidor"));
  c1->setObjectName(QStringLiteral("mnuCambiarServidor1C"));
  connect(c1, &QAction::triggered, this, [this] { CambiarServidor(kPendientes); });
  mnuCambiarServidor1_->addSeparator();
  for (int i = 0; i < 2; ++i) {
    mnuMarcarPendientes_[i] =
        mnuCambiarServidor1_->addAction(i == 0 ? QStringLiteral("Marcar todo") : QStringLiteral("Desmarcar todo"));
    mnuMarcarPendientes_[i]->setObjectName(QStringLiteral("mnuCambiarServidor1MD%1").arg(i));
    connect(mnuMarcarPendientes_[i], &QAction::triggered, this, [this, i] {
      // Goes straight to MarcarLista because MarcarTodos refuses the pending list. That list has
      // no mark buttons of its own, so this menu is where its rows are ticked in bulk.
      MarcarLista(kPendientes, i == 0);
      CalcularTotalSeleccionado();
    });
  }
}

void frmPagoComisiones::TabClick(int tab) {
  for (int i = 0; i < 2; ++i) pbConcepto_[i]->setVisible(i == tab);
}

// ------------------------------------------------------------ record card

bool frmPagoComisiones::LlenarCodigo() {
  QStringList codigos;
  // The codes are read before the combo is cleared, so a failed read leaves the present entries in
  // place.
  if (!origen_->CodigosPersonal(codigos)) return false;
  cmbCodigo_->clear();
  cmbCodigo_->addItems(codigos);
  // Takes the first code, or no selection when there are no codes.
  cmbCodigo_->setCurrentIndex(codigos.isEmpty() ? -1 : 0);
  return true;
}

QString frmPagoComisiones::CodigoPersonal() const { return CamposFormulario::textoDe(cmbCodigo_).trimmed(); }

bool frmPagoComisiones::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  const QString clave = a.id;
  bool numerico = false;
  // A leading space marks the key as a payment number. The key " 125" opens payment 125, while
  // "125" without the space counts as a staff code and prepares a new payment, as does a key that
  // starts with a space but is not a number.
  const qint32 numero = clave.trimmed().toInt(&numerico);
  if (clave.startsWith(QLatin1Char(' ')) && numerico) {
    if (!AbrirPago(numero)) return false;
    // The window now belongs to this one payment: bCerrar_Click hides it instead of going back to
    // the choice of a code, and the button for looking up another payment goes away.
    RegistroUnico(true);
    bRevisar_->setVisible(false);
  } else {
    prepararNuevoPago();
  }
  // Shown last, so the body appears with its lists already filled. A payment that cannot be opened
  // returns earlier and leaves the display as it was.
  local_MostrarCampos(true);
  return true;
}

void frmPagoComisiones::prepararNuevoPago() {
  numeroCC_ = 0;
  // showEvent restores the staff member of a saved payment from this field, so it must be empty
  // for a new one.
  personalPago_.clear();
  // The base flag has to be set before loading, because casilla() asks Agregar() whether a new row
  // gets a check box. This class's own Agregar(true) follows once the rows exist; it adjusts the
  // widgets and finds the boxes already there.
  FichaRegistro::Agregar(true);
  CargarListas(0);
  Agregar(true);
  CalcularTotalSeleccionado();
}

void frmPagoComisiones::local_MostrarCampos(bool mostrar) {
  AplicarCampoMostrar(mostrar);
  // The code box is locked while the lists are visible, so the code on display cannot drift away
  // from the rows loaded for it.
  cmbCodigo_->setEnabled(!mostrar);
  cmbCodigo_->setFocusPolicy(mostrar ? Qt::NoFocus : Qt::StrongFocus);
}

void frmPagoComisiones::AplicarCampoMostrar(bool valor) {
  FichaRegistro::CampoMostrar(valor);
  pbCuerpo_->setVisible(valor);
  txtNombre_->setVisible(valor);
  lblCodigoServicio_->setVisible(valor);
  lblIntro_->setVisible(!valor);
  // These buttons depend on two flags, shown and adding. Agregar(bool) works them out in the same
  // way, so the result is right whichever flag changes last.
  bValidar_->setVisible(valor && Agregar());
  bRecalcular_->setVisible(valor && Agregar());
  bEmitirRecibo_->setVisible(valor && !Agregar());
}

void frmPagoComisiones::Agregar(bool valor) {
  FichaRegistro::Agregar(valor);
  // Lines loaded in this mode already have their check boxes, or none.
  const bool conCasillas = [this] {
    // The first row of the first list that has rows stands for the rest, because rows get or lose
    // their boxes together. When the lists are empty the base flag just set is returned, and there
    // is nothing to convert.
    for (QTreeWidget* lv : lv_)
      if (lv->topLevelItemCount() > 0) return lv->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid();
    return FichaRegistro::Agregar();
  }();
  if (conCasillas != valor) mostrarCasillas(valor);
  for (int i = 0; i < 2; ++i) {
    bMarcar_[i]->setVisible(valor);
    bDesmarcar_[i]->setVisible(valor);
  }
  for (QWidget* w : pendientes_) w->setVisible(valor);
  relleno_->setVisible(!valor);
  lv_[kComisiones]->setFixedHeight(valor ? kAltoComisionesNuevo : kAltoComisionesGuardado);
  for (QAction* a : mnuMarcarPendientes_) a->setEnabled(valor);
  bAgregarBono_->setVisible(valor);
  bQuitarBono_->setVisible(valor);
  // numeroCC_ must be set before switching to a saved payment, since the label takes its number at
  // this moment and is not refreshed later by AplicarCampoMostrar.
  lblCodigoServicio_->setText(valor ? QStringLiteral("(Nuevo)") : QString::number(numeroCC_));
  const bool mostradas = CampoMostrar();
  bValidar_->setVisible(valor && mostradas);
  bRecalcular_->setVisible(valor && mostradas);
  bEmitirRecibo_->setVisible(!valor && mostradas);
}

void frmPagoComisiones::cmbCodigo_Validate(bool& Cancel) {
  // A disabled box means the lists are on display and the code was settled earlier, so there is
  // nothing to check.
  if (!cmbCodigo_->isEnabled()) return;
  CajaCodigo::CampoCodigoValidate(*this, Cancel, 12, false);
  // An accepted code is read again from the box, because the validation works on the form and may
  // have changed the text.
  if (!Cancel) MostrarPersonal(CodigoPersonal());
}

void frmPagoComisiones::MostrarPersonal(const QString& codigo) {
  // MatchFixedString compares the whole text without regard to case, so ab1 finds the entry AB1. A
  // code that is not in the list is appended, which lets the combo show staff members that
  // CodigosPersonal did not return.
  const int i = cmbCodigo_->findText(codigo, Qt::MatchFixedString);
  if (i >= 0) {
    cmbCodigo_->setCurrentIndex(i);
  } else {
    cmbCodigo_->addItem(codigo);
    cmbCodigo_->setCurrentIndex(cmbCodigo_->count() - 1);
  }
  // Cleared before the lookup so that a failed one does not leave the previous person's name
  // beside the new code.
  txtNombre_->clear();
  QString nombre;
  if (origen_->NombrePersonal(codigo, nombre)) txtNombre_->setText(nombre);
}

// ------------------------------------------------------------ lists

bool frmPagoComisiones::CargarListas(qint32 idPago) {
  // The load functions below just append to listas_, so old amounts and ticks must go first or
  // they would count in the new totals.
  for (ListaPagoComision& l : listas_) l.Limpiar();
  // The results are kept apart instead of joined in one expression, so the bonuses are loaded even
  // when the services fail.
  const bool servicios = CargarComisionesServicios(idPago);
  const bool bonos = CargarBonificaciones(idPago);
  return servicios && bonos;
}

QTreeWidgetItem* frmPagoComisiones::llenarServicio(ListaPagoComision& l, const LineaPagoComision& r, bool estimado,
                                                  const Mascaras& m, Monto& totalComision, Monto& totalPrecio) {
  // Builds one row and registers the same code in the list's data, which is how a later tick on
  // the row finds its amount. With estimado set, the base, the percentage and the commission come
  // from the _Est fields; the other columns are the same in both lists.
  auto* it = new ElementoListaPago;
  casilla(it);
  it->EstablecerCodigo(r.idOrdenServicioDetallePersonal);
  it->setText(sFecha, m.Fecha(r.Fecha));
  it->EstablecerOrden(sFecha, fechaOrden(r.Fecha));
  it->setText(sServicio, QString::number(r.idOrden));
  it->EstablecerOrden(sServicio, r.idOrden);
  it->setText(sConcepto, r.DescripcionItem);
  it->setText(sPaciente, r.Paciente);
  it->setText(sRol, r.idRol);
  it->setText(sCuota, QString::number(r.idCuota));
  it->EstablecerOrden(sCuota, r.idCuota);
  // Collects the sums of columns that have no total on screen; its value is dropped.
  Monto sinTotal;
  celda(it, sMontoCuota, r.Precio, false, false, m, totalPrecio);
  // A zero cost is left blank, while a zero price, base, percentage or commission is written out.
  celda(it, sInsumos, r.CostoBaseInsumos, false, true, m, sinTotal);
  celda(it, sLab, r.CostoLab, false, true, m, sinTotal);
  celda(it, sTDC, r.CostoTDC, false, true, m, sinTotal);
  celda(it, sBase, estimado ? r.MontoParticipacion_Est : r.MontoParticipacion, false, false, m, sinTotal);
  celda(it, sPorcentaje, estimado ? r.PorcentajeCalculado_Est : r.PorcentajeCalculado, true, false, m,
        sinTotal);
  const std::optional<Monto>& calculado = estimado ? r.Calculado_Est : r.Calculado;
  celda(it, sComision, calculado, false, false, m, totalComision);
  // Estimates are only shown: they never enter a payment.
  l.Agregar(r.idOrdenServicioDetallePersonal, estimado ? Monto() : calculado.value_or(Monto()));
  return it;
}

frmPagoComisiones::Mascaras frmPagoComisiones::mascaras() {
  // The masks are read once per load and the caches start empty, so a changed setting takes effect
  // with the next load.
  Mascaras m;
  m.moneda = mascaraMoneda();
  m.fecha = AplicacionActual::mascaraFechaCorta();
  return m;
}

QString frmPagoComisiones::Mascaras::Fecha(const QDateTime& f) const {
  // Invalid dates share the lowest possible key, the same value fechaOrden gives them. Rows with
  // the same instant reuse one formatted text.
  const qint64 clave = f.isValid() ? f.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
  const auto hallada = fechas.constFind(clave);
  if (hallada != fechas.constEnd()) return *hallada;
  return *fechas.insert(clave, FormatoValores::formatear(f, fecha));
}

void frmPagoComisiones::casilla(QTreeWidgetItem* it) const {
  // A saved payment shows its lines without check boxes.
  if (Agregar()) {
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    // A tree item shows a box once it has a check state; the flag alone merely allows ticking. The
    // row is not in a tree yet, so this emits no itemChanged.
    it->setCheckState(0, Qt::Unchecked);
  } else {
    it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
  }
}

void frmPagoComisiones::reordenar(QTreeWidget* l) {
  const int columna = l->header()->sortIndicatorSection();
  // Does nothing while no header has been clicked, as the indicator is then at -1.
  if (columna >= 0 && columna < l->columnCount()) l->sortItems(columna, l->header()->sortIndicatorOrder());
}

bool frmPagoComisiones::CargarComisionesServicios(qint32 idPago) {
  const QString codigo = CodigoPersonal();
  QList<LineaPagoComision> comisiones, pendientes;
  // Both reads finish before a widget is touched. A failed read does not stop the fill: the lists
  // show whatever rows arrived, and the failure is reported through the return value.
  const bool okComisiones = origen_->LineasComision(codigo, idPago, comisiones);
  // A saved payment has no pending services, so a nonzero idPago skips the read, leaves the list
  // empty and counts as success.
  const bool okPendientes = idPago != 0 || origen_->LineasPendientes(codigo, pendientes);
  const Mascaras m = mascaras();

  // Keeps RegistrarMarca from treating the changes made while loading as ticks by the user.
  cargando_ = true;
  QTreeWidget* lv = lv_[kComisiones];
  // Hidden while it is filled, to avoid repainting for intermediate states.
  lv->setVisible(false);
  lv->clear();
  Monto totalComision, totalPrecio;
  QList<QTreeWidgetItem*> items;
  items.reserve(comisiones.size());
  for (const LineaPagoComision& r : comisiones)
    items << llenarServicio(listas_[kComisiones], r, false, m, totalComision, totalPrecio);
  lv->addTopLevelItems(items);
  label1_->setText(QStringLiteral("Comisiones por servicios registrados en la ficha servicios (%1):")
                       .arg(lv->topLevelItemCount()));
  lblTotal_[0]->setText(FormatoValores::formatear(totalComision, m.moneda));
  lblTotalServicio_[0]->setText(FormatoValores::formatear(totalPrecio, m.moneda));

  QTreeWidget* lp = lv_[kPendientes];
  // The visibility of this list belongs to Agregar(bool). Hiding and showing it here, as is done
  // with the commissions, would bring it back on a saved payment.
  lp->clear();
  Monto totalEstimado, totalPendiente;
  // The tree took ownership of the earlier items; this empties the list of pointers and deletes no
  // row.
  items.clear();
  for (const LineaPagoComision& r : pendientes)
    items << llenarServicio(listas_[kPendientes], r, true, m, totalEstimado, totalPendiente);
  lp->addTopLevelItems(items);
  label5_->setText(QString::fromUtf8("Servicios pendientes por cálculo de Comisiones (%1):")
                       .arg(lp->topLevelItemCount()));
  lblTotal_[2]->setText(FormatoValores::formatear(totalEstimado, m.moneda));
  lblTotalServicio_[1]->setText(FormatoValores::formatear(totalPendiente, m.moneda));

  // New rows arrive in the order of the source, so the column the user had chosen is applied
  // again.
  reordenar(lv);
  reordenar(lp);
  lv->setVisible(true);
  cargando_ = false;
  return okComisiones && okPendientes;
}

QTreeWidgetItem* frmPagoComisiones::llenarBono(const BonificacionPagoComision& b, const Mascaras& m, Monto& total) {
  auto* it = new ElementoListaPago;
  casilla(it);
  it->EstablecerCodigo(b.id);
  it->setText(bCodigo, QString::number(b.id));
  it->EstablecerOrden(bCodigo, b.id);
  it->setText(bCreado, m.Fecha(b.Fecha));
  it->EstablecerOrden(bCreado, fechaOrden(b.Fecha));
  it->setText(bConcepto, b.Descripcion);
  it->setText(bDetalles, b.Detalles);
  Monto sinTotal;
  celda(it, bMonto, b.MontoUnitario, false, false, m, sinTotal);
  it->setText(bCant, QString::number(b.Cant));
  it->EstablecerOrden(bCant, b.Cant);
  it->AlinearDerecha(bCant);
  celda(it, bTotal, b.Total, false, false, m, total);
  // Total is taken as stored, not recomputed from the unit amount and the quantity, so the cell,
  // the sum and the amount to pay come from the same value.
  listas_[kBonificaciones].Agregar(b.id, b.Total);
  return it;
}

bool frmPagoComisiones::CargarBonificaciones(qint32 idPago) {
  QList<BonificacionPagoComision> bonos;
  const bool ok = origen_->Bonificaciones(CodigoPersonal(), idPago, bonos);
  const Mascaras m = mascaras();
  // Same sequence as for the services: silence the tick handling, hide, fill, sort again and show.
  cargando_ = true;
  QTreeWidget* lv = lv_[kBonificaciones];
  lv->setVisible(false);
  lv->clear();
  Monto total;
  QList<QTreeWidgetItem*> items;
  for (const BonificacionPagoComision& b : bonos) items << llenarBono(b, m, total);
  lv->addTopLevelItems(items);
  lblTotal_[1]->setText(FormatoValores::formatear(total, m.moneda));
  reordenar(lv);
  lv->setVisible(true);
  cargando_ = false;
  return ok;
}

void frmPagoComisiones::mostrarCasillas(bool mostrar) {
  // The former value is put back at the end, so a call made in the middle of a load does not end
  // the silence too early.
  const bool antes = cargando_;
  cargando_ = true;
  for (int i = 0; i < 3; ++i) {
    QTreeWidget* lv = lv_[i];
    for (int f = 0; f < lv->topLevelItemCount(); ++f) {
      QTreeWidgetItem* it = lv->topLevelItem(f);
      if (mostrar) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The tick is restored from listas_, which keeps it while the boxes are hidden; the widget
        // is a view of that data.
        it->setCheckState(0, listas_[i].Marcado(codigoDe(it)) ? Qt::Checked : Qt::Unchecked);
      } else {
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        // An invalid value removes the box itself. Clearing the flag alone would leave it drawn
        // but not clickable, and Agregar(bool) looks at this same value to tell whether rows have
        // boxes.
        it->setData(0, Qt::CheckStateRole, QVariant());
      }
    }
  }
  cargando_ = antes;
}

void frmPagoComisiones::RegistrarMarca(int lista, QTreeWidgetItem* item) {
  // Accepts a change just when a user can have made it: no load or bulk change is running and the
  // window is preparing a new payment.
  if (cargando_ || !item || !Agregar()) return;
  const QVariant estado = item->data(0, Qt::CheckStateRole);
  // A row without a check state has no box, so its change was not a tick.
  if (!estado.isValid()) return;
  listas_[lista].Marcar(codigoDe(item), item->checkState(0) == Qt::Checked);
  CalcularTotalSeleccionado();
}

void frmPagoComisiones::MarcarLista(int lista, bool marcado) {
  QTreeWidget* lv = lv_[lista];
  lv->setUpdatesEnabled(false);
  // The data is marked in one go and the boxes follow with cargando_ set. Otherwise each row would
  // pass through RegistrarMarca and recompute the total. Callers refresh the total once
  // afterwards.
  listas_[lista].MarcarTodo(marcado);
  const bool antes = cargando_;
  cargando_ = true;
  for (int f = 0; f < lv->topLevelItemCount(); ++f)
    lv->topLevelItem(f)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
  cargando_ = antes;
  lv->setUpdatesEnabled(true);
}

void frmPagoComisiones::MarcarTodos(int lista, bool marcado) {
  // The pending list is turned away here; its bulk marking goes through the menu.
  if (!Agregar() || (lista != kComisiones && lista != kBonificaciones)) return;
  MarcarLista(lista, marcado);
  CalcularTotalSeleccionado();
}

// With commissions of 500 and 300, the first one ticked, and a ticked bonus of 200, the result is
// 700.
Monto frmPagoComisiones::TotalSeleccionado() const {
  // Ticked pending lines never count: they are there to be recalculated.
  return listas_[kComisiones].TotalMarcado() + listas_[kBonificaciones].TotalMarcado();
}

void frmPagoComisiones::CalcularTotalSeleccionado() { txtTotal_->setText(dinero(TotalSeleccionado())); }

// Sums the two lists through Total() and not TotalMarcado(), so it does not depend on ticks, which
// the rows of a saved payment do not have. Pending services are left out here as well.
Monto frmPagoComisiones::TotalPago() const {
  return listas_[kComisiones].Total() + listas_[kBonificaciones].Total();
}

// Ticked commissions count in every case; the two parameters widen the question to pending
// services and bonuses. A saved payment has nothing to tick and gives false. The user is told
// before false is returned, so a caller needs no message of its own.
bool frmPagoComisiones::HayRenglonesMarcados(bool incluirPendientes, bool incluirBonificaciones) {
  if (Agregar() && (listas_[kComisiones].HayMarcados() ||
                    (incluirPendientes && listas_[kPendientes].HayMarcados()) ||
                    (incluirBonificaciones && listas_[kBonificaciones].HayMarcados())))
    return true;
  avisar(QStringLiteral("Favor marque primero el o los renglones que necesita incluir en el pago haciendo click en "
                        "la casilla correspondiente"),
         vb::Exclamation);
  return false;
}

QList<qint32> frmPagoComisiones::marcadosEnPantalla(int lista) const {
  QList<qint32> codigos;
  const QTreeWidget* lv = lv_[lista];
  // Walks the rows instead of listas_, so the codes come out in the order on screen, including the
  // sorting the user chose.
  for (int f = 0; f < lv->topLevelItemCount(); ++f) {
    const qint32 c = codigoDe(lv->topLevelItem(f));
    if (listas_[lista].Marcado(c)) codigos << c;
  }
  return codigos;
}

void frmPagoComisiones::LimpiarForm() {
  cargando_ = true;
  lv_[kComisiones]->clear();
  cargando_ = false;
  txtNombre_->clear();
  txtTotal_->clear();
  // Hides the body and unlocks the code box. The other two lists and listas_ keep their contents
  // out of sight until the next CargarListas replaces them.
  local_MostrarCampos(false);
  numeroCC_ = 0;
}

void frmPagoComisiones::ReiniciarConsulta() {
  LimpiarForm();
  // Focus is requested after LimpiarForm because a disabled box cannot take it, and it was
  // disabled while the lists were shown. A hidden window asks for none.
  if (isVisible()) cmbCodigo_->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------ keys and closing

void frmPagoComisiones::bCerrar_Click(bool porBoton) {
  // Escape works in two steps: with the lists open it returns to the choice of a code, and pressed
  // again it hides the window. The Cerrar button, a window tied to one payment and a window
  // without lists open hide at once.
  if (porBoton || RegistroUnico() || !CampoMostrar()) {
    hide();
    return;
  }
  ReiniciarConsulta();
}

void frmPagoComisiones::reject() { bCerrar_Click(false); }

void frmPagoComisiones::closeEvent(QCloseEvent* e) {
  // The close is refused and the window hidden instead, so the object and its state survive for a
  // later showing even if it is set to be deleted on close.
  e->ignore();
  hide();
}

void frmPagoComisiones::showEvent(QShowEvent* e) {
  // The opener writes the key it opened with into the code box; a payment
  // shown alone keeps its own staff member there.
  if (!personalPago_.isEmpty() && numeroCC_ > 0) {
    // A key that was added as an entry of the combo is removed, so it cannot be picked later as if
    // it were a staff code. An index of -1 means it was merely typed in and there is nothing to
    // remove.
    const int extra = cmbCodigo_->findText(cmbCodigo_->currentText());
    if (cmbCodigo_->currentText() != personalPago_ && extra >= 0) cmbCodigo_->removeItem(extra);
    MostrarPersonal(personalPago_);
  }
  // The base class runs last and so finds the right code in the box.
  FichaRegistro::showEvent(e);
}

bool frmPagoComisiones::eventFilter(QObject* objeto, QEvent* evento) {
  const bool enCodigo = objeto == cmbCodigo_ || (cmbCodigo_->lineEdit() && objeto == cmbCodigo_->lineEdit());
  if (enCodigo) {
    if (evento->type() == QEvent::FocusIn && objeto == cmbCodigo_) {
      CajaCodigo::CampoCodigoGotFocus(*this);
    } else if (evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      // Enter counts with or without modifiers, Space only on its own. Both are consumed, so they
      // never reach the combo and a plain space does not end up in the code.
      if (enter || (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier)) {
        int tecla = enter ? CajaCodigo::kEnter : CajaCodigo::kEspacio;
        CajaCodigo::CampoCodigoKeyPress(*this, cmbCodigo_, 36, tecla);
        return true;
      }
      // Tab checks the code while one is still being chosen. A rejected code swallows the key and
      // the focus stays in the box; otherwise Tab moves on as usual.
      if (k->key() == Qt::Key_Tab && !CampoMostrar()) {
        bool cancelar = false;
        cmbCodigo_Validate(cancelar);
        if (cancelar) return true;
      }
    }
    return FichaRegistro::eventFilter(objeto, evento);
  }
  // A right button released over an item of a service list opens its menu.
  for (int i : {kComisiones, kPendientes}) {
    if (objeto != lv_[i]->viewport() || evento->type() != QEvent::MouseButtonRelease) continue;
    auto* m = static_cast<QMouseEvent*>(evento);
    if (m->button() != Qt::RightButton) break;
    // The event comes from the viewport, whose coordinates itemAt expects, so the position needs
    // no conversion. Empty space below the rows gives a null item, for which MenuRenglon returns
    // no menu.
    QTreeWidgetItem* it = lv_[i]->itemAt(m->position().toPoint());
    if (QMenu* menu = MenuRenglon(i, it)) {
      // The menu actions pass on the list but not the row, so the clicked row is made current
      // before the menu opens.
      lv_[i]->setCurrentItem(it);
      // popup returns at once, unlike exec, so the filter is not held up while the menu is open.
      menu->popup(m->globalPosition().toPoint());
      return true;
    }
    break;
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

QMenu* frmPagoComisiones::MenuRenglon(int lista, QTreeWidgetItem* item) {
  // Reassigning a service belongs to preparing a payment, so the rows of a saved one have no menu.
  // The menus are children of the window and the caller must not delete them.
  if (!item || !Agregar()) return nullptr;
  if (lista == kComisiones) return mnuCambiarServidor0_;
  if (lista == kPendientes) return mnuCambiarServidor1_;
  return nullptr;
}

QString frmPagoComisiones::Dinero(const Monto& m) { return dinero(m); }

void frmPagoComisiones::avisar(const QString& texto, int icono) const {
  ServicioMensajes::MsgBox(texto, icono, TextosFichas::producto());
}
