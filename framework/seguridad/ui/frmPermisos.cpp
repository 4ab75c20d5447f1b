/*
 * Lets a user tick which permissions of a module a group holds, for one group of points, and which
 * other groups it also draws permissions from. cargarArbol builds the tree and marcar ticks the
 * stored grants; ticks and delegates stay on screen until Local_GuardarRegistro writes them
 * together. modulo_ and puntos_ name the pair the tree was loaded for, so CambioDeModulo can still
 * save it after the selectors have moved. cargando_ is raised around ticks set by code, which
 * would otherwise count as the user's edits. Import, optimising and removal from all groups go
 * straight to the stored grants.
 */
#include "seguridad/ui/frmPermisos.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "archivos/FileTool.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/PeticionVentanaBusqueda.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/AlmacenPermisos.h"
#include "seguridad/HerramientasPermisos.h"
#include "seguridad/TransferenciaPermisos.h"
#include "texto/TablaCadenas.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {
const QString kModuloSeguridad = QStringLiteral("SEGURIDAD");
// The node's number sits one role above its key, which cargarArbol keeps under Qt::UserRole.
// numeroDe reads it back for saving and for the tools that work on a single node.
constexpr int kRolNumero = Qt::UserRole + 1;
constexpr qint32 kFichaGrupos = 14;

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Shares the table, the key and the card number with the groups card, but opens under its own
// permission.
FichaEstandar::Definicion definicionPermisos() {
  FichaEstandar::Definicion d;
  d.Ficha = kFichaGrupos;
  d.Permiso = frmPermisos::kPermisoAbrir;
  d.Tabla = QStringLiteral("Grupos");
  d.CampoClave = QStringLiteral("idGrupo");
  d.PreguntarAgregar = false;  // only existing groups are edited here
  return d;
}

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frmPermisos::frmPermisos(clsDB& db, QWidget* parent) : FichaEstandar(definicionPermisos(), parent), db_(db) {
  setObjectName(QStringLiteral("frmPermisos"));
  setWindowTitle(cadena(kPermisoAbrir));
  // The window's rights belong to the security module.
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  PermisoOK(seguridad.VerificarPermiso(kPermisoAbrir, QString(), kModuloSeguridad, false, false));
  // Editing needs the opening right and also the next permission number; without the first, the
  // second is not even asked for. Adding follows the edit right.
  PermitirEdicion(PermisoOK() &&
                  seguridad.VerificarPermiso(kPermisoAbrir + 1, QString(), kModuloSeguridad, false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(false);
  servidorWeb_ = Servicio<ServiciosNube>()->EsServidorVWeb();

  auto* raiz = new QVBoxLayout(marcoCampos());
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* fila = new QHBoxLayout;
  descripcion_ = new QLineEdit(marcoCampos());
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  fila->addWidget(descripcion_, 1);
  lblGrupoCliente_ = new QLabel(QStringLiteral("Grupo de puntos"), marcoCampos());
  grupoCliente_ = new QComboBox(marcoCampos());
  grupoCliente_->setObjectName(QStringLiteral("cmbGrupoCliente"));
  asignado_ = new QCheckBox(marcoCampos());
  asignado_->setObjectName(QStringLiteral("chkAsignado"));
  fila->addWidget(lblGrupoCliente_);
  fila->addWidget(grupoCliente_);
  fila->addWidget(asignado_);
  raiz->addLayout(fila);

  auto* centro = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  pestanas_ = new QTabBar(marcoCampos());
  pestanas_->setObjectName(QStringLiteral("TabStrip1"));
  arbol_ = new QTreeWidget(marcoCampos());
  arbol_->setObjectName(QStringLiteral("tvPermisos"));
  arbol_->setHeaderHidden(true);
  arbol_->setContextMenuPolicy(Qt::CustomContextMenu);
  lblDescripcion_ = new QLabel(marcoCampos());
  lblDescripcion_->setObjectName(QStringLiteral("lblDescripcionPermiso"));
  lblDescripcion_->setWordWrap(true);
  izquierda->addWidget(pestanas_);
  izquierda->addWidget(arbol_, 1);
  izquierda->addWidget(lblDescripcion_);
  centro->addLayout(izquierda, 2);

  auto* derecha = new QVBoxLayout;
  tituloDelegados_ = new QLabel(marcoCampos());
  tituloDelegados_->setObjectName(QStringLiteral("lbTituloSubor"));
  tituloDelegados_->setWordWrap(true);
  delegados_ = new QListWidget(marcoCampos());
  delegados_->setObjectName(QStringLiteral("lGruposDelegados"));
  agregarDelegado_ = boton(QStringLiteral("bAgregarGrupoDelegado"), QStringLiteral("+"), marcoCampos());
  quitarDelegado_ = boton(QStringLiteral("bQuitarGrupoDelegado"), QStringLiteral("-"), marcoCampos());
  optimizar_ = boton(QStringLiteral("bOptimizar"), QStringLiteral("&Optimizar"), marcoCampos());
  auto* filaDelegados = new QHBoxLayout;
  filaDelegados->addWidget(agregarDelegado_);
  filaDelegados->addWidget(quitarDelegado_);
  filaDelegados->addStretch(1);
  filaDelegados->addWidget(optimizar_);
  derecha->addWidget(tituloDelegados_);
  derecha->addWidget(delegados_, 1);
  derecha->addLayout(filaDelegados);
  centro->addLayout(derecha, 1);
  raiz->addLayout(centro, 1);

  copiarDesde_ = boton(QStringLiteral("bCopiarDesde"), QStringLiteral("C&opiar desde"), this);
  informe_ = boton(QStringLiteral("bInforme"), QStringLiteral("&Listar permisos"), this);
  exportar_ = boton(QStringLiteral("bExportar"), QStringLiteral("&Exportar"), this);
  importar_ = boton(QStringLiteral("bImportar"), QStringLiteral("&Importar"), this);
  int i = 0;
  // The four buttons go in at positions 0 to 3, ahead of those already in the button row.
  for (QPushButton* b : {copiarDesde_, informe_, exportar_, importar_}) botonera()->insertWidget(i++, b);

  // QTabBar emits this signal also when code adds, removes or selects tabs, so the flag keeps
  // cargarModulos from starting a reload for its own changes. The points box below uses activated,
  // which only a user's choice emits, and needs no such guard.
  connect(pestanas_, &QTabBar::currentChanged, this, [this](int) {
    if (!cargando_) CambioDeModulo();
  });
  connect(grupoCliente_, &QComboBox::activated, this, [this](int) { CambioDeModulo(); });
  // itemChanged fires for ticks set by code too. A user's tick passes the guard, marks the tree as
  // modified and takes the whole branch below along, whether it was set or cleared.
  connect(arbol_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* n, int) {
    if (cargando_) return;
    modificado_ = true;
    propagarMarca(n, n->checkState(0) == Qt::Checked);
  });
  // A click also opens the node's branch and reads its description from the database; when there
  // is none the label stays blank.
  connect(arbol_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) {
    n->setExpanded(true);
    lblDescripcion_->clear();
    lblDescripcion_->setText(
        AlmacenPermisos(db_).DescripcionPermiso(modulo_, numeroDe(n)).value_or(QString()));
  });
  connect(arbol_, &QWidget::customContextMenuRequested, this, &frmPermisos::menuNodo);
  connect(asignado_, &QCheckBox::clicked, this, [this](bool marcado) {
    if (refrescando_) return;
    // Written at once; a failure has been shown and the box keeps the
    // user's value.
    AlmacenPermisos(db_).EstablecerPertenencia(grupoActual(), puntos_, marcado);
  });
  connect(delegados_, &QListWidget::currentRowChanged, this, [this](int) { actualizarBotonQuitar(); });
  connect(agregarDelegado_, &QPushButton::clicked, this, &frmPermisos::bAgregarGrupoDelegado_Click);
  connect(quitarDelegado_, &QPushButton::clicked, this, &frmPermisos::bQuitarGrupoDelegado_Click);
  connect(optimizar_, &QPushButton::clicked, this, &frmPermisos::bOptimizar_Click);
  connect(copiarDesde_, &QPushButton::clicked, this, &frmPermisos::bCopiarDesde_Click);
  connect(informe_, &QPushButton::clicked, this, &frmPermisos::bInforme_Click);
  connect(exportar_, &QPushButton::clicked, this, &frmPermisos::bExportar_Click);
  connect(importar_, &QPushButton::clicked, this, &frmPermisos::bImportar_Click);

  // No module in the tree table, no window.
  if (PermisoOK()) PermisoOK(cargarModulos());
  // Never smaller than the tree and the delegated list need.
  setMinimumSize(553, 376);
  resize(760, 520);
  if (PermisoOK()) MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

// elegirOpcion_, when set, answers in place of the dialog. Callers read the result as an option
// number counted from 1. QStringList::value gives an empty string past the end of the list, so two
// options fill the first two texts and leave the other two empty.
qint32 frmPermisos::elegir(qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones) {
  if (elegirOpcion_) return elegirOpcion_(numero, predeterminada, titulo, opciones);
  return clsZelVuzazir().PromptOpciones(numero, predeterminada, titulo, opciones.value(0), opciones.value(1),
                                        opciones.value(2), opciones.value(3));
}

QString frmPermisos::nombreProducto() const { return clsZelVuzazir().NombreProducto(); }
QString frmPermisos::grupoActual() const { return CodigoActual().trimmed(); }
bool frmPermisos::esAdministradores() const {
  return grupoActual().compare(AlmacenPermisos::kGrupoAdministradores, Qt::CaseInsensitive) == 0;
}
qint32 frmPermisos::numeroDe(const QTreeWidgetItem* nodo) { return nodo ? nodo->data(0, kRolNumero).toInt() : 0; }

// Reads the name stored with the tab, not its label. With no tab selected the index is -1 and the
// result is empty.
QString frmPermisos::ModuloActual() const {
  const int i = pestanas_->currentIndex();
  return i < 0 ? QString() : pestanas_->tabData(i).toString();
}

// Clearing an editable combo box wipes the typed text as well, so the text is taken first and put
// back after the refill. A failed read returns before the box is touched.
bool frmPermisos::LlenarCodigo() {
  const auto grupos = AlmacenPermisos(db_).GruposEditables();
  if (!grupos) return false;
  const QString texto = cmbCodigo()->currentText();
  cmbCodigo()->clear();
  cmbCodigo()->addItems(*grupos);
  cmbCodigo()->setEditText(texto);
  // The administrators hold every permission without a grant: a new
  // installation has no group to give permissions to yet, and is told so
  // rather than seeing nothing happen.
  if (grupos->isEmpty())
    ServicioMensajes::MsgBox(QStringLiteral("No hay grupos de usuarios a los que asignar permisos. Cree primero un grupo "
                                            "en \"Grupos de Usuarios\"."),
                             vb::Information, windowTitle());
  return !grupos->isEmpty();
}

// Starts on the main module if the list has it, otherwise on the first tab. A failed read and an
// empty list both give false, and the constructor then withdraws PermisoOK.
bool frmPermisos::cargarModulos() {
  const auto modulos = AlmacenPermisos(db_).Modulos();
  if (!modulos || modulos->isEmpty()) return false;
  // Raised for the whole refill: emptying the bar, adding the first tab and choosing the current
  // one each change the selection and would reach CambioDeModulo.
  cargando_ = true;
  while (pestanas_->count() > 0) pestanas_->removeTab(0);
  for (const QString& m : *modulos) pestanas_->setTabData(pestanas_->addTab(m), m);
  const int principal = modulos->indexOf(AlmacenPermisos::kModuloPrincipal);
  pestanas_->setCurrentIndex(principal >= 0 ? principal : 0);
  cargando_ = false;
  return true;
}

// fallo tells a read that failed, which is reported if the caller asked for it, from a group that
// does not exist, which gives false without a message here.
bool frmPermisos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  AlmacenPermisos almacen(db_);
  bool fallo = false;
  const std::optional<QString> descripcion = almacen.DescripcionGrupo(a.id, &fallo);
  if (fallo) {
    if (a.AvisarError) {
      a.ErrorAlAbrir = true;
      ServicioMensajes::MsgBox(cadena(10002), vb::Exclamation, windowTitle());
    }
    return false;
  }
  grupoCliente_->clear();
  grupoCliente_->addItems(almacen.GruposDePuntos());
  // The points chosen earlier survive the loading of another group; on the first load puntos_ is
  // empty and the own group is looked for instead. Whole text and case must match, and a name not
  // found falls back to row 0.
  const int i = grupoCliente_->findText(puntos_.isEmpty() ? AlmacenPermisos::kGrupoPuntosPropio : puntos_,
                                        Qt::MatchFixedString | Qt::MatchCaseSensitive);
  grupoCliente_->setCurrentIndex(i >= 0 ? i : 0);
  if (!descripcion) return false;
  if (a.LlenarCampos) descripcion_->setText(*descripcion);
  Agregar(false);
  // Both fields must be set before cargarArbol, which hands puntos_ on to marcar. The delegate
  // list and the membership box read puntos_ as well.
  modulo_ = ModuloActual();
  puntos_ = grupoCliente_->currentText();
  if (!cargarArbol(a.id, modulo_)) return false;
  cargarGruposDelegados();
  actualizarPertenencia();
  local_MostrarCampos(true);
  return true;
}

