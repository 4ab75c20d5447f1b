/*
 * Lets the user find a report by category or by search text, narrow it to a company and branch,
 * and run it. Abrir drives the order: PrepararForm fills the catalogue and the lists of categories
 * and titles, LlenarForm stores the rights and loads companies and branches, and then the dialog
 * runs modally. The chosen title decides which filters are enabled, through MostrarExplicacion.
 * Running a report and opening the configuration both go through comandos_, while listas_ holds
 * the company and branch choice that the two lower lists display.
 */
#include "frmLanzadorReporte.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "IAplicacion.h"
#include "clsZelVuzazir.h"
#include "engine/AlcanceCompania.h"
#include "engine/EstadoReportes.h"
#include "engine/ListasCompaniaLanzador.h"
#include "engine/PermisosCompania.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kCaption = QStringLiteral("Reportes de Velmora");
constexpr qint32 kConfigurarReportes = 20055;
constexpr qint32 kConfigurarEtiquetas = 25025;

QFont Fuente() {
  QFont f(QStringLiteral("Carlito"));
  f.setFamilies({QStringLiteral("Carlito"), QStringLiteral("Calibri")});
  f.setPointSize(10);
  return f;
}

// Null when the service has no application; LlenarForm turns that into a refusal to open.
clsDB* BaseDe(clsZelReportes& r) { return r.Aplicacion() ? r.Aplicacion()->clsDB() : nullptr; }

// Refills a list without its selection signals firing on the way.
void Poner(QListWidget* lista, const QStringList& lineas, int fila) {
  // Without the blocker, setCurrentRow would reach ClickCompania or ClickSede, which write the
  // selection back into listas_ while it is being displayed.
  const QSignalBlocker bloqueo(lista);
  lista->clear();
  lista->addItems(lineas);
  lista->setCurrentRow(fila);
  if (fila < 0) lista->clearSelection();
}

}  // namespace

frmLanzadorReporte::frmLanzadorReporte(QWidget* padre) : QDialog(padre) {
  // Kept in a member, so the question Configurar asks can be replaced without touching that
  // method.
  PedirOpcion = [](const QString& titulo, const QString& uno, const QString& dos) {
    return clsZelVuzazir().PromptOpciones(2, 1, titulo, uno, dos);
  };
  Construir();
}

frmLanzadorReporte::~frmLanzadorReporte() = default;

