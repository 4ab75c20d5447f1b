/*
 * Edits the record of an external database: its description, its connection string and the mark
 * for checking updates. FichaEstandar drives the card and calls the overrides here to list codes,
 * load, validate, save and delete, while AlmacenDBExterna does the storage. The connection has no
 * field of its own and lives in cadena_ between loading and saving. Without an installation key
 * the card withdraws editing, adding and deleting, and does not read stored connections. Two
 * further buttons send items or permission groups to the database of a saved record.
 */
#include "sincronizacion/ui/frmDBExterno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ClaveInstalacion.h"
#include "archivos/FileTool.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sincronizacion/AlmacenDBExterna.h"
#include "sincronizacion/ui/dlgParametrosConexion.h"
#include "stock/ui/SeleccionItemsConsulta.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr int kErrorAgregar = 15002;
constexpr int kErrorActualizar = 15003;
constexpr int kErrorEliminar = 15001;
constexpr int kDebeIngresar = 10007;

// Takes a text from the card catalogue by number and falls back to the given one when the
// catalogue has none. The fallbacks hold accented letters, hence fromUtf8.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// A free function, because its result goes to the base constructor, before any member of the card
// exists.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmDBExterno::kFicha;
  d.Permiso = frmDBExterno::kPermiso;
  d.Tabla = QStringLiteral("DBExterna");
  d.CampoClave = QStringLiteral("idDBExterna");
  d.LongitudCodigo = AlmacenDBExterna::kLongitudCodigo;
  return d;
}

QPushButton* boton(const char* nombre, const QString& texto, const QString& ayuda, QWidget* dueno) {
  auto* b = new QPushButton(texto, dueno);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  b->setStatusTip(ayuda);
  return b;
}

}  // namespace

// One sender shared by all cards, kept in a static and returned by reference so that another part
// can assign it. Until that happens it is empty, which EnviarPermisos reports as a failed sending.
std::function<bool(const QString&, QWidget*)>& frmDBExterno::EnvioGruposPermisos() {
  static std::function<bool(const QString&, QWidget*)> envio;
  return envio;
}