// Rebuilds the tree unticked and lets marcar add the group's grants. For the administrators every
// node is ticked, a message says so in their place and no grants are read. If the nodes cannot be
// read, the result is false and the tree is left empty.
bool frmPermisos::cargarArbol(const QString& grupo, const QString& modulo) {
  modificado_ = false;
  const bool admin = grupo.trimmed().compare(AlmacenPermisos::kGrupoAdministradores, Qt::CaseInsensitive) == 0;
  cargando_ = true;
  arbol_->clear();
  const auto nodos = AlmacenPermisos(db_).Arbol(modulo);
  QVector<QTreeWidgetItem*> ramas;  // the last node of each level
  for (const NodoPermiso& n : nodos.value_or(QVector<NodoPermiso>())) {
    // Parents come before their children, so the parent is the last node seen one level up. With
    // levels 0, 1, 1, 2, 0 the second and third nodes hang from the first, the fourth from the
    // third, and the fifth is a new root. A level that skips one, such as 2 straight after 0,
    // finds no parent and becomes a root too.
    QTreeWidgetItem* padre = n.nivel > 0 && n.nivel <= ramas.size() ? ramas[n.nivel - 1] : nullptr;
    auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(arbol_);
    item->setText(0, n.texto(false));
    item->setData(0, Qt::UserRole, n.clave());
    item->setData(0, kRolNumero, n.numero);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, admin ? Qt::Checked : Qt::Unchecked);
    // Shrinking drops the deeper levels of the branch just left, so that no later node hangs from
    // them: after levels 0, 1, 2, a new level 1 leaves two entries. Growing past a skipped level
    // fills the gap with null.
    ramas.resize(n.nivel + 1);
    ramas[n.nivel] = item;
  }
  cargando_ = false;
  if (!nodos) return false;
  if (admin) {
    ServicioMensajes::MsgBox(cadena(35593), vb::Information, nombreProducto());
    return true;
  }
  return marcar(grupo, modulo, puntos_);
}