void frmLanzadorReporte::Construir() {
  setObjectName(QStringLiteral("frmLanzadorReporte"));
  setWindowTitle(kCaption);
  setFont(Fuente());
  resize(900, 640);

  // The search label passes pBusqueda_ as its parent, so it is hidden and shown with that panel;
  // the others belong to the dialog.
  auto nuevaEtiqueta = [this](const char* nombre, const QString& texto, QWidget* dentro = nullptr) {
    auto* l = new QLabel(texto, dentro ? dentro : this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  auto nuevaLista = [this](const char* nombre) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
  };

  liCategoria_ = nuevaLista("liCategoria");
  liTitulo_ = nuevaLista("liTitulo");
  liCompania_ = nuevaLista("liCompania");
  liSede_ = nuevaLista("liSede");
  pBusqueda_ = new QWidget(this);
  pBusqueda_->setObjectName(QStringLiteral("pBusqueda"));
  B_ = new QLineEdit(pBusqueda_);
  B_->setObjectName(QStringLiteral("B"));
  lbExplicacion_ = nuevaEtiqueta("lbExplicacion", QString());
  lbExplicacion_->setWordWrap(true);
  lbExplicacion_->setMinimumHeight(48);
  lbExplicacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* label4 = nuevaEtiqueta("Label4", QStringLiteral("Seleccione una categoría y luego un reporte para emitirlo. "
                                                        "Puede además utilizar el buscador."));
  label4->setWordWrap(true);
  bSeleccionar_ = new QPushButton(QStringLiteral("&Seleccionar"), this);
  bSeleccionar_->setObjectName(QStringLiteral("bSeleccionar"));
  bConfigurar_ = new QPushButton(QStringLiteral("&Configurar"), this);
  bConfigurar_->setObjectName(QStringLiteral("bConfigurar"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  // Buttons in a QDialog are auto-default, so Enter could press one from another field. With that
  // off, eventFilter decides when bSeleccionar_ is the default.
  for (QPushButton* b : {bSeleccionar_, bConfigurar_, bCerrar_}) b->setAutoDefault(false);

  auto* busqueda = new QHBoxLayout(pBusqueda_);
  busqueda->setContentsMargins(0, 0, 0, 0);
  busqueda->addWidget(nuevaEtiqueta("Label3", QStringLiteral("Búsqueda:"), pBusqueda_));
  busqueda->addWidget(B_, 1);
  // Stays hidden until PrepararForm has filled the catalogue that the search reads.
  pBusqueda_->setVisible(false);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(nuevaEtiqueta("Label1", QStringLiteral("Seleccionar Categoría:")), 0, 0);
  rejilla->addWidget(nuevaEtiqueta("Label2", QStringLiteral("Seleccionar Reporte:")), 0, 1);
  rejilla->addWidget(liCategoria_, 1, 0);
  rejilla->addWidget(liTitulo_, 1, 1);
  rejilla->addWidget(nuevaEtiqueta("Label6", QStringLiteral("Filtrar por Compañía:")), 2, 0);
  rejilla->addWidget(nuevaEtiqueta("Label5", QStringLiteral("Filtrar por Sede:")), 2, 1);
  rejilla->addWidget(liCompania_, 3, 0);
  rejilla->addWidget(liSede_, 3, 1);
  rejilla->setColumnStretch(0, 1);
  rejilla->setColumnStretch(1, 2);
  rejilla->setRowStretch(1, 3);
  rejilla->setRowStretch(3, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bSeleccionar_);
  botones->addWidget(bConfigurar_);
  botones->addWidget(bCerrar_);

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label4);
  todo->addWidget(pBusqueda_);
  todo->addLayout(rejilla, 1);
  todo->addWidget(lbExplicacion_);
  todo->addLayout(botones);

  connect(liCategoria_, &QListWidget::itemSelectionChanged, this, &frmLanzadorReporte::ClickCategoria);
  connect(liTitulo_, &QListWidget::itemSelectionChanged, this, &frmLanzadorReporte::MostrarExplicacion);
  connect(liTitulo_, &QListWidget::itemDoubleClicked, this, [this] { Seleccionar(); });
  connect(liCompania_, &QListWidget::itemSelectionChanged, this, &frmLanzadorReporte::ClickCompania);
  connect(liSede_, &QListWidget::itemSelectionChanged, this, &frmLanzadorReporte::ClickSede);
  connect(B_, &QLineEdit::textChanged, this, &frmLanzadorReporte::CambioBusqueda);
  connect(bSeleccionar_, &QPushButton::clicked, this, &frmLanzadorReporte::Seleccionar);
  connect(bConfigurar_, &QPushButton::clicked, this, &frmLanzadorReporte::Configurar);
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::reject);
  // One filter serves the three widgets and tells them apart by pointer.
  for (QWidget* w : {static_cast<QWidget*>(B_), static_cast<QWidget*>(liCategoria_),
                     static_cast<QWidget*>(liTitulo_)})
    w->installEventFilter(this);
}

void frmLanzadorReporte::Abrir(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria,
                               const QString& busqueda, qint32 codigoReporte) {
  // A parent that is null or not a widget gives a dialog without a parent.
  frmLanzadorReporte f(qobject_cast<QWidget*>(padre));
  if (!f.PrepararForm(reportes, codigoCategoria, busqueda, codigoReporte)) return;
  // The library's company and branch and the rights read when the service
  // was made; the application's own when no service holds the state.
  AlcanceCompania alcance;
  // If neither source below is available these keep their defaults, but then there is no
  // application and so no database, and LlenarForm stops the dialog from opening.
  PermisosCompania permisos;
  if (std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual()) {
    alcance = estado->AlcancePredeterminado();
    permisos = estado->Permisos();
  } else if (IAplicacion* app = reportes.Aplicacion()) {
    alcance = AlcanceCompania::DeAplicacion(*app);
    permisos = PermisosCompania::Cargar(*app);
  }
  if (!f.LlenarForm(alcance.CompaniaCodigo, alcance.CompaniaSede, permisos.ElegirCompania, permisos.ElegirSede,
                    permisos.TodasCompanias, permisos.TodasSedes))
    return;
  f.exec();
}

bool frmLanzadorReporte::PrepararForm(clsZelReportes& reportes, qint32, const QString&, qint32) {
  // Only the address is kept, so the service must outlive the dialog; in Abrir it does, because
  // exec returns before the caller's reference ends.
  reportes_ = &reportes;
  comandos_ = std::make_unique<ComandosMenuReportes>(reportes);
  catalogo_.Llenar(BaseDe(reportes));
  busquedaActiva_ = false;
  LlenarCategorias();
  // LlenarCategorias leaves nothing selected, so choosing row 0 fires ClickCategoria, which lists
  // the titles of the first category. The catalogue must be filled and busquedaActiva_ false by
  // now, or that list would come out wrong.
  liCategoria_->setCurrentRow(0);
  pBusqueda_->setVisible(true);
  return true;
}

bool frmLanzadorReporte::LlenarForm(const QString& codigoCompania, const QString& codigoSede, bool elegirCompania,
                                    bool elegirSede, bool todasCompanias, bool todasSedes) {
  // Stored before any list is shown, because MostrarExplicacion and the checks in Seleccionar
  // build their PermisosCompania from these four.
  elegirCompania_ = elegirCompania;
  elegirSede_ = elegirSede;
  todasCompanias_ = todasCompanias;
  todasSedes_ = todasSedes;
  clsDB* db = reportes_ ? BaseDe(*reportes_) : nullptr;
  if (!db) return false;
  listas_ = std::make_unique<ListasCompaniaLanzador>(*db);
  if (!listas_->Llenar(codigoCompania, codigoSede)) return false;
  MostrarCompanias();
  // The pass made during PrepararForm ran without rights or company lists, so the enabled state is
  // worked out again here.
  MostrarExplicacion();
  return true;
}

QString frmLanzadorReporte::CompaniaSeleccionada() const {
  return listas_ ? listas_->CompaniaSeleccionada() : QString();
}

QString frmLanzadorReporte::SedeSeleccionada() const { return listas_ ? listas_->SedeSeleccionada() : QString(); }

bool frmLanzadorReporte::SePuedeMostrar() const {
  return listas_ && listas_->SePuedeMostrar(elegirCompania_, elegirSede_);
}

// During a search the categories give way to a single placeholder row. Signals are blocked and the
// selection is cleared, so refilling does not replace the titles.
void frmLanzadorReporte::LlenarCategorias() {
  const QSignalBlocker bloqueo(liCategoria_);
  liCategoria_->clear();
  if (busquedaActiva_)
    liCategoria_->addItem(QStringLiteral("(Búsqueda activada)"));
  else
    liCategoria_->addItems(CatalogoLanzador::Categorias());
  liCategoria_->setCurrentRow(-1);
  liCategoria_->clearSelection();
}

void frmLanzadorReporte::LlenarTitulos(qint32 categoria, const QString& texto) {
  // Only one argument counts: the text while searching, the category otherwise. That is why
  // callers pass -1 or an empty string for the other.
  const QList<int> indices = busquedaActiva_ ? catalogo_.Buscar(texto) : catalogo_.DeCategoria(categoria);
  {
    // The inner scope ends the block before MostrarExplicacion, which is called by hand because
    // the selection change was silenced.
    const QSignalBlocker bloqueo(liTitulo_);
    liTitulo_->clear();
    for (int i : indices) {
      auto* item = new QListWidgetItem(catalogo_.EntradaEn(i).Titulo, liTitulo_);
      // The row is not the catalogue index: if a search matches entries 4 and 17, entry 17 sits in
      // row 1. The index travels with the item for EntradaElegida to read.
      item->setData(Qt::UserRole, i);
    }
  }
  MostrarExplicacion();
}

void frmLanzadorReporte::ClickCategoria() {
  // The placeholder row shown during a search is not a category.
  if (busquedaActiva_) return;
  const int fila = liCategoria_->currentRow();
  if (fila < 0 || liCategoria_->selectedItems().isEmpty()) return;
  LlenarTitulos(fila, QString());
}

void frmLanzadorReporte::CambioBusqueda(const QString& texto) {
  const bool activa = !texto.isEmpty();
  // The categories are rebuilt only when the search starts or ends. Typing "v" swaps in the
  // placeholder, and going on to "ve" refills just the titles. Emptying the box brings the
  // categories back with none selected, and the titles stay until one is picked.
  if (activa != busquedaActiva_) {
    busquedaActiva_ = activa;
    LlenarCategorias();
  }
  if (busquedaActiva_) LlenarTitulos(-1, texto);
}

// Returns a pointer into the catalogue, good until that is refilled, or null when nothing is
// selected or the stored index is out of range. UltimoIndice itself is a valid index.
const CatalogoLanzador::Entrada* frmLanzadorReporte::EntradaElegida() const {
  const QList<QListWidgetItem*> elegidos = liTitulo_->selectedItems();
  if (elegidos.isEmpty()) return nullptr;
  bool ok = false;
  const int i = elegidos.first()->data(Qt::UserRole).toInt(&ok);
  if (!ok || i < 0 || i > catalogo_.UltimoIndice()) return nullptr;
  return &catalogo_.EntradaEn(i);
}

void frmLanzadorReporte::MostrarExplicacion() {
  const CatalogoLanzador::Entrada* e = EntradaElegida();
  bool companiaActiva = false, sedeActiva = false;
  if (e) {
    lbExplicacion_->setText(e->Descripcion);
    // An entry with a negative Reporte has no company options, so both filters stay disabled.
    if (e->Reporte >= 0) {
      const auto o = SeleccionCompaniaReporte::OpcionesSeleccionCompania(
          e->Reporte, PermisosCompania{elegirCompania_, todasCompanias_, elegirSede_, todasSedes_});
      companiaActiva = o.ElegirCompania;
      sedeActiva = o.ElegirSede;
    }
  } else {
    lbExplicacion_->clear();
  }
  liCompania_->setEnabled(companiaActiva);
  liSede_->setEnabled(sedeActiva);
  // A company picked for an earlier report must not linger behind a disabled list. The choice
  // returns to the current company, and the lists are redrawn only if the row moved, say from 3 to
  // 1.
  if (!companiaActiva && listas_) {
    const int antes = listas_->FilaCompania();
    listas_->VolverACompaniaActual();
    if (listas_->FilaCompania() != antes) MostrarCompanias();
  }
}

void frmLanzadorReporte::MostrarCompanias() {
  if (!listas_) return;
  // Companies go first, since the branches shown belong to the chosen company; ClickCompania
  // refreshes them for the same reason.
  Poner(liCompania_, listas_->LineasCompanias(), listas_->FilaCompania());
  MostrarSedes();
}

void frmLanzadorReporte::MostrarSedes() {
  if (!listas_) return;
  Poner(liSede_, listas_->LineasSedes(), listas_->FilaSede());
}

void frmLanzadorReporte::ClickCompania() {
  if (!listas_) return;
  const QList<QListWidgetItem*> elegidos = liCompania_->selectedItems();
  // An empty selection is stored as -1, which Seleccionar later treats as nothing to run.
  listas_->ElegirCompania(elegidos.isEmpty() ? -1 : liCompania_->row(elegidos.first()));
  MostrarSedes();
}

void frmLanzadorReporte::ClickSede() {
  if (!listas_) return;
  const QList<QListWidgetItem*> elegidos = liSede_->selectedItems();
  listas_->ElegirSede(elegidos.isEmpty() ? -1 : liSede_->row(elegidos.first()));
}

// Needs listas_ to exist, which Seleccionar checks first. Returns false after telling the user
// which "all" choice this report does not accept.
bool frmLanzadorReporte::ValidarSeleccionCompania(const CatalogoLanzador::Entrada& entrada) {
  const auto o = SeleccionCompaniaReporte::OpcionesSeleccionCompania(
      entrada.Reporte, PermisosCompania{elegirCompania_, todasCompanias_, elegirSede_, todasSedes_});
  // With fewer than two lines the user had no alternative to pick, so the "all" test is skipped.
  // The branch test follows the same rule.
  if (listas_->LineasCompanias().size() >= 2 && listas_->TodasCompaniasElegida() && !o.TodasCompanias) {
    ServicioMensajes::MsgBox(QStringLiteral("No está permitido seleccionar la opción \"Todas las compañías\" para "
                                            "este reporte\r\n\r\nFavor seleccione una compañía"),
                             vb::Exclamation, kCaption);
    return false;
  }
  if (listas_->LineasSedes().size() >= 2 && listas_->TodasSedesElegida() && !o.TodasSedes) {
    ServicioMensajes::MsgBox(QStringLiteral("No está permitido seleccionar la opción \"Todas las sucursales\" para "
                                            "este reporte\r\n\r\nFavor seleccione una sucursal"),
                             vb::Exclamation, kCaption);
    return false;
  }
  return true;
}

void frmLanzadorReporte::Seleccionar() {
  if (!comandos_ || !listas_) return;
  if (listas_->FilaCompania() < 0 || listas_->FilaSede() < 0) return;
  const CatalogoLanzador::Entrada* e = EntradaElegida();
  if (!e) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione primero un reporte de la lista derecha"),
                             vb::Exclamation, reportes_->NombreProducto());
    return;
  }
  // Copied so that the steps below do not depend on the catalogue's storage while the report runs.
  const CatalogoLanzador::Entrada entrada = *e;
  ComandosMenuReportes::Opciones opciones;
  opciones.PedirCredenciales = true;
  // A denied result is answered at the end of this method with the dialog's own message.
  opciones.AvisarNegado = false;
  // Only an entry that lets the user choose carries the choice into its
  // runs; the others run in the library's own scope.
  const auto o = SeleccionCompaniaReporte::OpcionesSeleccionCompania(
      entrada.Reporte, PermisosCompania{elegirCompania_, todasCompanias_, elegirSede_, todasSedes_});
  // Validation and the company pair apply together: a report that allows neither choice is not
  // checked against the lists and leaves CompaniaSede unset.
  if (entrada.Reporte >= 0 && (o.ElegirCompania || o.ElegirSede)) {
    if (!ValidarSeleccionCompania(entrada)) return;
    opciones.CompaniaSede = std::make_pair(CompaniaSeleccionada(), SedeSeleccionada());
  }
  // The command is identified by its number as text. The dialog stays open afterwards, so another
  // report can be chosen.
  if (comandos_->Ejecutar(QString::number(entrada.Tag), opciones) == ComandosMenuReportes::Resultado::Denegado)
    ServicioMensajes::MsgBox(QStringLiteral("No se tiene los permisos requeridos para mostrar este reporte. Puede "
                                            "seleccionar otro reporte."),
                             vb::Exclamation, QStringLiteral("Acceso denegado"));
}

