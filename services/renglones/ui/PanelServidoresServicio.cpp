/*
 * Lets the user build staff and role pairs for a service, kept in two lists that are read as one
 * table: row N of the assigned list belongs to row N of the role list. PrepararServidores and
 * CargarRoles come first, since they set the limit, the staff and the roles on offer. The ">" and
 * "<" buttons, double clicks and Space lead to AsignarSeleccionado or QuitarSeleccionado, and from
 * there to MoverServidor, which changes both lists together. The lists themselves hold the
 * assignment, so Servidores and Roles just read them back in order.
 */
#include "renglones/ui/PanelServidoresServicio.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsDB.h"
#include "clsRecordset.h"
#include "comisiones/clsComisionServicio.h"
#include "comunes/ConsultasDocumento.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "ui/CamposFormulario.h"

namespace {

// Positions in listas_. The assigned and role lists run in parallel, so a row added to or taken
// from one needs the same change in the other.
constexpr int kDisponible = 0;
constexpr int kAsignado = 1;
constexpr int kRol = 2;

// A staff entry's code (its data); a role entry is its text.
QString codigo(const QListWidgetItem* i) {
  // A staff entry may show more than its code, as in "S1 - Mostrador", so its text can't be used
  // as the code.
  const QVariant d = i->data(Qt::UserRole);
  return d.isValid() ? d.toString() : i->text();
}

QStringList textos(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << codigo(l->item(i));
  return r;
}

// The entry the user stands on, when it is selected.
int filaSeleccionada(const QListWidget* l) {
  // Both conditions matter: clearing a selection leaves the current entry in place, and that entry
  // must then not count as chosen.
  const QListWidgetItem* i = l->currentItem();
  return i && i->isSelected() ? l->row(i) : -1;
}

void seleccionarFila(QListWidget* l, int fila) {
  // Rows outside the list are ignored, so callers may pass 0 for an empty list or a row that a
  // removal has just made invalid.
  if (fila < 0 || fila >= l->count()) return;
  l->setCurrentRow(fila);
  l->item(fila)->setSelected(true);
}

}  // namespace

QString PanelServidoresServicio::TextoCombinacionAsignada(const QString& idPersonal, const QString& idRol) {
  return QStringLiteral("Ya está asignada esta combinación ") + idPersonal + u'/' + idRol;
}

QString PanelServidoresServicio::TextoMaximoServidores() {
  return QStringLiteral("Ya no se pueden asignar más servidores para este tipo de servicio");
}

QString PanelServidoresServicio::TextoSinRoles() {
  return QStringLiteral(
      "No hay roles de servicio que asignar: el departamento del servicio no tiene roles propios y no hay roles de "
      "servicio activos. Registre al menos un rol para poder asignar servidores.");
}

PanelServidoresServicio::PanelServidoresServicio(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pb3"));
  disponible_ = new QLabel(QStringLiteral("DISPONIBLE"), this);
  asignado_ = new QLabel(QStringLiteral("ASIGNADO"), this);
  QFont negrita = disponible_->font();
  negrita.setBold(true);
  disponible_->setFont(negrita);
  asignado_->setFont(negrita);
  for (int i = 0; i < 3; ++i) {
    listas_[i] = new QListWidget(this);
    listas_[i]->setObjectName(QStringLiteral("ListaServidores%1").arg(i));
    listas_[i]->setSelectionMode(QAbstractItemView::SingleSelection);
    // Space and Enter on the three lists are handled in eventFilter.
    listas_[i]->installEventFilter(this);
  }
  listas_[kRol]->setMaximumWidth(110);
  const char* titulos[] = {">", "<", "<<"};
  for (int i = 0; i < 3; ++i) {
    mover_[i] = new QPushButton(QString::fromLatin1(titulos[i]), this);
    mover_[i]->setObjectName(QStringLiteral("frmMover%1").arg(i));
    mover_[i]->setFixedWidth(40);
  }
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("mnuRoles"));

  connect(mover_[0], &QPushButton::clicked, this, &PanelServidoresServicio::AsignarSeleccionado);
  connect(mover_[1], &QPushButton::clicked, this, &PanelServidoresServicio::QuitarSeleccionado);
  connect(mover_[2], &QPushButton::clicked, this, &PanelServidoresServicio::QuitarTodosPedido);
  connect(listas_[kDisponible], &QListWidget::itemDoubleClicked, this, [this] { AsignarSeleccionado(); });
  connect(listas_[kAsignado], &QListWidget::itemDoubleClicked, this, [this] { QuitarSeleccionado(); });
  // A role entry can stand for its server here because the two lists share their current row; the
  // removal itself reads the selection of the assigned list.
  connect(listas_[kRol], &QListWidget::itemDoubleClicked, this, [this] { QuitarSeleccionado(); });
  // Each list pulls the other to its row. The two connections would call each other in turn, which
  // sincronizando_ stops.
  connect(listas_[kAsignado], &QListWidget::currentRowChanged, this,
          [this] { sincronizarFila(listas_[kAsignado], listas_[kRol]); });
  connect(listas_[kRol], &QListWidget::currentRowChanged, this,
          [this] { sincronizarFila(listas_[kRol], listas_[kAsignado]); });

  auto* botones = new QVBoxLayout;
  botones->addStretch(1);
  for (QPushButton* b : mover_) botones->addWidget(b);
  botones->addStretch(1);
  auto* asignados = new QHBoxLayout;
  asignados->setSpacing(0);
  asignados->addWidget(listas_[kAsignado], 2);
  asignados->addWidget(listas_[kRol], 1);
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(disponible_, 0, 0);
  g->addWidget(asignado_, 0, 2);
  g->addWidget(listas_[kDisponible], 1, 0);
  g->addLayout(botones, 1, 1);
  g->addLayout(asignados, 1, 2);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(2, 1);
  setMinimumHeight(130);
}