// Ticks, one by one and without their descendants, the nodes of grupo's
// grants; these are not the user's changes.
bool frmPermisos::marcar(const QString& grupo, const QString& modulo, const QString& puntos) {
  // Adds ticks and clears none. On the fresh tree from cargarArbol that shows exactly the stored
  // grants; when bCopiarDesde_Click calls it over existing ticks, the result is the union of both.
  // A failed read leaves the tree as it was.
  const auto leidos = AlmacenPermisos(db_).Concesiones(grupo, modulo, puntos);
  if (!leidos) return false;
  const QSet<qint32>& concedidos = *leidos;
  cargando_ = true;
  for (QTreeWidgetItemIterator it(arbol_); *it; ++it)
    if (concedidos.contains(numeroDe(*it))) (*it)->setCheckState(0, Qt::Checked);
  cargando_ = false;
  return true;
}

// The flag goes back to its earlier value, not to false: a nested call ends while the outer loop
// still has children to tick, and with false there the next tick would pass the itemChanged guard
// and start another round.
void frmPermisos::propagarMarca(QTreeWidgetItem* nodo, bool marcado) {
  const bool antes = cargando_;
  cargando_ = true;
  for (int i = 0; i < nodo->childCount(); ++i) {
    nodo->child(i)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    propagarMarca(nodo->child(i), marcado);
  }
  cargando_ = antes;
}

