/*
 * Lets the user filter service orders, lists them and opens one. Mostrar turns the filter fields
 * into a query and reads it in batches, either directly or on a background thread that posts its
 * batches back to the window's thread. Each query carries a generation number, and whatever comes
 * from an older one is dropped. ConjuntoDeRegistros must be called before the dialog is shown, as
 * it fills the lists and sets the titles and columns. Opening a row checks the user's right first
 * and rereads that single order afterwards.
 */
#include "ordenes/ui/frmBrowseServicios.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "AperturaConexion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "busqueda/HiloBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/ConsultaBrowseServicios.h"
#include "ordenes/EntornoNavegadorServicios.h"
#include "ordenes/ui/ModeloBrowseServicios.h"
#include "textocompleto/clsFTS.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// One batch is as large as one page of the model, so a full first batch fills the first page.
constexpr int kLote = ModeloBrowseServicios::kPagina;
constexpr qint32 kPermisoRevisar = 421;
// Twips to pixels.
constexpr int px(int twips) { return twips / 15; }
}  // namespace

frmBrowseServicios::frmBrowseServicios(clsDB& db, std::shared_ptr<EntornoNavegadorServicios> entorno,
                                       QWidget* padre)
    : QDialog(padre), db_(db), entorno_(std::move(entorno)), fts_(std::make_unique<clsFTS>(db)) {
  setObjectName(QStringLiteral("frmBrowseServicios"));
  IconosForm::EstablecerIconoFormulario(this);
  construir();
  // Room for every column of the grid when no layout was stored.
  resize(1140, 600);
  // Runs after the controls exist and after the default size, so that a stored layout has the last
  // word.
  ZelC_ConfiguracionesVentana::CargarVentana(this);
}

// A read still running compares this value with its own number at each batch, so changing it makes
// the read stop at the next one. The task holds its own copy of vigente_ and does not reach for
// the window.
frmBrowseServicios::~frmBrowseServicios() { vigente_->store(0); }

