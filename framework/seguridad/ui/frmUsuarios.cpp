/*
 * Shows one user of the system for viewing, creating or editing, and stores what was changed.
 * Loading goes from AlmacenUsuarios into a DatosUsuarioFicha and from there into the fields;
 * saving runs the other way, after local_ValidarCampos has accepted the input. Whether the card is
 * adding or editing, kept through Agregar, decides if the password boxes or the credentials button
 * are offered, so it has to be set before local_MostrarCampos runs. The group box is governed by
 * two values set on loading: grupoPropio_, a group the list does not offer by itself, and
 * administrador_, which locks the box and silences the warning about groups without permissions.
 * Cards opened from the buttons may refill the boxes, so the special entries are put back
 * afterwards.
 */
#include "seguridad/ui/frmUsuarios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/AlmacenUsuarios.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/DatosUsuarioFicha.h"
#include "seguridad/GrupoSinPermisos.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"
#include "ServiciosSeguridad.h"

// Stands at index 0 of the salesperson box and means no limit. Saving goes by the position, not
// the text: an index above 0 is a limit.
const QString frmUsuarios::kTodos = QStringLiteral("(Todos)");
// Told both when a save and when a change of credentials is refused for this user.
const QString frmUsuarios::kAvisoDEF = QStringLiteral(
    "No se permite modificar al usuario DEF desde esta ficha. Para modificar la contraseña del usuario DEF inicie "
    "sesión como tal y luego haga clic en menu Sistema y luego en Cambiar mi contraseña.");

namespace {

constexpr int kIconoAbrirFicha = 101;
// Number of the text that mensajeFalta puts before the name of the field.
constexpr int kDebeIngresarValor = 10007;

// A free function, since the base constructor needs the definition before any member of the card
// exists.
FichaEstandar::Definicion definicionUsuarios() {
  FichaEstandar::Definicion d;
  d.Ficha = frmUsuarios::kFicha;
  d.Permiso = 20027;
  d.Tabla = QStringLiteral("Usuarios");
  d.CampoClave = QStringLiteral("idUsuario");
  return d;
}

// The button has no parent yet; the layout it is added to gives it one. Without
// setAutoDefault(false), Enter pressed in a field of a dialog could press the button.
QPushButton* botonAbrir(const QString& nombre) {
  auto* b = new QPushButton;
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  CodeJockDrawable::AsignarIconoControl(b, kIconoAbrirFicha, TamanoBaseIcono16);
  return b;
}

// Works on a copy because remove changes the string in place. The colon of a caption is dropped:
// "Grupo:" ends the message as "Grupo".
QString mensajeFalta(const QString& campo) {
  return TextosFichas::texto(kDebeIngresarValor) + QString(campo).remove(QLatin1Char(':'));
}

}  // namespace