// The group of points is named only when there are at least two to tell apart: "VENTAS (WEB)" with
// two in the box, plain "VENTAS" with one.
QString frmPermisos::tituloGrupo() const {
  if (grupoCliente_->count() >= 2) return QStringLiteral("%1 (%2)").arg(grupoActual(), puntos_);
  return grupoActual();
}

void frmPermisos::cargarGruposDelegados() {
  tituloDelegados_->setText(QStringLiteral("Este grupo ") + tituloGrupo() +
                            QStringLiteral(" también tiene los permisos de los siguientes grupos subordinados:"));
  delegados_->clear();
  delegados_->addItems(AlmacenPermisos(db_).Delegados(grupoActual(), puntos_).value_or(QStringList()));
  actualizarBotonQuitar();
}

void frmPermisos::actualizarBotonQuitar() { quitarDelegado_->setEnabled(delegados_->currentItem() != nullptr); }

// refrescando_ is up while the stored membership is shown, so the handler that writes the box to
// the database ignores the change.
void frmPermisos::actualizarPertenencia() {
  refrescando_ = true;
  asignado_->setText(grupoActual() + QStringLiteral(" pertenece a este grupo"));
  asignado_->setChecked(AlmacenPermisos(db_).Pertenece(grupoActual(), puntos_));
  refrescando_ = false;
}

