/*
 * Runs a modal dialog with two lists read through one ConexionesVWEB object: connections to be
 * assigned to a point, and open sessions that can be closed. Each user action checks its selection
 * and, where it writes, the permission and a yes/no question, then calls conexiones_ and reads the
 * list again. The timer, the refresh button and the tab change all reach the sessions through
 * PasoTemporizador, which does nothing while ocupado_ is set or another tab is shown. The chosen
 * session is remembered in sesion_ by key rather than by row, so it survives each refill for as
 * long as the session is still listed.
 */
#include "servidorweb/ui/ControlesVWEB.h"
#include "servidorweb/ui/frmVWEBConexionesPendientes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "busqueda/basVentanaBusqueda.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/ui/ModeloCandidatosVWEB.h"
#include "servidorweb/ui/ModeloSesionesVWEB.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Makes a word-wrapped text label for the top of a page. The label belongs to padre, which deletes
// it; the caller only places it in a layout.
QLabel* explicacion(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setWordWrap(true);
  return l;
}

}  // namespace

frmVWEBConexionesPendientes::frmVWEBConexionesPendientes(clsDB& db, QWidget* parent)
    : QDialog(parent), db_(db), conexiones_(db) {
  setObjectName(QStringLiteral("frmVWEBConexionesPendientes"));
  setWindowTitle(QStringLiteral("Conexiones al Servidor VelmoraWeb"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"));

  tab_ = new QTabWidget(this);
  tab_->setObjectName(QStringLiteral("TabControl1"));

  // Tab 0: the connecting databases.
  auto* paginaConexiones = new QWidget(tab_);
  auto* vc = new QVBoxLayout(paginaConexiones);
  vc->addWidget(explicacion(
      paginaConexiones, "lblExplicacionConexiones",
      QStringLiteral("Este listado muestra las conexiones realizadas al servidor VelmoraWeb. Aquellas conexiones que "
                     "son válidas deben ser asignadas por el usuario a un punto VelmoraWeb para que el servidor pueda "
                     "procesarlas. Las conexiones sin punto asignado seran rechazadas por el Servidor. Para ver el "
                     "historial de conexiones de un punto haga doble clic en sobre el renglón deseado.")));
  lvConexiones_ = ControlesVWEB::Lista(paginaConexiones, "lvConexiones", "lvVWEBConexionesP");
  modeloConexiones_ = new ModeloCandidatosVWEB(this);
  lvConexiones_->setModel(modeloConexiones_);
  vc->addWidget(lvConexiones_, 1);
  auto* filaAsignar = new QHBoxLayout;
  auto* lblPunto = new QLabel(QStringLiteral("Asignar a Punto VelmoraWeb:"), paginaConexiones);
  lblPunto->setObjectName(QStringLiteral("lblPuntoVWeb"));
  cmbPuntoVWeb_ = new QComboBox(paginaConexiones);
  cmbPuntoVWeb_->setObjectName(QStringLiteral("cmbPuntoVWeb"));
  cmbPuntoVWeb_->setMinimumContentsLength(12);
  lblPunto->setBuddy(cmbPuntoVWeb_);
  cmdAsignar_ = ControlesVWEB::Boton(paginaConexiones, "cmdAsignar", QStringLiteral("Asignar"));
  bRefrescarConexiones_ = ControlesVWEB::Boton(paginaConexiones, "bRefrescarConexiones", QStringLiteral("Refrescar Listado"));
  PushButton2_ = ControlesVWEB::Boton(paginaConexiones, "PushButton2", QStringLiteral("Limpiar Listado"));
  filaAsignar->addWidget(lblPunto);
  filaAsignar->addWidget(cmbPuntoVWeb_);
  filaAsignar->addWidget(cmdAsignar_);
  filaAsignar->addStretch(1);
  filaAsignar->addWidget(bRefrescarConexiones_);
  filaAsignar->addWidget(PushButton2_);
  vc->addLayout(filaAsignar);
  tab_->addTab(paginaConexiones, QStringLiteral("Conexiones"));

  // Tab 1: the open sessions; the list is hidden while it is refilled,
  // which uncovers "Actualizando...".
  auto* paginaSesiones = new QWidget(tab_);
  auto* vs = new QVBoxLayout(paginaSesiones);
  vs->addWidget(explicacion(paginaSesiones, "lblExplicacionSesiones",
                            QStringLiteral("En esta ventana se muestra las conexiones actuales al servidor VelmoraWeb")));
  pilaSesiones_ = new QStackedWidget(paginaSesiones);
  lvSesiones_ = ControlesVWEB::Lista(pilaSesiones_, "lvSesiones", "lvVWEBSesionesAbP");
  modeloSesiones_ = new ModeloSesionesVWEB(this);
  // The model has to be set before the connections below: setModel gives the view a new selection
  // model, and a handler tied to an earlier one would hear nothing.
  lvSesiones_->setModel(modeloSesiones_);
  lblActualizando_ = new QLabel(QStringLiteral("Actualizando..."), pilaSesiones_);
  lblActualizando_->setObjectName(QStringLiteral("lblActualizando"));
  lblActualizando_->setAlignment(Qt::AlignCenter);
  pilaSesiones_->addWidget(lvSesiones_);
  pilaSesiones_->addWidget(lblActualizando_);
  vs->addWidget(pilaSesiones_, 1);
  auto* filaSesiones = new QHBoxLayout;
  PushButton1_ = ControlesVWEB::Boton(paginaSesiones, "PushButton1", QStringLiteral("Refrescar Listado"));
  bForzarCierre_ = ControlesVWEB::Boton(paginaSesiones, "bForzarCierre", QStringLiteral("Forzar Cierre de Sesión"));
  filaSesiones->addStretch(1);
  filaSesiones->addWidget(PushButton1_);
  filaSesiones->addWidget(bForzarCierre_);
  vs->addLayout(filaSesiones);
  tab_->addTab(paginaSesiones, QStringLiteral("Sesiones Abiertas"));

  bConfigurarPuntos_ = ControlesVWEB::Boton(this, "bConfigurarPuntos", QStringLiteral("Configurar &Puntos"));
  Command1_ = ControlesVWEB::Boton(this, "Command1", QStringLiteral("&Items en Puntos"));
  bCerrar_ = ControlesVWEB::Boton(this, "bCerrar", QStringLiteral("&Cerrar"));
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(bConfigurarPuntos_);
  abajo->addWidget(Command1_);
  abajo->addStretch(1);
  abajo->addWidget(bCerrar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(tab_, 1);
  todo->addLayout(abajo);
  resize(960, 540);

  // The timer runs for as long as the dialog is open, whichever tab is shown; PasoTemporizador
  // drops the ticks that are not wanted.
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kIntervaloMs);

  connect(cmdAsignar_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::cmdAsignar_Click);
  connect(PushButton2_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::PushButton2_Click);
  connect(bRefrescarConexiones_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::RefrescarConexiones);
  connect(lvConexiones_, &QTreeView::doubleClicked, this, &frmVWEBConexionesPendientes::lvConexiones_DblClick);
  // Needed beside selectionChanged below: a click on the row that is already selected changes no
  // selection, yet it must still set the session.
  connect(lvSesiones_, &QTreeView::clicked, this, &frmVWEBConexionesPendientes::lvSesiones_Click);
  connect(lvSesiones_, &QTreeView::doubleClicked, this, &frmVWEBConexionesPendientes::lvSesiones_DblClick);
  // Keys move the selection as well as the mouse does.
  connect(lvSesiones_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection&, const QItemSelection&) {
            // Skipped during a refill: emptying the list may drop the selection, and handling that
            // would clear sesion_ before RefrescarSesiones has looked it up among the new rows.
            if (!ocupado_) lvSesiones_Click();
          });
  connect(bForzarCierre_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::bForzarCierre_Click);
  // The button takes the same guarded path as the timer, so it cannot start a second refill while
  // one is running.
  connect(PushButton1_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::PasoTemporizador);
  // Opening the sessions tab, index 1, reads them at once instead of waiting up to a minute for
  // the next tick. It is connected after both tabs were added, so building the window does not
  // trigger it.
  connect(tab_, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1) PasoTemporizador();
  });
  connect(timer_, &QTimer::timeout, this, &frmVWEBConexionesPendientes::PasoTemporizador);
  connect(bConfigurarPuntos_, &QPushButton::clicked, this, &frmVWEBConexionesPendientes::bConfigurarPuntos_Click);
  connect(Command1_, &QPushButton::clicked, this, [this] { VentanasServidorWeb::EntregaItems(this); });
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::accept);

  // Starts with no session chosen, which also disables bForzarCierre_; the button must therefore
  // exist by now.
  EstablecerSesionSeleccionada(QString());
  // Default column widths in twips, 1440 to the inch: eight for the connections and five for the
  // sessions. The first one, 1319.244, is about 0.92 inch.
  const QList<std::pair<QTreeView*, QList<double>>> anchos{
      {lvConexiones_, {1319.244, 1259.717, 2323.843, 1094.173, 1005.165, 780.0945, 1454.173, 1454.173}},
      {lvSesiones_, {1695.118, 1933.795, 1695.118, 1995.024, 1814.173}}};
  for (const auto& [l, twips] : anchos) {
    // The defaults serve only a list for which CargarListView returns false; otherwise they would
    // overwrite the widths it has just restored.
    if (ZelC_ConfiguracionesVentana::CargarListView(l)) continue;
    QList<int> px;
    for (double t : twips) px << ControlesVWEB::Pixeles(t);
    Zel_ManejoVentanas::EstablecerAnchosColumnas(l, px);
  }
  // The sessions are not read here: the first tab is the current one, so they are loaded when the
  // user opens theirs.
  CargarPuntos();
  RefrescarConexiones();
  timer_->start();
}