void frmBrowseServicios::construir() {
  // 11295 by 6300 twips give 753 by 420 pixels.
  setMinimumSize(px(11295), px(6300));
  auto* raiz = new QVBoxLayout(this);
  pFiltro_ = new QFrame(this);
  pFiltro_->setObjectName(QStringLiteral("pFiltro"));
  pFiltro_->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(pFiltro_);
  auto etiqueta = [&](const QString& t, int f, int c) {
    auto* l = new QLabel(t, pFiltro_);
    g->addWidget(l, f, c);
    return l;
  };
  etiqueta(QStringLiteral("Filtrar por Cliente:"), 0, 0);
  txtFiltrarCliente = new QLineEdit(pFiltro_);
  txtFiltrarCliente->setObjectName(QStringLiteral("txtFiltrarCliente"));
  g->addWidget(txtFiltrarCliente, 0, 1);
  lbFiltrarPaciente = etiqueta(QString(), 1, 0);
  lbFiltrarPaciente->setObjectName(QStringLiteral("lbFiltrarPaciente"));
  txtFiltrarPaciente = new QLineEdit(pFiltro_);
  txtFiltrarPaciente->setObjectName(QStringLiteral("txtFiltrarPaciente"));
  g->addWidget(txtFiltrarPaciente, 1, 1);
  // Stays hidden until ConjuntoDeRegistros knows whether the filter applies.
  lbFiltrarPaciente->hide();
  txtFiltrarPaciente->hide();
  etiqueta(QStringLiteral("A domicilio:"), 0, 2);
  cmbDomicilio = new QComboBox(pFiltro_);
  // The order of these items matters: Filtro casts the chosen index straight to its enum. The same
  // holds for the service status list below.
  cmbDomicilio->addItems({QStringLiteral("(Todos los servicios)"), QStringLiteral("Servicios a domicilio "),
                          QStringLiteral("Servicios que no son a domicilio")});
  g->addWidget(cmbDomicilio, 0, 3);
  etiqueta(QStringLiteral("Status Servicio:"), 1, 2);
  cmbStatus = new QComboBox(pFiltro_);
  cmbStatus->addItems({QStringLiteral("(Todo)"), QStringLiteral("Sin comenzar/anulado"),
                       QStringLiteral("Abierto / En Curso"), QStringLiteral("Cerrado / OK")});
  g->addWidget(cmbStatus, 1, 3);
  etiqueta(QStringLiteral("Visitador:"), 0, 4);
  cmbVisitador = new QComboBox(pFiltro_);
  g->addWidget(cmbVisitador, 0, 5);
  etiqueta(QStringLiteral("Status Cliente:"), 1, 4);
  cmbEstado = new QComboBox(pFiltro_);
  g->addWidget(cmbEstado, 1, 5);
  etiqueta(QStringLiteral("Máximo Renglones:"), 2, 0);
  txtCount = new QLineEdit(QStringLiteral("15000"), pFiltro_);
  // Nine digits at most keep the number, up to 999999999, within 32 bits. The field may also be
  // left empty, and Filtro leaves the reading of its text to ConsultaBrowseServicios::Limite.
  txtCount->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), txtCount));
  g->addWidget(txtCount, 2, 1);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(pFiltro_, 1);
  auto* botonesFiltro = new QVBoxLayout;
  cmdMostrar = new QPushButton(QStringLiteral("&Mostrar"), this);
  cmdLimpiar = new QPushButton(QStringLiteral("&Limpiar"), this);
  botonesFiltro->addWidget(cmdMostrar);
  botonesFiltro->addWidget(cmdLimpiar);
  botonesFiltro->addStretch();
  arriba->addLayout(botonesFiltro);
  raiz->addLayout(arriba);

  modelo_ = new ModeloBrowseServicios(this);
  lvBrowseServicios = new QTableView(this);
  lvBrowseServicios->setObjectName(QStringLiteral("lvBrowseServicios"));
  lvBrowseServicios->setModel(modelo_);
  lvBrowseServicios->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvBrowseServicios->setSelectionMode(QAbstractItemView::SingleSelection);
  lvBrowseServicios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvBrowseServicios->verticalHeader()->hide();
  lvBrowseServicios->verticalHeader()->setDefaultSectionSize(lvBrowseServicios->fontMetrics().height() + 6);
  lMensajeEspera = new QLabel(this);
  lMensajeEspera->setAlignment(Qt::AlignCenter);
  lMensajeEspera->setWordWrap(true);
  raiz->addWidget(lvBrowseServicios, 1);
  raiz->addWidget(lMensajeEspera, 1);

  auto* abajo = new QHBoxLayout;
  lbCount = new QLabel(QStringLiteral("0"), this);
  abajo->addWidget(lbCount);
  abajo->addStretch();
  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  abajo->addWidget(cmdCerrar);
  raiz->addLayout(abajo);

  connect(cmdMostrar, &QPushButton::clicked, this, &frmBrowseServicios::Mostrar);
  connect(cmdLimpiar, &QPushButton::clicked, this, &frmBrowseServicios::Limpiar);
  // Goes through close() so that closeEvent runs and stores the layout.
  connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(lvBrowseServicios, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { AbrirFila(i.row()); });
  for (QLineEdit* t : {txtFiltrarCliente, txtFiltrarPaciente}) {
    // Filter texts are used trimmed and in upper case, and shown so.
    connect(t, &QLineEdit::editingFinished, t, [t] { t->setText(ConsultaBrowseServicios::Normalizar(t->text())); });
  }
  for (QWidget* w : std::initializer_list<QWidget*>{txtFiltrarCliente, txtFiltrarPaciente, cmbDomicilio, cmbStatus,
                                                    cmbVisitador, cmbEstado, txtCount})
    w->installEventFilter(this);
}

// Makes Enter move to the next filter field instead of reaching the dialog, where it could press a
// button. The row limit field is the exception: there the key follows its normal course.
bool frmBrowseServicios::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o != txtCount) {
      if (auto* t = qobject_cast<QLineEdit*>(o)) t->setText(ConsultaBrowseServicios::Normalizar(t->text()));
      focusNextChild();
      return true;
    }
  } else if (e->type() == QEvent::FocusIn) {
    // Selecting is put off until the current event is over, because a mouse click that gives the
    // focus would otherwise place the cursor and undo the selection. With the field as context,
    // nothing runs if it is gone by then.
    if (auto* t = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, t, [t] { t->selectAll(); });
  }
  return QDialog::eventFilter(o, e);
}