// Runs when the tab or the points box has already moved, so the save offered here depends on
// modulo_ and puntos_ still holding the old pair. Updating them first would store the old ticks
// under the new module. Answering no drops the changes, because the tree and the delegates are
// then read again.
void frmPermisos::CambioDeModulo() {
  if (modificado_ && CampoMostrar() &&
      ServicioMensajes::MsgBox(cadena(35775), vb::YesNo | vb::Question, windowTitle()) == vb::Yes)
    Local_GuardarRegistro();  // the state of the previous module and group of points
  modulo_ = ModuloActual();
  if (grupoCliente_->count() > 0) puntos_ = grupoCliente_->currentText();
  if (!CampoMostrar()) return;
  cargarArbol(grupoActual(), modulo_);
  actualizarPertenencia();
  cargarGruposDelegados();
}

void frmPermisos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (bEliminar()) bEliminar()->setVisible(false);
  if (!arbol_) return;
  // The selector, its label and the membership box appear only on a web server. Elsewhere they are
  // filled all the same, since puntos_ is taken from the box for reading and saving grants.
  const bool web = mostrar && servidorWeb_;
  grupoCliente_->setVisible(web);
  lblGrupoCliente_->setVisible(web);
  asignado_->setVisible(web);
  descripcion_->setReadOnly(true);
  // The fields' lock follows the edit right; the tools follow their own.
  marcoCampos()->setEnabled(true);
  // The administrators' tree stays locked even for a user with the edit right, since its ticks
  // come from a rule and not from stored grants.
  const bool editable = !esAdministradores() && PermitirEdicion();
  arbol_->setEnabled(editable);
  if (bGuardar()) bGuardar()->setEnabled(editable);
  for (QPushButton* b : {exportar_, importar_}) {
    b->setVisible(mostrar);
    b->setEnabled(PermitirEdicion() && mostrar);
  }
  for (QPushButton* b : {copiarDesde_, informe_}) {
    b->setVisible(mostrar);
    b->setEnabled(mostrar);
  }
  for (QPushButton* b : {agregarDelegado_, optimizar_}) b->setEnabled(PermitirEdicion());
  actualizarBotonQuitar();
}

void frmPermisos::local_FocoPrimerCampo() {
  if (CampoMostrar()) arbol_->setFocus(Qt::OtherFocusReason);
}

// Only existing groups are edited: a code that is not one is refused.
void frmPermisos::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

// Repeats the condition that disables the button, so a save started in another way also stops
// here, before the base card's own steps.
void frmPermisos::bGuardar_Click() {
  if (esAdministradores() || !PermitirEdicion()) return;
  FichaEstandar::bGuardar_Click();
}