frmVWEBConexionesPendientes::~frmVWEBConexionesPendientes() = default;

// Accepting and rejecting both end here, so this is the one place to stop the timer and store the
// column layout, while the lists still exist. guardado_ keeps a second call from storing it again.
void frmVWEBConexionesPendientes::done(int r) {
  timer_->stop();
  if (!guardado_) {
    guardado_ = true;
    ZelC_ConfiguracionesVentana::GuardarListView(lvConexiones_);
    ZelC_ConfiguracionesVentana::GuardarListView(lvSesiones_);
  }
  QDialog::done(r);
}

// Does nothing without an application database. The dialog is a local object, so its timer and
// models go with it when exec() returns.
void frmVWEBConexionesPendientes::Mostrar(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmVWEBConexionesPendientes w(*db, dueno);
  w.exec();
}

// Every change of sesion_ goes through here, so the close button is enabled exactly while a
// session is chosen. An empty key means none.
void frmVWEBConexionesPendientes::EstablecerSesionSeleccionada(const QString& clave) {
  sesion_ = clave;
  bForzarCierre_->setEnabled(!clave.isEmpty());
}

// The combo is emptied first, so a failed query leaves it with no points, a state that
// cmdAsignar_Click refuses. Each point is stored both as text and as item data, and the data is
// what an assignment reads. After a reload the first point is chosen, whatever was chosen before.
void frmVWEBConexionesPendientes::CargarPuntos() {
  cmbPuntoVWeb_->clear();
  QStringList puntos;
  if (!conexiones_.Puntos(puntos)) return;
  for (const QString& p : puntos) cmbPuntoVWeb_->addItem(p, p);
  if (cmbPuntoVWeb_->count() > 0) cmbPuntoVWeb_->setCurrentIndex(0);
}

