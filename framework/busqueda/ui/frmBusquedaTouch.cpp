#include "busqueda/ui/frmBusquedaTouch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/ConsultaBusquedaTouch.h"
#include "busqueda/HiloBusqueda.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "errores/ErroresZel.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/ListadoReport.h"
#include "reportes/RegistroReport.h"
#include "reportes/ui/ReportGrid.h"
#include "texto/TablaCadenas.h"
#include "textocompleto/clsFTS.h"
#include "touch/ui/clsTecladoTouch.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Finger-sized controls: a key's height of the alphanumeric keyboard (855
// twips), the grid's text at 12 points.
constexpr int kAltoControl = 57;
constexpr int kTamanoFuenteGrid = 12;
const QString kTablaDetalles = QStringLiteral("OrdenServiciosDetalle");

QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  b->setMinimumHeight(kAltoControl);
  QFont f = b->font();
  f.setPointSize(12);
  b->setFont(f);
  return b;
}

// Reports a query that did not run, as the database object reports it.
void avisarError(const ConsultaBusqueda& c) {
  ErroresZel::MostrarERRExt(c.NumeroError(), QStringLiteral("Error"), c.TextoError());
}
}  // namespace

frmBusquedaTouch::frmBusquedaTouch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBusquedaTouch"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  if (const clsEstacionDeTrabajo* e = Core::EstacionAplicacion()) {
    capHistoria_ = e->CapHistoria();
    srvAplicaActor_ = e->SrvAplicaActor();
    actor_ = e->ActorServicioSinDosPuntos();
  } else {
    actor_ = QStringLiteral("Paciente");
  }

  txtBusqueda_ = new QLineEdit(this);
  txtBusqueda_->setObjectName(QStringLiteral("txtBusqueda"));
  txtBusqueda_->setMinimumHeight(kAltoControl);
  QFont ft = txtBusqueda_->font();
  ft.setPointSize(14);
  txtBusqueda_->setFont(ft);
  txtBusqueda_->installEventFilter(this);
  cmdBuscar_ = boton(QStringLiteral("&Buscar"), QStringLiteral("cmdBuscar"), this);
  lbInstrucciones_ = new QLabel(this);
  lbInstrucciones_->setObjectName(QStringLiteral("lbInstrucciones"));
  lbInstrucciones_->setWordWrap(true);

  pbGrid_ = new QWidget(this);
  lbEsperando_ = new QLabel(kTextoEsperando, pbGrid_);
  lbEsperando_->setObjectName(QStringLiteral("lbEsperando"));
  lbEsperando_->setAlignment(Qt::AlignCenter);
  lbEsperando_->hide();
  grid_.AjustesEditables().tamanoFuente = kTamanoFuenteGrid;
  rpBusqueda_ = new ReportGrid(pbGrid_);
  rpBusqueda_->setObjectName(QStringLiteral("rpBusqueda"));
  rpBusqueda_->EstablecerModelo(&grid_);
  rpBusqueda_->horizontalHeader()->setStretchLastSection(true);
  auto* capas = new QVBoxLayout(pbGrid_);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(lbEsperando_, 1);
  capas->addWidget(rpBusqueda_, 1);

  bMostrarTodos_ = boton(kTextoMostrarTodos, QStringLiteral("bMostrarTodos"), this);
  bMostrarTodos_->hide();
  cmdSeleccionar_ = boton(QStringLiteral("Seleccionar"), QStringLiteral("cmdSeleccionar"), this);
  cmdSeleccionar_->hide();
  bCancelar_ = boton(QStringLiteral("Cancelar"), QStringLiteral("bCancelar"), this);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(txtBusqueda_, 1);
  arriba->addWidget(cmdBuscar_);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(bMostrarTodos_);
  abajo->addStretch(1);
  abajo->addWidget(cmdSeleccionar_);
  abajo->addWidget(bCancelar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(12, 12, 12, 12);
  raiz->setSpacing(8);
  raiz->addLayout(arriba);
  raiz->addWidget(lbInstrucciones_);
  raiz->addWidget(pbGrid_, 1);
  raiz->addLayout(abajo);
  resize(760, 360);

  connect(cmdBuscar_, &QPushButton::clicked, this, &frmBusquedaTouch::cmdBuscar_Click);
  connect(cmdSeleccionar_, &QPushButton::clicked, this, &frmBusquedaTouch::cmdSeleccionar_Click);
  connect(bMostrarTodos_, &QPushButton::clicked, this, &frmBusquedaTouch::bMostrarTodos_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmBusquedaTouch::bCancelar_Click);
  connect(rpBusqueda_, &ReportGrid::filaElegida, this, &frmBusquedaTouch::cmdSeleccionar_Click);
  connect(rpBusqueda_, &ReportGrid::escapePresionado, this, &frmBusquedaTouch::bCancelar_Click);

  teclado_ = new clsTecladoTouch(this);
  teclado_->Preparar(this, false);
  // Enter in the box (or on the keyboard) searches; coming back from a key
  // keeps the text as it is.
  teclado_->Servir(txtBusqueda_, clsTecladoTouch::kOtro, true, [this](bool nuevo) {
    if (!nuevo) return;
    CamposFormulario::TextBoxResaltar(txtBusqueda_);
    cmdBuscar_->setDefault(true);
  });
  ModoBusquedaTouch(0);
  hilo_ = std::make_shared<HiloBusqueda>();
  if (clsDB* db = baseDatos()) ConsultaBusqueda::PrepararHilo(*hilo_, *db);
}

frmBusquedaTouch::~frmBusquedaTouch() {
  // A fetch still running must find nobody, and the grid lets go of its list
  // before the list goes; the thread ends after its last read.
  consulta_.reset();
  hilo_.reset();
  rpBusqueda_->EstablecerModelo(nullptr);
}