// Hands over the full state for one module and group of points: every ticked node counts by its
// own number, parents and children alike, together with the whole delegate list. modificado_ is
// cleared only once the store accepts, so after a failed save the next change of module still
// offers to save.
bool frmPermisos::Local_GuardarRegistro() {
  QList<qint32> marcados;
  for (QTreeWidgetItemIterator it(arbol_); *it; ++it)
    if ((*it)->checkState(0) == Qt::Checked) marcados << numeroDe(*it);
  QStringList lista;
  for (int i = 0; i < delegados_->count(); ++i) lista << delegados_->item(i)->text();
  if (!AlmacenPermisos(db_).Guardar(grupoActual(), modulo_, puntos_, marcados, lista)) return false;
  modificado_ = false;
  return true;
}

void frmPermisos::bAgregarGrupoDelegado_Click() {
  PeticionVentanaBusqueda p;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Neither the group itself nor the administrators are offered as delegates.
  p.vSQL = QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo <> %1 AND idGrupo <> %2 ORDER BY idGrupo")
               .arg(s.Strg(grupoActual(), false), s.Strg(AlmacenPermisos::kGrupoAdministradores, false));
  p.FormOrigen = this;
  p.TituloVentana = QStringLiteral("Grupo");
  QString elegido;
  qint32 total = 0;
  Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total);
  if (!elegido.isEmpty()) {
    QStringList listados;
    for (int i = 0; i < delegados_->count(); ++i) listados << delegados_->item(i)->text();
    // One choice can bring in several groups, worked out from those already listed. The rows are
    // added on screen only and are stored by the next save.
    const QStringList nuevos = AlmacenPermisos(db_).DelegadosAlAgregar(elegido, puntos_, listados);
    for (const QString& g : nuevos) {
      // The group itself never becomes its own delegate.
      if (g.compare(grupoActual(), Qt::CaseInsensitive) == 0) continue;
      delegados_->addItem(g);
      delegados_->setCurrentRow(delegados_->count() - 1);
    }
  }
  actualizarBotonQuitar();
}

// takeItem hands the item over to the caller, who has to delete it. With no row selected it
// returns null, and the delete then does nothing. The removal is stored by the next save.
void frmPermisos::bQuitarGrupoDelegado_Click() {
  delete delegados_->takeItem(delegados_->currentRow());
  actualizarBotonQuitar();
}

void frmPermisos::bExportar_Click() {
  if (!PermitirEdicion()) return;
  // The proposed name ends in the company code: company 01 gets a file ending in "_01.xml".
  const QString inicial = FileTool().Ruta_MisDocumentos() + QStringLiteral("/PermisosVelmora_") +
                          Servicio<ServiciosCompania>()->DatosCompania().idCompania + QStringLiteral(".xml");
  const QString ruta = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar Permisos en formato XML"), inicial,
                                                    QStringLiteral("Archivos XML (*.xml)"));
  if (!ruta.isEmpty()) ExportarA(ruta);
}

bool frmPermisos::ExportarA(const QString& ruta) {
  const std::optional<QByteArray> xml = TransferenciaPermisos(db_).Exportar();
  if (!xml) return false;  // the data layer has shown its error
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
  // open or a short write leaves an earlier export as it was. The conditions run in this order and
  // stop at the first failure, so an incomplete file is not committed.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(*xml) != xml->size() || !f.commit()) {
    ServicioMensajes::MsgBox(f.errorString(), vb::Critical, QStringLiteral("Error"));
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Archivo de permisos exportado con éxito"), vb::OKOnly | vb::Question,
                           nombreProducto());
  return true;
}

void frmPermisos::bImportar_Click() {
  if (!PermitirEdicion()) return;
  const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir archivo de permisos"), QString(),
                                                    QStringLiteral("Archivos XML (*.xml)"));
  if (!ruta.isEmpty()) ImportarDe(ruta);
}