// Gives the key and the trimmed point of the selected row, or shows a message and returns false
// with both outputs untouched. The current index alone is not enough, since a row can stay current
// after it was deselected; hence the isRowSelected test. The point comes back empty for a
// connection without one.
bool frmVWEBConexionesPendientes::ObtenerConexionSeleccionada(ConexionesVWEB::ClaveCandidato& clave,
                                                              QString& punto) {
  const QModelIndex i = lvConexiones_->currentIndex();
  const bool seleccionada = i.isValid() && lvConexiones_->selectionModel()->isRowSelected(i.row(), QModelIndex());
  if (!seleccionada || i.row() >= modeloConexiones_->Filas().size()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor seleccione un elemento de la lista"), vb::Exclamation, ControlesVWEB::Producto());
    return false;
  }
  // The key as it was read, never taken back from a text.
  const ConexionesVWEB::Candidato& c = modeloConexiones_->Filas()[i.row()];
  clave = c.clave;
  punto = c.punto.trimmed();
  return true;
}

// Painting is off while the rows are replaced and the columns widened, so the steps between are
// not drawn. It must be turned on again at the end or the list would stay frozen. The refill keeps
// no selection itself; cmdAsignar_Click restores its own afterwards.
void frmVWEBConexionesPendientes::RefrescarConexiones() {
  lvConexiones_->setUpdatesEnabled(false);
  QList<ConexionesVWEB::Candidato> filas;
  // A query that fails leaves the list empty (the database has told why).
  conexiones_.Candidatos(filas);
  modeloConexiones_->Establecer(filas);
  ControlesVWEB::EnsancharColumnas(lvConexiones_);
  lvConexiones_->setUpdatesEnabled(true);
}