frmUsuarios::frmUsuarios(QWidget* parent) : FichaEstandar(definicionUsuarios(), parent) {
  setObjectName(QStringLiteral("frmUsuarios"));
  setWindowTitle(QStringLiteral("Usuarios del Sistema"));
  IconosForm::EstablecerIconoFormulario(this);

  auto* raiz = new QVBoxLayout(marcoCampos());
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* l = new QFormLayout;
  raiz->addLayout(l);

  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setStatusTip(QStringLiteral("Nombre del usuario"));
  l->addRow(QStringLiteral("Nombre:"), descripcion_);

  grupo_ = new QComboBox;
  grupo_->setObjectName(QStringLiteral("cmbGrupo"));
  grupo_->setStatusTip(QStringLiteral("Grupo al que pertenece el usuario"));
  abrirGrupo_ = botonAbrir(QStringLiteral("bAbrirGrupo"));
  auto* filaGrupo = new QHBoxLayout;
  filaGrupo->addWidget(grupo_, 1);
  filaGrupo->addWidget(abrirGrupo_);
  l->addRow(QStringLiteral("Grupo:"), filaGrupo);
  sinPermisos_ = new QLabel;
  sinPermisos_->setObjectName(QStringLiteral("lblSinPermisos"));
  sinPermisos_->setWordWrap(true);
  sinPermisos_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  sinPermisos_->hide();
  l->addRow(sinPermisos_);
  // Connected only once sinPermisos_ exists, because the slot writes to it. The signal also comes
  // when code clears or refills the box, not just when the user chooses.
  connect(grupo_, &QComboBox::currentTextChanged, this, [this] { revisarPermisosGrupo(); });

  vendedor_ = new QComboBox;
  vendedor_->setObjectName(QStringLiteral("cmbVendedor"));
  abrirVendedor_ = botonAbrir(QStringLiteral("bAbrirVendedor"));
  auto* filaVendedor = new QHBoxLayout;
  filaVendedor->addWidget(vendedor_, 1);
  filaVendedor->addWidget(abrirVendedor_);
  l->addRow(QStringLiteral("Limitar a Vendedor:"), filaVendedor);

  email_ = new QLineEdit;
  email_->setObjectName(QStringLiteral("txtEmail"));
  l->addRow(QStringLiteral("Dirección e-mail:"), email_);

  // A new user is given his password as he is created: a user without one
  // could not log in, or anyone could as him.
  clave_ = new QLineEdit;
  clave_->setObjectName(QStringLiteral("txtClave"));
  confirmacion_ = new QLineEdit;
  confirmacion_->setObjectName(QStringLiteral("txtConfirmarClave"));
  for (QLineEdit* c : {clave_, confirmacion_}) {
    c->setEchoMode(QLineEdit::Password);
    c->setMaxLength(CredencialesUsuario::kLongitudMaximaClave);
    c->setPlaceholderText(CredencialesUsuario::TextoLongitudMaximaClave());
  }
  lblClave_ = new QLabel(QStringLiteral("Contraseña:"));
  lblConfirmacion_ = new QLabel(QStringLiteral("Confirmar contraseña:"));
  l->addRow(lblClave_, clave_);
  l->addRow(lblConfirmacion_, confirmacion_);

  acceso_ = new QCheckBox(QStringLiteral("Puede utilizar el sistema"));
  acceso_->setObjectName(QStringLiteral("chkPermitirAcceso"));
  gerencial_ = new QCheckBox(QStringLiteral("Recibe email gerencial"));
  gerencial_->setObjectName(QStringLiteral("chkRecibeEmail0"));
  copias_ = new QCheckBox(QStringLiteral("Recibe todos los emails"));
  copias_->setObjectName(QStringLiteral("chkRecibeEmail1"));
  vweb_ = new QCheckBox(QStringLiteral("Aparece en los puntos VelmoraWeb"));
  vweb_->setObjectName(QStringLiteral("chkVWEB"));
  for (QCheckBox* c : {acceso_, gerencial_, copias_, vweb_}) l->addRow(c);

  auto* listas = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel(QStringLiteral("Restringir el acceso solo a estas sucursales: ")));
  companias_ = new QListWidget;
  companias_->setObjectName(QStringLiteral("liCompanias"));
  izquierda->addWidget(companias_, 1);
  auto* nota = new QLabel(QStringLiteral("Si no hay ninguna sucursal marcada, significa que este usuario tendrá "
                                         "acceso a todas las sucursales."));
  nota->setWordWrap(true);
  izquierda->addWidget(nota);
  listas->addLayout(izquierda, 1);
  puntos_ = new QListWidget;
  puntos_->setObjectName(QStringLiteral("liPuntos"));
  listas->addWidget(puntos_, 1);
  raiz->addLayout(listas, 1);

  contrasenas_ = new QPushButton(QStringLiteral("Contraseñas y C&redenciales"), this);
  contrasenas_->setObjectName(QStringLiteral("bContrasenas"));
  contrasenas_->setAutoDefault(false);
  // Positions count from 0, so the button becomes the third item of the row.
  botonera()->insertWidget(2, contrasenas_);

  // Normalises the name when the box is left or Enter is pressed: " ana " becomes "ANA". The box
  // itself is the context object, so the connection ends with it.
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });
  filtro().alValidar(email_, [](QWidget* caja, bool& cancelar) { CamposFormulario::CampoEmailValidate(caja, cancelar); });
  connect(contrasenas_, &QPushButton::clicked, this, [this] { bContrasenas_Click(); });
  connect(abrirGrupo_, &QPushButton::clicked, this, [this] { bAbrirGrupo_Click(); });
  connect(abrirVendedor_, &QPushButton::clicked, this, [this] { bAbrirVendedor_Click(); });

  MemoriaVentana::Instalar(this);
  // Starts with the fields hidden; Local_LlenarForm shows them once a user has been read.
  local_MostrarCampos(false);
}