frmDBExterno::frmDBExterno(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmDBExterno"));
  setWindowTitle(cadena(kPermiso, "Bases de Datos externas"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // Reading a sealed connection without the key would make this station a
  // key of its own, and the one the administrator brings could then no
  // longer be imported without replacing it: without a key nothing is
  // opened nor changed.
  hayClave_ = ClaveInstalacion::Existe();
  // The button handlers, Local_GuardarRegistro and local_MostrarCampos all ask PermitirEdicion(),
  // so withdrawing it here is enough to close those paths.
  if (!hayClave_) {
    PermitirEdicion(false);
    PermitirAgregar(false);
    PermitirEliminar(false);
  }

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, 35019);
  descripcion_->setStatusTip(cadena(35019, "Descripción o nombre del elemento"));
  descripcion_->setMaxLength(100);
  filtro().resaltarAlEntrar(descripcion_);
  // ValidarCampos repeats this clean-up, so saving does not depend on the field having been
  // validated before.
  filtro().alValidar(descripcion_, [this](QWidget*, bool&) {
    descripcion_->setText(descripcion_->text().trimmed().toUpper());
  });
  forma->addRow(cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  raiz->addLayout(forma);

  establecer_ = boton("bEstablecerCadena", QStringLiteral("Definir Parámetros de Conexión"),
                      QStringLiteral("Define el servidor, la base de datos y el usuario de la conexión"), this);
  auto* filaCadena = new QHBoxLayout;
  filaCadena->addWidget(establecer_);
  filaCadena->addStretch();
  raiz->addLayout(filaCadena);
  updater_ = new QCheckBox(QStringLiteral("Usar esta base de de datos para chequear actualizaciones."));
  updater_->setObjectName(QStringLiteral("chkUpdater"));
  raiz->addWidget(updater_);
  raiz->addStretch();

  sinClave_ = new QLabel(ClaveInstalacion::MensajeSinClave(), this);
  sinClave_->setObjectName(QStringLiteral("lblSinClave"));
  sinClave_->setWordWrap(true);
  sinClave_->setVisible(!hayClave_);
  // The notice goes into the card's own outer layout, not among the fields. The cast guards
  // against a base card whose layout is of another kind.
  if (auto* capa = qobject_cast<QVBoxLayout*>(layout())) capa->insertWidget(1, sinClave_);

  items_ = boton("cmdEnviarItems", QStringLiteral("Enviar Información Items"),
                 QStringLiteral("Envía los items que elija a esta base de datos externa"), this);
  permisos_ = boton("cmdEnviarPermisos", QStringLiteral("Enviar Grupos y Permisos"),
                    QStringLiteral("Copia los grupos y permisos de esta base de datos a la base de datos externa"),
                    this);
  // The order matters: the items button takes position 2 first, so position 3 puts the permissions
  // button right after it.
  botonera()->insertWidget(2, items_);
  botonera()->insertWidget(3, permisos_);
  agregarBotonRegistroGuardado(items_);
  agregarBotonRegistroGuardado(permisos_);

  connect(establecer_, &QPushButton::clicked, this, [this] { bEstablecerCadena_Click(); });
  connect(items_, &QPushButton::clicked, this, [this] { cmdEnviarItems_Click(); });
  connect(permisos_, &QPushButton::clicked, this, [this] { cmdEnviarPermisos_Click(); });

  // Both steps that need another window are kept as replaceable functions. Their click handlers do
  // nothing when the function is empty.
  EditarConexion = [](QWidget* dueno, QString& c) { return dlgParametrosConexion::Editar(dueno, c); };
  SeleccionarItems = [](QStringList& codigos, QWidget* dueno) {
    clsDB* db = Core::BaseDatosAplicacion();
    // The database is tested first, so without one the selection gives false and the pointer is
    // not dereferenced.
    return db && SeleccionItemsConsulta::SeleccionarItemsPorConsulta(*db, codigos, dueno);
  };
  resize(620, 260);
  MemoriaVentana::Instalar(this);
  // Comes last because it works on the widgets created above. The fields stay hidden until a
  // record is loaded.
  local_MostrarCampos(false);
}

void frmDBExterno::showEvent(QShowEvent* e) {
  FichaEstandar::showEvent(e);
  if (!hayClave_ && !avisadoSinClave_ && PermisoOK()) {
    // Set before the message opens, so that another show event while the box is up does not bring
    // a second one.
    avisadoSinClave_ = true;
    ServicioMensajes::MsgBox(ClaveInstalacion::MensajeSinClave(), vb::Exclamation, windowTitle());
  }
}

bool frmDBExterno::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  // False means that the codes could not be read. An empty list is still a success.
  if (!db || !AlmacenDBExterna(*db).Codigos(codigos)) return false;
  // An installation starts without external databases: the card opens to
  // add the first one.
  MostrarCodigos(codigos);
  ActualizarCantidadRegistros();
  return true;
}

// Loads the record a.id, or prepares an empty one when a.vAgregar is set. AvisarLecturaFallida is
// told true when the reading itself failed and false when the record is not there.
bool frmDBExterno::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  DatosDBExterna d;
  // The stored connection is only opened with the key (see the constructor).
  const LecturaFicha r = hayClave_ ? AlmacenDBExterna(*db).Leer(a.id, a.vAgregar, d) : LecturaFicha::Leido;
  // As nothing was read without the key, the record's existence is checked against the list of
  // codes instead. Spaces around the code and upper or lower case do not matter: " ab " finds
  // "AB".
  if (!hayClave_ && !a.vAgregar) {
    QStringList codigos;
    if (!AlmacenDBExterna(*db).Codigos(codigos)) return AvisarLecturaFallida(a, true);
    if (!codigos.contains(a.id.trimmed(), Qt::CaseInsensitive)) return AvisarLecturaFallida(a, false);
  }
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // LlenarCampos decides only whether the widgets are overwritten. The connection, which no widget
  // shows, is taken from the record either way.
  if (a.LlenarCampos) {
    descripcion_->setText(d.Descripcion);
    updater_->setChecked(d.Act);
  }
  cadena_ = d.CadenaConexion;
  // The mode has to be set before local_MostrarCampos, which reads Agregar() to decide whether the
  // two sending buttons are enabled.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  // Told whoever opened the record: the user must define it again.
  if (a.LlenarCampos && hayClave_) {
    if (d.Estado == ConexionDBExterna::Estado::Ajena)
      ServicioMensajes::MsgBox(ConexionDBExterna::MensajeCadenaAjena(), vb::Exclamation, windowTitle());
    else if (d.Estado == ConexionDBExterna::Estado::Cerrada)
      ServicioMensajes::MsgBox(ConexionDBExterna::MensajeCadenaCerrada(), vb::Exclamation, windowTitle());
  }
  return true;
}