// A file that cannot be opened and one that Leer cannot interpret end in the same message, because
// doc stays empty in both cases. Option 1 clears the existing grants first and option 2 adds to
// them; any other answer imports nothing.
void frmPermisos::ImportarDe(const QString& ruta) {
  if (!PermitirEdicion()) return;
  QFile f(ruta);
  std::optional<DocumentoPermisos> doc;
  if (f.open(QIODevice::ReadOnly)) doc = TransferenciaPermisos::Leer(f.readAll());
  if (!doc) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo cargar el archivo, verifique se se trate de un archivo XML válido"),
                             vb::Exclamation, nombreProducto());
    return;
  }
  // Asked before the import's transaction begins.
  const qint32 modo = elegir(2, 2, QStringLiteral("Modo de importación de los permisos"),
                             {QStringLiteral("Limpiar permisos existentes y luego importar"),
                              QStringLiteral("Dejar los permisos existentes y luego importar")});
  if (modo == 1 || modo == 2) {
    const bool ok = TransferenciaPermisos(db_).Importar(*doc, modo == 1
                                                                  ? TransferenciaPermisos::ModoImportacion::Limpiar
                                                                  : TransferenciaPermisos::ModoImportacion::Agregar);
    if (ok)
      ServicioMensajes::MsgBox(QStringLiteral("Operación finalizada"), vb::Information, nombreProducto());
    else
      ServicioMensajes::MsgBox(QStringLiteral("No se completó la operación"), vb::Exclamation, nombreProducto());
  }
  // Reached after a success, a failure and a declined choice alike. An import can change grants
  // underneath the tree, so the group is not simply left on screen.
  bCancelar_Click(false);
}

void frmPermisos::bOptimizar_Click() {
  if (!PermitirEdicion()) return;
  if (delegados_->count() == 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Para utilizar este comando debe agregar algun grupo en esta lista"),
                             vb::Information, nombreProducto());
    return;
  }
  const QString texto = QStringLiteral("Este comando quitará todos los permisos del grupo ") + CodigoActual() +
                        QStringLiteral(" que también aparezcan en alguno de los grupos subordinados de esta lista. "
                                       "Con la finalidad de eliminar permisos redundantes.\n\n¿Seguro desea continuar?");
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question, QStringLiteral("Borrar permisos duplicados")) != vb::Yes)
    return;
  // Works on the stored grants of this group, module and group of points, not on the ticks, which
  // is why the tree is read again afterwards. An empty result ends without a message here, while 0
  // is reported as a count.
  const std::optional<qint32> n = HerramientasPermisos(db_).Optimizar(grupoActual(), puntos_, modulo_);
  if (!n) return;
  cargarArbol(grupoActual(), modulo_);
  ServicioMensajes::MsgBox(QStringLiteral("Operación Finalizada\nPermisos limpiados: %1").arg(*n), vb::Information,
                           nombreProducto());
}

void frmPermisos::bInforme_Click() {
  const QString g = CodigoActual();
  // The option number doubles as the Listado value, so the order of these texts has to follow that
  // enumeration. The range check below keeps any other answer out of the cast.
  const qint32 opcion = elegir(3, 1, QStringLiteral("¿Qué permisos desea listar?"),
                               {QStringLiteral("Permisos de ") + g + QStringLiteral(" y subordinados"),
                                QStringLiteral("Solo permisos definidos en ") + g,
                                QStringLiteral("Solo permisos de grupos subordinados")});
  if (opcion < 1 || opcion > 3) return;
  PeticionVentanaBusqueda p;
  p.vSQL = HerramientasPermisos(db_).SQLListado(grupoActual(), puntos_, static_cast<HerramientasPermisos::Listado>(opcion));
  p.FormOrigen = this;
  p.TituloVentana = QStringLiteral("Listado de Permisos Efectivos del Grupo ") + g +
                    QStringLiteral(", Grupo de puntos: ") + grupoCliente_->currentText();
  // Option 1 keeps the plain title. For group VENTAS, option 2 appends " (Solo permisos definidos
  // en VENTAS)".
  if (opcion == 2) p.TituloVentana += QStringLiteral(" (Solo permisos definidos en ") + g + u')';
  if (opcion == 3) p.TituloVentana += QStringLiteral(" (Solo permisos definidos en grupos subordinados a ") + g + u')';
  p.CaptionBotonCerrar = QStringLiteral("&Cerrar");
  p.MostrarSiempre = true;
  QString r;
  qint32 total = 0;
  Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, r, total);
}