PanelServidoresServicio::~PanelServidoresServicio() = default;

void PanelServidoresServicio::PrepararServidores(clsDB& db, const typeDatosDepartamento& departamento,
                                                 const QString& idPersonalUsuario) {
  // The names are read before the entries are made, because agregarServidor looks each code up in
  // nombres_. Whatever was assigned before is lost, so a caller that wants servers in the list
  // must add them after this call.
  maximoServidores_ = departamento.ServicioMaximoServidores;
  listas_[kAsignado]->clear();
  listas_[kRol]->clear();
  // Sellers and servers alike; "DEF" stands in when nobody may serve.
  QStringList codigos;
  clsRecordset rs;
  if (db.AbrirRs(rs, ConsultasDocumento::SQLVendedores(db.Sintaxis(), idPersonalUsuario, true, true, false)))
    for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idPersonal"));
  if (codigos.isEmpty()) codigos << QStringLiteral("DEF");
  // If the names can't be read the hash stays empty and the entries show bare codes; assigning
  // works the same.
  nombres_.clear();
  clsRecordset n;
  if (db.AbrirRs(n, QStringLiteral("SELECT idPersonal, Nombre, Descripcion FROM Personal"),
                 {.soloAvance = true, .avisarError = false}))
    for (; !n.Eof(); n.MoveNext()) {
      QString nombre = n.Texto(QStringLiteral("Nombre")).trimmed();
      if (nombre.isEmpty()) nombre = n.Texto(QStringLiteral("Descripcion")).trimmed();
      // Keyed in upper case, as agregarServidor looks it up, so a code written in another case
      // still finds its name.
      nombres_.insert(n.Texto(QStringLiteral("idPersonal")).toUpper(), nombre);
    }
  listas_[kDisponible]->clear();
  for (const QString& c : codigos) agregarServidor(listas_[kDisponible], c);
  // The entries were added in the order of codigos, so an index there is also a row in the list.
  // Without a "DEF" the index is -1 and the first row is selected.
  const int def = static_cast<int>(codigos.indexOf(QStringLiteral("DEF")));
  seleccionarFila(listas_[kDisponible], def >= 0 ? def : 0);
}

void PanelServidoresServicio::CargarRoles(clsDB& db, const typeDatosDepartamento& departamento) {
  // Emptied before the query, so that a failure can't leave the roles of the previous item on
  // offer.
  roles_.clear();
  menu_->clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  // A department with roles of its own offers those, the highest MRU first; otherwise the active
  // general roles are offered by code. The order counts, as it is also the order of the menu.
  const bool abierta =
      departamento.Roles.isEmpty()
          ? db.AbrirRs(rs, QStringLiteral("SELECT idRol FROM RolesServicio WHERE Activo = ") + s.sTrue() +
                               QStringLiteral(" ORDER BY idRol"))
          : db.AbrirRsParam(rs,
                            QStringLiteral("SELECT idRol FROM DepartamentosRoles WHERE idDepartamento = ? "
                                           "ORDER BY MRU DESC, idRol"),
                            {s.ValorStrg(departamento.idDepartamento, false)});
  // A failed query offers no role, as one that found none: assigning then
  // says why instead of taking a role that is not this service's.
  if (!abierta) return;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString rol = rs.Texto(QStringLiteral("idRol"));
    // Taken before the role is appended, so it is the role's own position: the second role gets 1,
    // its action is named mnuRolesM1, and choosing it calls ElegirRol(1).
    const qint32 indice = static_cast<qint32>(roles_.size());
    roles_ << rol;
    QAction* a = menu_->addAction(rol);
    a->setObjectName(QStringLiteral("mnuRolesM%1").arg(indice));
    connect(a, &QAction::triggered, this, [this, indice] { ElegirRol(indice); });
  }
}