// Shared by the double clicks of both lists. A blank point has no history to ask for, so it gets a
// message instead of a query; any other is trimmed before it goes into the query.
void frmVWEBConexionesPendientes::MostrarHistorialPunto(const QString& idPunto) {
  if (idPunto.trimmed().isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta conexión aun no se encuentra asignada a un punto VelmoraWeb"),
                             vb::Exclamation, QStringLiteral("No se puede mostrar historial"));
    return;
  }
  ArgumentosVentanaBusqueda a;
  a.vSQL = conexiones_.ConsultaHistorial(idPunto.trimmed());
  a.FormOrigen = this;
  a.TituloVentana = QStringLiteral("Historial de Conexiones de este Punto");
  a.LimiteRegistro = ConexionesVWEB::kLimiteHistorial;
  a.MostrarSiempre = true;
  a.NoAvisarSiNoSeEncontro = true;
  a.db = &db_;
  ResultadoVentanaBusqueda r;
  // The call the user picks there is not used.
  basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
}

// Replaces the session rows and then finds the chosen session again by its key, since its row
// number may have changed. ocupado_ covers the whole refill, which keeps out the timer and the
// selection handler; it must be cleared on the way out or no later refresh would run.
void frmVWEBConexionesPendientes::RefrescarSesiones() {
  ocupado_ = true;
  pilaSesiones_->setCurrentWidget(lblActualizando_);
  modeloSesiones_->Vaciar();
  QList<ConexionesVWEB::Sesion> filas;
  conexiones_.Sesiones(filas);
  // Counted whether or not the query succeeded; a failed one still goes on to refill the list with
  // whatever is in filas.
  ++recargasSesiones_;
  modeloSesiones_->Establecer(filas);
  ControlesVWEB::EnsancharColumnas(lvSesiones_);
  if (!sesion_.isEmpty()) {
    const int fila = modeloSesiones_->FilaDe(sesion_);
    // The chosen session is no longer listed, so the choice is dropped and the close button
    // disabled. Otherwise the button would act on a key the user can no longer see.
    if (fila < 0) {
      EstablecerSesionSeleccionada(QString());
    } else {
      const QModelIndex i = modeloSesiones_->index(fila, 0);
      lvSesiones_->selectionModel()->setCurrentIndex(
          i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      lvSesiones_->scrollTo(i);
    }
  }
  pilaSesiones_->setCurrentWidget(lvSesiones_);
  ocupado_ = false;
}

// Common gate for timer, button and tab change. A tick that arrives while the close question is
// open finds ocupado_ set and is dropped, not queued; the next one comes a full interval later.
void frmVWEBConexionesPendientes::PasoTemporizador() {
  if (ocupado_ || tab_->currentIndex() != 1) return;
  RefrescarSesiones();
}

bool frmVWEBConexionesPendientes::Permitido() {
  // The check shows its own refusal.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(ConexionesVWEB::kPermisoAdministrar,
                                                          UsuarioActual::nombre(), QString(), false, true);
}