// Only set 0 prepares the window; with another value Mostrar, Limpiar and the rest of this method
// do nothing. The lists are filled before Limpiar, which then selects the first item of each.
void frmBrowseServicios::ConjuntoDeRegistros(qint32 tipo) {
  conjunto_ = tipo;
  if (tipo != 0) return;
  setWindowTitle(QStringLiteral("Revisión de Servicios"));
  aplicaActor_ = entorno_->SrvAplicaActor();
  lbFiltrarPaciente->setText(QStringLiteral("Filtrar por ") + entorno_->ActorServicio());
  lbFiltrarPaciente->setVisible(aplicaActor_);
  txtFiltrarPaciente->setVisible(aplicaActor_);
  modelo_->TituloActor(entorno_->ActorServicioSinDosPuntos());
  llenarListas();
  // The grid's default widths (in its units), then what the user left.
  const int anchos[] = {70, 100, 150, 150, 30, 30, 100, 80, 100};
  QHeaderView* h = lvBrowseServicios->horizontalHeader();
  // Integer arithmetic: 70 becomes 93, 100 becomes 133 and 30 becomes 40. The array needs one
  // width per column of the model, in the same order, or this loop reads past its end.
  for (int c = 0; c < ModeloBrowseServicios::NumColumnas; ++c) h->resizeSection(c, anchos[c] * 4 / 3);
  // These columns cannot be dragged wider; the customer, the actor and the customer status can.
  for (int c : {ModeloBrowseServicios::Codigo, ModeloBrowseServicios::Recepcion, ModeloBrowseServicios::Abi,
                ModeloBrowseServicios::Cer, ModeloBrowseServicios::Visitante, ModeloBrowseServicios::FechaVisita})
    h->setSectionResizeMode(c, QHeaderView::Fixed);
  lvBrowseServicios->setColumnHidden(ModeloBrowseServicios::Actor, !aplicaActor_);
  Limpiar();
  lMensajeEspera->setText(
      QStringLiteral("Favor seleccione las opciones de filtro/búsqueda arriba señalados y haga clic en \"Mostrar\""));
  lvBrowseServicios->hide();
  lMensajeEspera->show();
}

// The first item of both lists means no filter, and Filtro relies on it being at index 0. If the
// statuses cannot be read, that item is the only one left.
void frmBrowseServicios::llenarListas() {
  cmbVisitador->clear();
  cmbVisitador->addItem(QStringLiteral("(Todos)"));
  cmbVisitador->addItems(entorno_->Visitadores(db_));
  cmbEstado->clear();
  cmbEstado->addItem(QStringLiteral("(Todos)"), -1);
  clsRecordset rs;
  if (db_.AbrirRs(rs, QStringLiteral("SELECT idEstado, Titulo FROM OrdenServiciosStatus ORDER BY idEstado"),
                  {.soloAvance = true}))
    for (; !rs.Eof(); rs.MoveNext()) cmbEstado->addItem(rs.Texto(QStringLiteral("Titulo")), rs.Entero(QStringLiteral("idEstado")));
}

FiltroBrowseServicios frmBrowseServicios::Filtro() const {
  FiltroBrowseServicios f;
  f.cliente = ConsultaBrowseServicios::Normalizar(txtFiltrarCliente->text());
  // A patient text left in the hidden field must not narrow the query.
  f.paciente = aplicaActor_ ? ConsultaBrowseServicios::Normalizar(txtFiltrarPaciente->text()) : QString();
  // An empty combo box has index -1; max turns that into 0, the first choice.
  f.domicilio = static_cast<FiltroBrowseServicios::Domicilio>(std::max(0, cmbDomicilio->currentIndex()));
  f.marcas = static_cast<FiltroBrowseServicios::Marcas>(std::max(0, cmbStatus->currentIndex()));
  f.visitador = cmbVisitador->currentIndex() > 0 ? cmbVisitador->currentText() : QString();
  // The status is filtered by the number stored with the item, not by its position, so gaps in the
  // numbering do no harm. -1 stands for no status chosen.
  f.idEstado = cmbEstado->currentIndex() > 0 ? cmbEstado->currentData().toInt() : -1;
  f.limite = ConsultaBrowseServicios::Limite(txtCount->text());
  return f;
}

// Resets the filters but not the row limit, and leaves the rows already listed alone until the
// next Mostrar.
void frmBrowseServicios::Limpiar() {
  if (conjunto_ != 0) return;
  txtFiltrarCliente->clear();
  txtFiltrarPaciente->clear();
  for (QComboBox* c : {cmbEstado, cmbDomicilio, cmbStatus, cmbVisitador})
    if (c->count()) c->setCurrentIndex(0);
}