QString frmUsuarios::CodigoPredeterminado() const { return AlmacenUsuarios::kUsuarioDEF; }

bool frmUsuarios::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

// Returns false when the user, the groups or the salespeople cannot be read. The fields are filled
// step by step, so a failure at one of the lists leaves those before it already changed.
bool frmUsuarios::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  DatosUsuarioFicha d;
  const LecturaFicha r = db ? AlmacenUsuarios(*db).Leer(a.id, a.vAgregar, d) : LecturaFicha::Error;
  // A missing database counts as an error too, told apart here from the other outcomes of a failed
  // read. Returning at this point is also what makes the use of *db below valid.
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  AlmacenUsuarios almacen(*db);
  if (a.LlenarCampos) {
    const int largo = almacen.LongitudDescripcion();
    // The limit goes in before the text, which QLineEdit cuts to fit it. A length of 0 or less
    // leaves the present limit alone.
    if (largo > 0) descripcion_->setMaxLength(largo);
    descripcion_->setText(d.Descripcion);
    email_->setText(d.email);
  }
  // Takes what Leer gave for a new user as well, unlike the other three boxes, which start
  // unticked for him.
  acceso_->setChecked(d.PermitirAcceso);

  QStringList grupos;
  if (!almacen.LeerGrupos(grupos)) return false;
  grupo_->clear();
  grupo_->addItems(grupos);
  // With no groups the index is -1, which local_ValidarCampos later rejects. Otherwise the first
  // group stands until the user's own is selected below.
  grupo_->setCurrentIndex(grupos.isEmpty() ? -1 : 0);
  // A stored user is shown under his own group even where the list does
  // not offer it (the administrators'): showing another would have a save
  // that changes nothing else put him in that one. It is offered to him
  // alone; a new user is never given it.
  grupoPropio_.clear();
  // MatchFixedString ignores case, so a stored "ventas" is found in a list that has "VENTAS" and
  // is not offered twice.
  if (!a.vAgregar && !d.idGrupo.isEmpty() && grupo_->findText(d.idGrupo, Qt::MatchFixedString) < 0)
    grupoPropio_ = d.idGrupo;
  // Must come before the selection, which can only land on an entry already in the list.
  ofrecerGrupoPropio();
  if (!d.idGrupo.isEmpty()) SeleccionTextoCombo::Seleccionar(grupo_, d.idGrupo, true, false);
  // Set after the box was refilled, so the signals sent meanwhile still saw the value of the user
  // shown before. That is why the warning is worked out again right after this, and
  // local_MostrarCampos must also come later, as it locks the group by this value.
  administrador_ = !a.vAgregar && d.idGrupo.compare(AlmacenUsuarios::kGrupoAdministradores, Qt::CaseInsensitive) == 0;
  revisarPermisosGrupo();

  QStringList vendedores;
  if (!almacen.LeerVendedores(vendedores)) return false;
  vendedor_->clear();
  vendedor_->addItem(kTodos);
  vendedor_->addItems(vendedores);
  vendedor_->setCurrentIndex(0);
  if (!a.vAgregar && !d.AsignarVendedor.isEmpty())
    SeleccionTextoCombo::Seleccionar(vendedor_, d.AsignarVendedor, true, false);

  // The mode has to be set first: local_MostrarCampos reads it to choose between the password
  // boxes and the credentials button.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  vweb_->setChecked(!a.vAgregar && d.FijarEnPuntosVelmoraWEB);
  gerencial_->setChecked(!a.vAgregar && d.RecibeEmailGerencial);
  copias_->setChecked(!a.vAgregar && d.RecibeCopiaDeEmailEnviados);
  llenarLista(companias_, d.sucursales);
  llenarLista(puntos_, d.puntos);
  return true;
}

// The keys of each entry travel in the item's UserRole and come back through leerLista, so only
// the mark can change between loading and saving. An item built with the list as parent is added
// to it and owned by it.
void frmUsuarios::llenarLista(QListWidget* lista, const QList<EntradaMarcable>& entradas) {
  lista->clear();
  for (const EntradaMarcable& e : entradas) {
    auto* item = new QListWidgetItem(e.texto, lista);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(e.marcada ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, e.claves);
  }
}