// The checks go from cheap to costly: a point to offer, a selected row, the permission, then
// Preparar, which fixes the state the question is about. Nothing is assigned before the user
// answers yes, and No is the default button. Leaving at any earlier step writes nothing.
void frmVWEBConexionesPendientes::cmdAsignar_Click() {
  if (cmbPuntoVWeb_->count() == 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe registrar primero los puntos VelmoraWeb en la ficha anterior"),
                             vb::Exclamation, ControlesVWEB::Producto());
    return;
  }
  // A copy, not a reference into the model: the list is read again below, which replaces its rows,
  // and the key is still needed to find the connection afterwards.
  ConexionesVWEB::ClaveCandidato clave;
  QString puntoActual;
  if (!ObtenerConexionSeleccionada(clave, puntoActual)) return;
  if (!Permitido()) return;
  const QString punto = cmbPuntoVWeb_->currentData().toString();
  // What the question is asked on: an assignment made meanwhile elsewhere
  // makes this one write nothing.
  ConexionesVWEB::Asignacion a;
  bool encontrado = false;
  // Whichever way the preparation fails, the list is read again so that the user's next try starts
  // from the current rows. The message here is shown only when encontrado is false.
  if (!conexiones_.Preparar(clave, punto, a, encontrado)) {
    if (!encontrado)
      ServicioMensajes::MsgBox(ConexionesVWEB::TextoNoAsignado(ConexionesVWEB::Resultado::Cambiado),
                               vb::Exclamation, ControlesVWEB::Producto());
    RefrescarConexiones();
    return;
  }
  if (ServicioMensajes::MsgBox(ConexionesVWEB::PreguntaAsignar(clave.compania, clave.sede, punto),
                               vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) != vb::Yes)
    return;
  // The result is held until the list has been read again, so the message appears over rows that
  // already show the outcome.
  const ConexionesVWEB::Resultado r = conexiones_.Asignar(a, UsuarioActual::nombre());
  RefrescarConexiones();
  // The refill may have moved the row or removed it. It is selected again if its key is found; a
  // negative row leaves the selection alone.
  const int fila = modeloConexiones_->FilaDe(clave);
  if (fila >= 0)
    lvConexiones_->selectionModel()->setCurrentIndex(modeloConexiones_->index(fila, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (r == ConexionesVWEB::Resultado::Asignado) {
    ServicioMensajes::MsgBox(ConexionesVWEB::TextoAsignado(), vb::Exclamation, ControlesVWEB::Producto());
    return;
  }
  QString texto = ConexionesVWEB::TextoNoAsignado(r);
  if (r == ConexionesVWEB::Resultado::Fallido && !db_.UltimoError().text().trimmed().isEmpty())
    texto += QStringLiteral("\n\n") + db_.UltimoError().text().trimmed();
  ServicioMensajes::MsgBox(texto, vb::Exclamation, ControlesVWEB::Producto());
}

// Needs no selected row, as it acts on all connections without a point. If the clearing fails, it
// returns without the success message and the list stays as it was.
void frmVWEBConexionesPendientes::PushButton2_Click() {
  if (!Permitido()) return;
  if (ServicioMensajes::MsgBox(ConexionesVWEB::PreguntaLimpiar(), vb::YesNo | vb::Question | vb::DefaultButton2,
                               ControlesVWEB::Producto()) != vb::Yes)
    return;
  if (!conexiones_.LimpiarSinPunto()) return;
  RefrescarConexiones();
  ServicioMensajes::MsgBox(ConexionesVWEB::TextoLimpiado(), vb::Information, ControlesVWEB::Producto());
}

// ocupado_ is held while the permission check and the question are open, because their event loops
// let the timer fire. A refill at that moment could clear sesion_ or move the selection under the
// question.
void frmVWEBConexionesPendientes::bForzarCierre_Click() {
  if (ocupado_ || sesion_.isEmpty()) return;
  ocupado_ = true;
  // The key carries one leading character that is not part of what CerrarSesion takes: a key "K57"
  // would be passed on as "57".
  if (Permitido() && ServicioMensajes::MsgBox(ConexionesVWEB::PreguntaCerrarSesion(),
                                              vb::YesNo | vb::Question | vb::DefaultButton2, ControlesVWEB::Producto()) == vb::Yes)
    conexiones_.CerrarSesion(sesion_.mid(1));
  ocupado_ = false;
  // ocupado_ must be false by now, or this call would return at once. The list is read again even
  // after a No, which makes up for a tick dropped meanwhile.
  PasoTemporizador();
}

// For a connection not yet assigned, punto is empty here and MostrarHistorialPunto answers with
// its message.
void frmVWEBConexionesPendientes::lvConexiones_DblClick() {
  ConexionesVWEB::ClaveCandidato clave;
  QString punto;
  if (!ObtenerConexionSeleccionada(clave, punto)) return;
  MostrarHistorialPunto(punto);
}

// Takes the key from column 0 of the current row, whichever column was clicked. If that row is no
// longer selected, as after a Ctrl+click on it, the choice is cleared.
void frmVWEBConexionesPendientes::lvSesiones_Click() {
  const QModelIndex i = lvSesiones_->currentIndex();
  if (i.isValid() && lvSesiones_->selectionModel()->isRowSelected(i.row(), QModelIndex()))
    EstablecerSesionSeleccionada(i.siblingAtColumn(0).data(ModeloSesionesVWEB::kRolClave).toString());
  else
    EstablecerSesionSeleccionada(QString());
}

// The point is the text shown in column 0, not the session key kept there under kRolClave. This
// does not alter sesion_.
void frmVWEBConexionesPendientes::lvSesiones_DblClick() {
  const QModelIndex i = lvSesiones_->currentIndex();
  if (!i.isValid()) return;
  MostrarHistorialPunto(i.siblingAtColumn(0).data(Qt::DisplayRole).toString().trimmed());
}

// The combo is filled again after the call so that points changed in the card are offered here;
// the choice falls back to the first point.
void frmVWEBConexionesPendientes::bConfigurarPuntos_Click() {
  PeticionFicha p;
  p.numero = kFichaPuntos;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  CargarPuntos();
}