bool frmBusquedaTouch::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtBusqueda_ && evento->type() == QEvent::FocusOut) cmdBuscar_->setDefault(false);
  return QDialog::eventFilter(objeto, evento);
}

clsDB* frmBusquedaTouch::baseDatos() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

void frmBusquedaTouch::ModoBusquedaTouch(qint16 modo) {
  modo_ = ConsultaBusquedaTouch::ModoEfectivo(modo, capHistoria_);
  columnaSecundaria_ = ConsultaBusquedaTouch::ColumnaSecundaria(modo_);
  setWindowTitle(ConsultaBusquedaTouch::Caption(modo_, actor_));
  lbInstrucciones_->setText(ConsultaBusquedaTouch::Instrucciones(modo_, actor_));
}

void frmBusquedaTouch::Mostrar(QObject* dueno) {
  if (auto* w = qobject_cast<QWidget*>(dueno)) {
    setParent(w, windowFlags());
    IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  }
  txtBusqueda_->setFocus(Qt::OtherFocusReason);
  exec();
}

bool frmBusquedaTouch::Cargando() const {
  return consulta_ && consulta_->EstadoActual() == ConsultaBusqueda::Estado::Cargando;
}

void frmBusquedaTouch::cmdBuscar_Click() {
  lbInstrucciones_->hide();
  ConsultaBusquedaTouch::Entorno e;
  clsDB* db = baseDatos();
  if (db) e.sintaxis = db->Sintaxis();
  e.capHistoria = capHistoria_;
  e.srvAplicaActor = srvAplicaActor_;
  e.actor = actor_;
  if (db && modo_ == IVentanaBusquedaTouch::kServiciosPorDetalle) {
    e.rangoDetalles = [db](const QString& texto) -> QString {
      clsFTS fts(*db);
      if (!fts.InstaladoOK()) return {};
      bool vacia = true;
      const QString r = fts.TablaRangoFTS(kTablaDetalles, texto, vacia, true, {QStringLiteral("Descripcion")});
      return vacia ? QString() : r;
    };
  }
  sql_ = ConsultaBusquedaTouch::Sql(modo_, txtBusqueda_->text().trimmed(), e);
  limitada_ = true;
  LlenarLista(e.sintaxis.LimitarRegistrosSQL(ConsultaBusquedaTouch::kPrimeraPagina, sql_));
}

void frmBusquedaTouch::bMostrarTodos_Click() {
  limitada_ = false;
  LlenarLista(sql_);
}

void frmBusquedaTouch::LlenarLista(const QString& vSQL) {
  rpBusqueda_->hide();
  cmdSeleccionar_->hide();
  bMostrarTodos_->hide();
  lbEsperando_->show();
  repaint();
  consulta_.reset();
  grid_.QuitarTodo();
  grid_.QuitarColumnas();
  clsDB* db = baseDatos();
  if (!db || vSQL.isEmpty()) {
    mostrarGrid(false);
    emit consultaAtendida();
    return;
  }
  consulta_ = std::make_unique<ConsultaBusqueda>([this] { alCompletar(); });
  consulta_->UsarHilo(hilo_);
  if (!consulta_->Abrir(*db, vSQL)) {
    avisarError(*consulta_);
    consulta_.reset();
    mostrarGrid(false);
    emit consultaAtendida();
  }
}

void frmBusquedaTouch::alCompletar() {
  if (clsRecordset* rs = consulta_ ? consulta_->Recordset() : nullptr) {
    ListadoReport::ColumnasDesdeRecordset(grid_, *rs, 1.2f);
    ListadoReport::AgregarFilaRecordset(grid_, *rs);
    ListadoReport::AjustarColumnas(grid_);
  } else if (consulta_) {
    avisarError(*consulta_);
  }
  // The rows are the grid's now; the query object goes (this runs from it,
  // which allows that).
  consulta_.reset();
  const int filas = grid_.CantidadRegistros();
  mostrarGrid(filas > 0);
  bMostrarTodos_->setVisible(limitada_ && filas >= ConsultaBusquedaTouch::kPrimeraPagina);
  emit consultaAtendida();
}

void frmBusquedaTouch::mostrarGrid(bool hayFilas) {
  lbEsperando_->hide();
  rpBusqueda_->show();
  cmdSeleccionar_->setVisible(hayFilas);
}

QString frmBusquedaTouch::ValorSeleccionado(bool avisar) const {
  const int r = ListadoReport::RegistroSeleccionado(grid_, false);
  const ItemReport* item = r < 0 ? nullptr : grid_.Registro(r).ItemEn(0);
  const QString v = item ? item->valor.toString() : QString();
  if (v.isEmpty() && avisar)
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaSinSeleccion), vb::Exclamation, windowTitle());
  return v;
}

QString frmBusquedaTouch::ElementoSecundarioSeleccionado() const {
  if (columnaSecundaria_ <= 0 || !HaySeleccion()) return {};
  const ItemReport* item = grid_.Registro(ListadoReport::RegistroSeleccionado(grid_, false)).ItemEn(columnaSecundaria_);
  return item ? item->valor.toString() : QString();
}

void frmBusquedaTouch::cmdSeleccionar_Click() {
  const QString v = ValorSeleccionado(true);
  if (v.isEmpty()) return;
  elementoSeleccionado_ = v;
  consulta_.reset();
  QDialog::accept();
}

void frmBusquedaTouch::bCancelar_Click() { reject(); }

void frmBusquedaTouch::reject() {
  // Cancelar, Escape and the close box: no choice, and a query still
  // running is abandoned.
  elementoSeleccionado_.clear();
  consulta_.reset();
  QDialog::reject();
}