// Returns the unmarked entries too, in list order, so the store receives the whole list and not
// just the ticked part.
QList<EntradaMarcable> frmUsuarios::leerLista(const QListWidget* lista) {
  QList<EntradaMarcable> r;
  for (int i = 0; i < lista->count(); ++i) {
    const QListWidgetItem* item = lista->item(i);
    r.append(EntradaMarcable{item->text(), item->data(Qt::UserRole).toStringList(),
                             item->checkState() == Qt::Checked});
  }
  return r;
}

// Runs the base first so that the settings here have the last word. With the fields shown, a new
// user gets the password boxes, and a stored one gets the credentials button if editing is
// allowed; with them hidden, neither appears.
void frmUsuarios::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool servidor = Core::EsServidorVWEB();
  // Hiding the list keeps its entries and marks, so a save still passes them on where the list is
  // not seen.
  if (puntos_) puntos_->setVisible(mostrar && servidor);
  if (contrasenas_) contrasenas_->setVisible(mostrar && !Agregar() && PermitirEdicion());
  for (QWidget* w : std::initializer_list<QWidget*>{lblClave_, clave_, lblConfirmacion_, confirmacion_})
    if (w) w->setVisible(mostrar && Agregar());
  // A password typed for a user who was never saved must not remain in the boxes for the next one.
  if (!mostrar || !Agregar())
    for (QLineEdit* c : {clave_, confirmacion_})
      if (c) c->clear();
  // Without the right to edit the marks cannot change either.
  for (QListWidget* lista : {companias_, puntos_})
    if (lista) lista->setEnabled(PermitirEdicion());
  // The group card can be looked at by anyone who may see this one.
  if (abrirGrupo_) abrirGrupo_->setEnabled(true);
  // The card neither makes nor unmakes administrators (the store keeps an
  // administrator one): his group is shown, not offered to change.
  if (grupo_ && administrador_) grupo_->setEnabled(false);
  // While a user is shown, Tab passes over the code box and only a click enters it; with the
  // fields hidden, Tab reaches it again.
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmUsuarios::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Stops at the first failure, puts the focus on the field at fault and tells the user. It also
// changes fields: the salesperson may be reset and the name is normalised, so it has to run before
// the values are collected.
bool frmUsuarios::local_ValidarCampos() {
  // A user listed in the web-service points is never limited to a salesperson.
  if (vweb_->isChecked()) vendedor_->setCurrentIndex(0);
  // Repeated here because editingFinished comes only with Enter or the loss of focus, and a save
  // can start without either.
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, mensajeFalta(TextosFichas::texto(TextosFichas::kCaptionDescripcion)),
                                       windowTitle(), vb::Exclamation);
    return false;
  }
  // The index is -1 when there is no group to choose, as in a new installation.
  if (grupo_->currentIndex() < 0) {
    grupo_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(mensajeFalta(QStringLiteral("Grupo:")), vb::Exclamation, windowTitle());
    return false;
  }
  // Only a new user has a password on this card. Both boxes are compared without surrounding
  // spaces, and the save trims the password in the same way, so what was checked is what is
  // stored.
  if (Agregar()) {
    const QString clave = clave_->text().trimmed();
    // Stays null while the password passes; otherwise it names the box that gets the focus and the
    // balloon.
    QLineEdit* caja = nullptr;
    QString texto;
    if (clave.isEmpty()) {
      caja = clave_;
      texto = QStringLiteral("Debe introducir la contraseña del nuevo usuario");
    } else if (!CredencialesUsuario::LongitudClaveValida(clave)) {
      caja = clave_;
      texto = QStringLiteral("La contraseña puede tener hasta %1 caracteres").arg(CredencialesUsuario::kLongitudMaximaClave);
    } else if (clave.compare(confirmacion_->text().trimmed(), Qt::CaseInsensitive) != 0) {
      // Passwords do not depend on letter case.
      caja = confirmacion_;
      texto = QStringLiteral("Las contraseñas deben coincidir");
    }
    if (caja) {
      caja->setFocus(Qt::OtherFocusReason);
      BalonesEdicion::XP_MessageBoxBalon(caja, texto, windowTitle(), vb::Exclamation);
      return false;
    }
  }
  return true;
}