void frmBrowseServicios::Mostrar() {
  if (conjunto_ != 0) return;
  modelo_->Limpiar();
  lbCount->setText(QStringLiteral("0"));
  lMensajeEspera->setText(QStringLiteral("Realizando consulta, favor esperar..."));
  lvBrowseServicios->hide();
  lMensajeEspera->show();
  // From here on, batches and endings of earlier queries no longer match generacion_ and are
  // ignored.
  const quint64 g = ++generacion_;
  // Built here because widgets may be read only on the window's thread; the background task gets a
  // copy of the finished query.
  const ConsultaBrowseServicios consulta = ConsultaBrowseServicios::PorFiltro(db_.Sintaxis(), Filtro(), fts_.get());
  const QSqlDatabase principal = db_.Conexion();
  // Inside an open transaction, or on a database no other connection can
  // reach, the rows are read here on the window's own connection.
  if (db_.NivelTransaccion() > 0 || AperturaConexion::soloEstaConexion(principal)) {
    QString error;
    // Leer calls back on this same thread, so all the rows are in the model when it returns, and
    // the window does not respond meanwhile.
    const bool ok = consulta.Leer(principal, kLote, [&](std::vector<FilaBrowseServicio>&& filas) {
      modelo_->Agregar(std::move(filas));
      return true;
    }, &error);
    terminar(g, ok, error);
    return;
  }
  // Made by the first query that needs it and kept for the following ones.
  if (!hilo_) hilo_ = std::make_unique<HiloBusqueda>();
  const QString cadena = AperturaConexion::cadenaOtraConexion(principal);
  // Turns null when the window is destroyed. It is tested only inside the calls posted to qApp,
  // which run on the thread where the window lives, so the window cannot vanish between the test
  // and the use.
  QPointer<frmBrowseServicios> yo(this);
  // Must be set before the task is handed over, or the task could find another number and stop at
  // its first batch.
  vigente_->store(g);
  hilo_->Ejecutar([yo, g, consulta, cadena, vigente = vigente_](HiloBusqueda::EnHilo& h) {
    QSqlDatabase c;
    QSqlError e;
    if (!h.Conexion(cadena, c, &e)) {
      const QString texto = e.text();
      QMetaObject::invokeMethod(qApp, [yo, g, texto] { if (yo) yo->terminar(g, false, texto); }, Qt::QueuedConnection);
      return;
    }
    QString error;
    const bool ok = consulta.Leer(c, kLote, [&](std::vector<FilaBrowseServicio>&& filas) {
      // A newer query, or the window gone: the rest is not read.
      if (vigente->load() != g) return false;
      QMetaObject::invokeMethod(
          qApp,
          [yo, g, lote = std::make_shared<std::vector<FilaBrowseServicio>>(std::move(filas))]() mutable {
            // Checked again here, because a batch may have been posted just before the user
            // started another query.
            if (yo && yo->generacion_ == g) {
              yo->modelo_->Agregar(std::move(*lote));
              // The first screen is shown as soon as it is there.
              yo->mostrarLista();
            }
          },
          Qt::QueuedConnection);
      return true;
    }, &error);
    // A failed read starts the next one on a fresh connection.
    c = QSqlDatabase();
    if (!ok) h.Cerrar();
    // Posted after the batches to the same receiver, and Qt delivers these in order, so terminar
    // finds the rows already in the model.
    QMetaObject::invokeMethod(qApp, [yo, g, ok, error] { if (yo) yo->terminar(g, ok, error); }, Qt::QueuedConnection);
  });
}

// Called for each batch as well as at the end, so the count grows while reading. It counts the
// rows held, including those the view has not fetched yet.
void frmBrowseServicios::mostrarLista() {
  lMensajeEspera->hide();
  lvBrowseServicios->show();
  lbCount->setText(QStringLiteral("Renglones: ") + QString::number(modelo_->Total()));
}

void frmBrowseServicios::terminar(quint64 g, bool ok, const QString& error) {
  // The end of a superseded query, even a failed one, changes nothing and shows no message.
  if (g != generacion_) return;
  terminada_ = g;
  if (!ok) {
    // Batches may have arrived before the failure; they are removed so that a partial list does
    // not pass for a full result. The empty grid is then shown with a count of 0.
    modelo_->Limpiar();
    ServicioMensajes::MsgBox(error, vb::Exclamation, windowTitle());
  }
  mostrarLista();
}

// The view shows the model directly, without a sorting proxy, so the view's row number is also the
// index into the rows held.
void frmBrowseServicios::AbrirFila(int fila) {
  if (fila < 0 || fila >= modelo_->Total()) return;
  const qint32 id = modelo_->Fila(fila).idOrden;
  if (id < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("No se encontró la orden de servicios solicitada, favor seleccione otro "
                                            "renglón"),
                             vb::Exclamation, entorno_->NombreProducto());
    return;
  }
  // A stored order is reviewed only with its right, whichever way it is
  // reached; the refusal is told and nothing opens.
  if (!entorno_->Permiso(kPermisoRevisar, true)) return;
  entorno_->AbrirOrden(this, id);
  // The order as it is now, even when it is no longer valid; an order that
  // is gone leaves its row as it was.
  FilaBrowseServicio f;
  // Only this row is read again, by its number and without the filters, so it keeps its place even
  // when the order no longer matches them.
  if (ConsultaBrowseServicios::LeerOrden(db_, id, f)) modelo_->Reemplazar(fila, f);
}

void frmBrowseServicios::closeEvent(QCloseEvent* e) {
  // Stores the layout that the constructor loads the next time.
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  QDialog::closeEvent(e);
}