void frmLanzadorReporte::Configurar() {
  if (!comandos_) return;
  const qint32 opcion = PedirOpcion(QStringLiteral("¿Qué desea configurar?"), QStringLiteral("Configurar Reportes"),
                                    QStringLiteral("Configurar Etiquetas"));
  // Any other answer counts as a cancel and leaves the launcher open.
  if (opcion != 1 && opcion != 2) return;
  ComandosMenuReportes::Opciones opciones;
  opciones.PedirCredenciales = false;
  opciones.AvisarNegado = false;
  // Answer 1 runs command "20055" and answer 2 runs "25025". The result is not examined, and the
  // launcher closes either way.
  comandos_->Ejecutar(QString::number(opcion == 1 ? kConfigurarReportes : kConfigurarEtiquetas), opciones);
  accept();
}

bool frmLanzadorReporte::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && (objeto == B_ || objeto == liCategoria_)) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      // Enter moves on to the next field. Returning true keeps the key from QDialog, which would
      // otherwise look for a default button to press.
      focusNextChild();
      return true;
    }
  }
  if (objeto == B_ && evento->type() == QEvent::FocusIn) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, B_, [this] { B_->selectAll(); });
  }
  if (objeto == liTitulo_) {
    // bSeleccionar_ is the default button only while the title list has the focus.
    if (evento->type() == QEvent::FocusIn) bSeleccionar_->setDefault(true);
    if (evento->type() == QEvent::FocusOut) bSeleccionar_->setDefault(false);
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        Seleccionar();
        // Consumed here, since passing it on would let the default button start the same report a
        // second time.
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