// Copies by ticking nodes on screen; no grant is written until the user saves. Closing either
// search window without a choice, or answering no, leaves the tree untouched.
void frmPermisos::bCopiarDesde_Click() {
  if (!PermitirEdicion()) {
    QApplication::beep();
    return;
  }
  PeticionVentanaBusqueda p;
  p.vSQL = HerramientasPermisos(db_).SQLGruposOrigenCopia();
  p.FormOrigen = this;
  p.TituloVentana = QStringLiteral("Seleccione el grupo desde donde se copiarán los permisos");
  QString origen;
  qint32 total = 0;
  Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, origen, total);
  if (origen.isEmpty()) return;
  // The groups of points offered are those of the selector.
  QString puntos = AlmacenPermisos::kGrupoPuntosPropio;
  // Asked only when there is more than one group of points; otherwise the own group is used.
  // puntos is emptied first, so that a window closed without a choice can be told from a choice.
  if (grupoCliente_->count() > 1) {
    PeticionVentanaBusqueda q;
    q.vSQL = QStringLiteral("SELECT idGrupo, idGrupo AS %1 FROM GruposPuntos").arg(db_.Sintaxis().nC(QStringLiteral("Codigo")));
    q.FormOrigen = this;
    q.TituloVentana = QStringLiteral("Seleccione el grupo de puntos");
    puntos.clear();
    Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(q, puntos, total);
    if (puntos.isEmpty()) return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea agregar los permisos definidos en el grupo %1, grupo de "
                                              "puntos %2, módulo %3?")
                                   .arg(origen, puntos, modulo_),
                               vb::YesNo | vb::Question | vb::DefaultButton2, nombreProducto()) != vb::Yes)
    return;
  // Takes the points just chosen, not puntos_: the source may lie in another group of points,
  // while the ticks will be saved under the current one. The module is the same on both sides.
  marcar(origen, modulo_, puntos);
  ServicioMensajes::MsgBox(QStringLiteral("Permisos cargados con éxito, haga clic en Guardar para aplicar los cambios "
                                          "o en Cancelar si desea deshacerlos"),
                           vb::Information, windowTitle());
}

// itemAt gives null over empty ground, where no menu opens. The point arrives in the viewport's
// coordinates, so the viewport has to map it to the screen.
void frmPermisos::menuNodo(const QPoint& punto) {
  QTreeWidgetItem* nodo = arbol_->itemAt(punto);
  if (!nodo || !PermitirEdicion()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("mnuNodo"));
  menu.addAction(QStringLiteral("Quitar este permiso en todos los grupos"), this,
                 [this, nodo] { QuitarPermisoEnTodos(nodo); });
  menu.addAction(QStringLiteral("Mostrar Grupos con este Permiso"), this, [this, nodo] { MostrarGruposConPermiso(nodo); });
  menu.exec(arbol_->viewport()->mapToGlobal(punto));
}

// Takes effect in the database at once, without waiting for a save, hence the question with No as
// the default button. Without a result the tick stays as it was.
void frmPermisos::QuitarPermisoEnTodos(QTreeWidgetItem* nodo) {
  if (!nodo || !PermitirEdicion()) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este permiso de todos los grupos?\n\n") +
                                   nodo->text(0),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, nombreProducto()) != vb::Yes)
    return;
  const std::optional<qint32> n = HerramientasPermisos(db_).QuitarEnTodosLosGrupos(numeroDe(nodo), modulo_);
  if (!n) return;
  // The grant is already gone from the database, so the tick is cleared with the guard up.
  // Otherwise the handler would mark the tree as modified and clear the nodes below, whose numbers
  // were not part of the removal.
  cargando_ = true;
  nodo->setCheckState(0, Qt::Unchecked);
  cargando_ = false;
  ServicioMensajes::MsgBox(
      QStringLiteral("Permiso quitado con éxito de todos los grupos\n\nGrupos afectados: %1").arg(*n), vb::Information,
      nombreProducto());
}

// The list is for reading only: whatever the search window returns in r and total is dropped.
void frmPermisos::MostrarGruposConPermiso(QTreeWidgetItem* nodo) {
  if (!nodo) return;
  PeticionVentanaBusqueda p;
  p.vSQL = HerramientasPermisos(db_).SQLGruposConPermiso(numeroDe(nodo), modulo_);
  p.FormOrigen = this;
  p.TituloVentana = QStringLiteral("Grupos con el permiso \"%1\"").arg(nodo->text(0));
  p.CaptionBotonCerrar = QStringLiteral("Cerrar");
  p.MostrarSiempre = true;
  QString r;
  qint32 total = 0;
  Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, r, total);
}