qint32 PanelServidoresServicio::NumeroRoles() const { return static_cast<qint32>(roles_.size()); }

void PanelServidoresServicio::agregarServidor(QListWidget* lista, const QString& idPersonal) {
  // The name is added only when it says more than the code: "S1" with the name "Mostrador" shows
  // "S1 - Mostrador", while "S1" named "s1", or with no name, shows "S1".
  const QString nombre = nombres_.value(idPersonal.toUpper());
  auto* i = new QListWidgetItem(nombre.isEmpty() || nombre.compare(idPersonal, Qt::CaseInsensitive) == 0
                                    ? idPersonal
                                    : idPersonal + QStringLiteral(" - ") + nombre);
  i->setData(Qt::UserRole, idPersonal);
  lista->addItem(i);
}

void PanelServidoresServicio::SeleccionarDisponible(const QString& idPersonal) {
  // With an empty or unknown code the selection stays as it was, so a caller can't take a selected
  // entry as proof that the code was found.
  if (idPersonal.isEmpty()) return;
  QListWidget* l = listas_[kDisponible];
  for (int i = 0; i < l->count(); ++i)
    if (codigo(l->item(i)).compare(idPersonal, Qt::CaseInsensitive) == 0) {
      seleccionarFila(l, i);
      l->scrollToItem(l->item(i));
      return;
    }
}

void PanelServidoresServicio::asignarSinAvisar(const QString& idRol) {
  // Makes the same checks as ElegirRol, but gives up silently, since here nobody pressed anything.
  // With a limit of 1, the first server goes in and a second one is left out.
  const int fila = filaSeleccionada(listas_[kDisponible]);
  if (fila < 0 || idRol.isEmpty()) return;
  if (!CombinacionDisponible(codigo(listas_[kDisponible]->item(fila)), idRol)) return;
  if (NumeroAsignados() >= maximoServidores_) return;
  MoverServidor(listas_[kDisponible], listas_[kAsignado], listas_[kRol], idRol);
}

void PanelServidoresServicio::AsignarServidorPredeterminado(clsDB& db, const QString& idItem,
                                                            const QString& servidorPrecargado) {
  // Only a server found among the available ones is assigned.
  auto seleccionado = [this](const QString& codigo) {
    // The earlier selection, such as the row PrepararServidores chose, has to go first; otherwise
    // an unknown code would leave it standing and the wrong server would be assigned.
    listas_[kDisponible]->clearSelection();
    SeleccionarDisponible(codigo);
    const int fila = filaSeleccionada(listas_[kDisponible]);
    // The leading :: reaches the helper function, which the lambda's parameter of the same name
    // hides.
    return fila >= 0 && ::codigo(listas_[kDisponible]->item(fila)).compare(codigo, Qt::CaseInsensitive) == 0;
  };
  if (servidorPrecargado.isEmpty()) {
    qint16 modo = 0;
    Monto monto;
    Monto tdc;
    QString servidor;
    QString rol;
    bool exito = false;
    // Of the values filled in here only the server and the role are used; an empty role ends in
    // asignarSinAvisar without an assignment.
    if (!clsComisionServicio(db).InfoDepartamento(idItem, modo, monto, tdc, servidor, rol, exito)) return;
    if (servidor.isEmpty() || !seleccionado(servidor)) return;
    asignarSinAvisar(rol);
    return;
  }
  if (!seleccionado(servidorPrecargado)) return;
  // With several roles the preset server stays selected and the user picks the role.
  if (NumeroRoles() == 1) asignarSinAvisar(roles_.front());
}

void PanelServidoresServicio::CargarAsignados(const QStringList& servidores, const QStringList& roles) {
  // Adds to what the lists already hold and applies neither the limit nor the check for repeated
  // pairs. A server without a role at its position gets an empty one: three servers and two roles
  // still give three rows in both lists.
  for (qsizetype i = 0; i < servidores.size(); ++i) {
    agregarServidor(listas_[kAsignado], servidores[i]);
    listas_[kRol]->addItem(roles.value(i));
  }
  seleccionarFila(listas_[kAsignado], 0);
  seleccionarFila(listas_[kRol], 0);
}

void PanelServidoresServicio::EscribirServidores(typeLineaServicio& linea) const {
  linea.Servidores = Servidores();
  linea.Roles = Roles();
}

QStringList PanelServidoresServicio::Servidores() const { return textos(listas_[kAsignado]); }
QStringList PanelServidoresServicio::Roles() const { return textos(listas_[kRol]); }
// Counts pairs, not people: one server assigned with two roles takes two places of the limit.
qint32 PanelServidoresServicio::NumeroAsignados() const { return listas_[kAsignado]->count(); }