// Brings the card's own widgets in line with the editing right and with whether a record is shown.
// The null checks let it run while some of the widgets have not been created.
void frmDBExterno::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  if (descripcion_) descripcion_->setReadOnly(!editar);
  if (establecer_) {
    establecer_->setVisible(mostrar);
    establecer_->setEnabled(editar);
  }
  if (updater_) {
    updater_->setVisible(mostrar);
    updater_->setEnabled(editar);
  }
  // Items go out with the right to change this card, as the groups do.
  if (items_) items_->setEnabled(editar && !Agregar());
  if (permisos_) permisos_->setEnabled(editar && !Agregar());
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmDBExterno::local_FocoPrimerCampo() {
  // Hidden fields are not given the focus.
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// The dialog works on a copy, so cancelling keeps the present connection. An accepted one stays in
// cadena_ and reaches the database only when the card is saved.
void frmDBExterno::bEstablecerCadena_Click() {
  if (!PermitirEdicion() || !CampoMostrar() || !EditarConexion) return;
  QString c = cadena_;
  if (EditarConexion(this, c)) cadena_ = c;
}

bool frmDBExterno::ValidarCampos() {
  // Done before the test for an empty text, so that a description of spaces alone is refused. "
  // tienda " becomes "TIENDA".
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString etiqueta = cadena(TextosFichas::kCaptionDescripcion, "Descripción:");
    // The caption ends in a colon that does not belong in a sentence: "Descripción:" gives "Debe
    // ingresar un valor en el campo Descripción".
    etiqueta.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, cadena(kDebeIngresar, "Debe ingresar un valor en el campo ") +
                                                         etiqueta,
                                       windowTitle(), 48);
    return false;
  }
  if (cadena_.isEmpty()) {
    // The connection has no field to return to, so the focus goes to the description.
    descripcion_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(QStringLiteral("No se ha definido la cadena de conexión. Favor haga click en Establecer "
                                            "Conexión para definirla."),
                             vb::Exclamation, windowTitle());
    return false;
  }
  return true;
}