// Whatever can refuse the save is checked before Guardar is called: the DEF user, the fields, the
// database, the credential services and, for a new user, a code already taken. False means that
// the card stays as the user left it, apart from the changes made by validation.
bool frmUsuarios::Local_GuardarRegistro() {
  const QString codigo = CodigoActual().trimmed().toUpper();
  if (AlmacenUsuarios::EsDEF(codigo)) {
    ServicioMensajes::MsgBox(kAvisoDEF, vb::Information, windowTitle());
    return false;
  }
  if (!local_ValidarCampos()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosUsuarioFicha d;
  d.idUsuario = codigo;
  d.Descripcion = descripcion_->text();
  d.idGrupo = grupo_->currentText();
  // Both index 0 (kTodos) and -1 (nothing chosen) give an empty salesperson, that is, no limit.
  d.AsignarVendedor = vendedor_->currentIndex() > 0 ? vendedor_->currentText() : QString();
  d.email = email_->text().trimmed();
  d.PermitirAcceso = acceso_->isChecked();
  d.RecibeEmailGerencial = gerencial_->isChecked();
  d.RecibeCopiaDeEmailEnviados = copias_->isChecked();
  d.FijarEnPuntosVelmoraWEB = vweb_->isChecked();
  d.sucursales = leerLista(companias_);
  d.puntos = leerLista(puntos_);
  const bool nuevo = Agregar();
  if (nuevo) d.claveInicial = clave_->text().trimmed();
  // The credential services are asked for before anything begins.
  if (nuevo && !RegistroServicios::Instalado<ServiciosSeguridad>()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se puede crear el usuario: el cambio de contraseña no está disponible "
                                            "en esta instalación."),
                             vb::Exclamation, windowTitle());
    return false;
  }
  // A code taken (by another station since the card proposed it) is told
  // once, in plain words.
  if (nuevo &&
      UtilidadesFicha::CodigoTomado(*db, QStringLiteral("Usuarios"), QStringLiteral("idUsuario"), codigo, windowTitle()))
    return false;
  // Taken just before the save to learn whether the database has shown an error of its own. If the
  // count goes from 3 to 4, the user has been told and the card keeps quiet; if it is still 3, the
  // card gives its own message.
  const qint64 avisados = db->ErroresMostrados();
  // The user and his first password stand or fall together.
  if (!AlmacenUsuarios(*db).Guardar(d, nuevo)) {
    // Nothing of the save was kept; the user hears why once: from the
    // database when it refused, else from the card.
    if (db->ErroresMostrados() == avisados)
      ServicioMensajes::MsgBox(nuevo ? QStringLiteral("Error al intentar agregar un nuevo registro")
                                     : QStringLiteral("Error al intentar actualizar esta ficha o registro"),
                               vb::Exclamation, windowTitle());
    return false;
  }
  // The password is stored by now, so it does not stay in the boxes. After a failed save they are
  // left filled for another try.
  for (QLineEdit* c : {clave_, confirmacion_}) c->clear();
  // Called after an update as well as after an insert.
  RegistroAgregado(codigo);
  return true;
}

// Without a database nothing is deleted and the answer is false.
bool frmUsuarios::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenUsuarios(*db).Eliminar(CodigoActual());
}

void frmUsuarios::bContrasenas_Click() {
  // The same conditions that make the button visible, checked again for a call that does not come
  // from a visible button.
  if (!CampoMostrar() || Agregar() || !PermitirEdicion()) return;
  const QString codigo = CodigoActual().trimmed().toUpper();
  if (AlmacenUsuarios::EsDEF(codigo)) {
    ServicioMensajes::MsgBox(kAvisoDEF, vb::Information, windowTitle());
    return;
  }
  descripcion_->setFocus(Qt::OtherFocusReason);
  Servicio<ServiciosSeguridad>()->EditarCredencialesUsuario(this, codigo, false, true, true);
}