void PanelServidoresServicio::EnfocarDisponibles() {
  // Asks whether the list would show within its window, so the focus can also be set before the
  // window itself is on screen.
  if (listas_[kDisponible]->isVisibleTo(window())) listas_[kDisponible]->setFocus(Qt::OtherFocusReason);
}

void PanelServidoresServicio::AsignarSeleccionado() {
  if (roles_.isEmpty()) {
    ServicioMensajes::MsgBox(TextoSinRoles(), vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  // A single role needs no menu, but it still passes through ElegirRol and its checks, like a role
  // picked from the menu.
  if (roles_.size() == 1) {
    ElegirRol(0);
    return;
  }
  CamposFormulario::PopupMenuBoton_STD(mover_[0], menu_, this);
}

void PanelServidoresServicio::QuitarSeleccionado() {
  // The empty role is what tells MoverServidor to remove. Nothing is put back among the available
  // staff, because assigning never took the entry out of there.
  MoverServidor(listas_[kAsignado], listas_[kDisponible], listas_[kRol], QString());
}

bool PanelServidoresServicio::CombinacionDisponible(const QString& idPersonal, const QString& idRol) const {
  // Codes and roles are compared exactly, case included. The same server with another role counts
  // as a different pair.
  for (int i = 0; i < listas_[kAsignado]->count(); ++i)
    if (codigo(listas_[kAsignado]->item(i)) == idPersonal && i < listas_[kRol]->count() &&
        listas_[kRol]->item(i)->text() == idRol)
      return false;
  return true;
}

void PanelServidoresServicio::ElegirRol(qint32 indice) {
  // The repeated pair is checked before the limit, so with a limit of 1 and that pair already
  // assigned the user reads about the pair, not the limit. With no server selected the code is
  // empty, and if there is still room MoverServidor answers with a beep.
  if (indice < 0 || indice >= roles_.size()) return;
  const QString rol = roles_[indice];
  const int fila = filaSeleccionada(listas_[kDisponible]);
  const QString servidor = fila >= 0 ? codigo(listas_[kDisponible]->item(fila)) : QString();
  if (!CombinacionDisponible(servidor, rol)) {
    listas_[kDisponible]->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(TextoCombinacionAsignada(servidor, rol), vb::Exclamation, window()->windowTitle());
    return;
  }
  if (NumeroAsignados() >= maximoServidores_) {
    listas_[kAsignado]->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(TextoMaximoServidores(), vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  MoverServidor(listas_[kDisponible], listas_[kAsignado], listas_[kRol], rol);
}

void PanelServidoresServicio::MoverServidor(QListWidget* origen, QListWidget* destino, QListWidget* roles,
                                            const QString& rol) {
  // Read once and kept, because the same row number has to be used for both lists after the first
  // removal has moved the selection.
  const int fila = filaSeleccionada(origen);
  if (fila < 0) {
    QApplication::beep();
    return;
  }
  if (!rol.isEmpty()) {
    // The clone carries the code along with the text, and the original stays available so that the
    // server can be given another role.
    destino->addItem(origen->item(fila)->clone());
    roles->addItem(rol);
    seleccionarFila(destino, destino->count() - 1);
    seleccionarFila(roles, roles->count() - 1);
    return;
  }
  // takeItem hands the entry over to the caller, so it has to be deleted here.
  delete origen->takeItem(fila);
  if (fila < roles->count()) delete roles->takeItem(fila);
  // The first entry, then the one that took the removed one's place.
  seleccionarFila(origen, 0);
  seleccionarFila(roles, 0);
  seleccionarFila(origen, fila);
  seleccionarFila(roles, fila);
}

void PanelServidoresServicio::sincronizarFila(QListWidget* desde, QListWidget* hacia) {
  // Selecting a row in the other list fires its own row change, which would come straight back
  // here.
  if (sincronizando_) return;
  sincronizando_ = true;
  const int fila = desde->currentRow();
  // While a pair is being added or removed the lists differ in length for a moment, so the row may
  // not exist on the other side yet.
  if (fila >= 0 && fila < hacia->count()) seleccionarFila(hacia, fila);
  sincronizando_ = false;
}

bool PanelServidoresServicio::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Handled keys return true, so the list's own reaction to them does not run as well. Space on
    // the role list removes the pair, just as on the assigned list.
    if (k->key() == Qt::Key_Space) {
      if (objeto == listas_[kDisponible]) AsignarSeleccionado();
      else QuitarSeleccionado();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      int tecla = 13;
      ZelC_FuncionesControles::EnterComoTab(tecla, qobject_cast<QWidget*>(objeto));
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