// Gathers the fields and cadena_ into one record and stores it. On failure the message adds the
// store's own error when there is one, and false is returned with the fields untouched.
bool frmDBExterno::Local_GuardarRegistro() {
  if (!PermitirEdicion() || !ValidarCampos()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosDBExterna d;
  d.idDBExterna = CodigoActual();
  d.Descripcion = descripcion_->text();
  d.CadenaConexion = cadena_;
  d.Act = updater_->isChecked();
  AlmacenDBExterna almacen(*db);
  // Read once, so that the kind of saving and the error text chosen below always agree.
  const bool nuevo = Agregar();
  if (!almacen.Guardar(d, nuevo)) {
    ServicioMensajes::MsgBox(cadena(nuevo ? kErrorAgregar : kErrorActualizar,
                                    nuevo ? "Error al intentar agregar un nuevo registro"
                                          : "Error al intentar actualizar esta ficha o registro") +
                                 (almacen.UltimoError().isEmpty() ? QString()
                                                                  : QLatin1Char('\n') + almacen.UltimoError()),
                             vb::Exclamation, windowTitle());
    return false;
  }
  // The base card is given the code as Normalizado returns it, not as it was typed.
  RegistroAgregado(AlmacenDBExterna::Normalizado(d).idDBExterna);
  return true;
}

bool frmDBExterno::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenDBExterna almacen(*db);
  // Only Eliminado lets the deletion count as done. The default record gets its own explanation; a
  // missing record and a failed deletion share one message, with the store's error added when
  // there is one.
  switch (almacen.Eliminar(CodigoActual())) {
    case AlmacenDBExterna::Eliminacion::Eliminado:
      return true;
    case AlmacenDBExterna::Eliminacion::Predeterminado:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                   TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                               vb::Exclamation, windowTitle());
      return false;
    case AlmacenDBExterna::Eliminacion::NoExiste:
    case AlmacenDBExterna::Eliminacion::Fallido:
      ServicioMensajes::MsgBox(cadena(kErrorEliminar, "Error al intentar eliminar una ficha o registros de la base "
                                                      "de datos") +
                                   (almacen.UltimoError().isEmpty() ? QString()
                                                                    : QLatin1Char('\n') + almacen.UltimoError()),
                               vb::Exclamation, windowTitle());
      return false;
  }
  // Not reached with the four results handled above; it covers a value outside them.
  return false;
}

void frmDBExterno::cmdEnviarItems_Click() {
  if (!PermitirEdicion() || !CampoMostrar() || Agregar() || !SeleccionarItems) return;
  QStringList codigos;
  // A cancelled selection and one without items both end here, before any export is started.
  if (!SeleccionarItems(codigos, this) || codigos.isEmpty()) return;
  const QString codigo = CodigoActual();
  // The title carries the count and the destination: three items for code 05 give "Exportar 3
  // Item(s) a Base de Datos Externa 05".
  Core::ExportarTablaSimpleADBExterna(QStringLiteral("Exportar ") + QString::number(codigos.size()) +
                                          QStringLiteral(" Item(s) a Base de Datos Externa ") + codigo,
                                      QStringLiteral("item"), codigos, this, codigo);
}

void frmDBExterno::cmdEnviarPermisos_Click() {
  // The editing right and the presence of a saved record are checked here; EnviarPermisos itself
  // only asks for confirmation and sends.
  if (!PermitirEdicion() || !CampoMostrar() || Agregar()) return;
  EnviarPermisos();
}

bool frmDBExterno::EnviarPermisos() {
  const QString codigo = CodigoActual().trimmed();
  const QString doble = QStringLiteral("\n\n");
  // The sending replaces the permissions at the destination, so the second button, No, is the
  // default and any answer other than Yes stops it.
  if (ServicioMensajes::MsgBox(
          QStringLiteral("Este comando copiará los \"Grupos\" y \"Permisos de Grupo\" de esta Base de Datos hacia la "
                         "Base de Datos Externa ") +
              codigo + doble +
              QStringLiteral("Antes de copiar, primero se limpiarán todos los permisos que están definidos en dicha "
                             "Base de Datos Externa") +
              doble + QStringLiteral("Los permisos de la Base de Datos externa ") + codigo +
              QStringLiteral(" quedarán exactamente iguales a los permisos de esta Base de Datos.") + doble +
              QStringLiteral("No se copiará ningún usuario ni contraseña") + doble +
              QStringLiteral("¿Seguro desea continuar?"),
          vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("Advertencia")) != vb::Yes)
    return false;
  if (codigo.isEmpty()) return false;
  const auto& envio = EnvioGruposPermisos();
  // Without an assigned sender the && gives false, and the user sees the same message as after a
  // failed sending.
  const bool ok = envio && envio(codigo, this);
  ServicioMensajes::MsgBox(ok ? QStringLiteral("Envío realizado con éxito")
                              : QStringLiteral("Ocurrió un error con el envío. Verifique la conexión a Internet y la "
                                               "disponibilidad de la base de datos externa"),
                           vb::Information, FileTool::kProductoPredeterminado);
  return ok;
}