// Works with three answers: true shows the warning, while false and no answer at all hide it.
// There is no answer without a database, with an empty group box or for an administrator.
void frmUsuarios::revisarPermisosGrupo() {
  clsDB* db = Core::BaseDatosAplicacion();
  const QString grupo = grupo_->currentIndex() >= 0 ? grupo_->currentText() : QString();
  // Nothing is said before a group is offered to choose (a new
  // installation gives the first one from here).
  // An administrator holds every right whatever group the card shows.
  const std::optional<bool> sin = db && grupo_->count() > 0 && !administrador_
                                      ? GrupoSinPermisos(*db).SinPermisos(grupo)
                                      : std::optional<bool>();
  sinPermisos_->setText(GrupoSinPermisos::TextoFichaUsuario(grupo));
  sinPermisos_->setVisible(sin.value_or(false));
}

// Can be called after each refill: it does nothing if there is no such group or it is already
// listed. The choice is restored by its text, since the insertion moves every position by one:
// with A chosen in A, B, adding X gives X, A, B and A stays chosen.
void frmUsuarios::ofrecerGrupoPropio() {
  if (grupoPropio_.isEmpty() || grupo_->findText(grupoPropio_, Qt::MatchFixedString) >= 0) return;
  const QString elegido = grupo_->currentText();
  grupo_->insertItem(0, grupoPropio_);
  if (!elegido.isEmpty()) SeleccionTextoCombo::Seleccionar(grupo_, elegido, true, false);
}

// Takes one of two paths, by whether the box already offers a group. The query leaves out the
// administrators' group in both, so it cannot be picked for somebody else.
void frmUsuarios::bAbrirGrupo_Click() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QString llenar = QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo <> ") +
                         db->Sintaxis().Strg(AlmacenUsuarios::kGrupoAdministradores);
  if (grupo_->count() > 0) {
    const QString antes = grupo_->currentText();
    CombosFicha::AbrirFichaCombo(this, grupo_, kFichaGrupos, llenar, QStringLiteral("idGrupo"));
    // The list read again leaves out the user's own group once more.
    ofrecerGrupoPropio();
    // An administrator's group box is locked, so he could not correct another choice left by the
    // card; the group shown before is selected again.
    if (administrador_) SeleccionTextoCombo::Seleccionar(grupo_, antes, true, false);
    // Its rights may have been given there.
    revisarPermisosGrupo();
    return;
  }
  // No group yet (a new installation): the card opens to add the first
  // one, which the user is then given, instead of the button doing nothing
  // and the user being unable to save.
  CombosFicha::OpcionesFichaCombo o;
  o.RegistroUnico = false;
  o.PermitirAgregar = true;
  o.NoPreguntarParaAgregar = true;
  o.ComboboxPuedeEstarVacio = true;
  o.SoloEntradaValida = false;
  CombosFicha::AbrirFichaCombo(this, grupo_, kFichaGrupos, llenar, QStringLiteral("idGrupo"), o);
  // The groups are read again from the store, as on loading, and the first one is chosen. Going
  // from an empty box to a group changes its text, so the signal updates the warning without a
  // direct call.
  QStringList grupos;
  if (!AlmacenUsuarios(*db).LeerGrupos(grupos)) return;
  grupo_->clear();
  grupo_->addItems(grupos);
  grupo_->setCurrentIndex(grupos.isEmpty() ? -1 : 0);
}

// Saves the user for real, with the same checks and refusals as the save button's path; if that
// fails, the staff card is not opened.
void frmUsuarios::bAbrirVendedor_Click() {
  if (!PermitirEdicion()) return;
  // The staff card may take a while and a new salesperson should find his
  // user stored: the user is saved first.
  if (!Local_GuardarRegistro()) return;
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  CombosFicha::OpcionesFichaCombo o;
  // The user's own code is suggested for a salesperson added there, so that the two can match.
  o.SugerirCodigoAgregar = CodigoActual().trimmed().toUpper();
  CombosFicha::AbrirFichaCombo(this, vendedor_, kFichaPersonal, QStringLiteral("SELECT idPersonal FROM Personal"),
                               QStringLiteral("idPersonal"), o);
  // The query brings only codes from Personal, so the entry for no limit has to be put back.
  asegurarTodos();
}

// Keeps kTodos at index 0, on which saving relies. Without it the first salesperson would take
// that place and choosing him would be stored as no limit. An entry already there is not added
// twice.
void frmUsuarios::asegurarTodos() {
  if (vendedor_->count() == 0 || vendedor_->itemText(0) != kTodos) vendedor_->insertItem(0, kTodos);
}
