/*
 * Edits one user group: its description and the single work area its members are held to. The base
 * card drives it through the overridden methods: LlenarCodigo fills the code box and the screen
 * list, Local_LlenarForm puts a group on the fields, and Local_GuardarRegistro and
 * Local_EliminarRegistro pass it to AlmacenGrupos. The database is asked of Core wherever it is
 * needed and may be null. The red notice about a group without rights is worked out by
 * revisarPermisos after a load and again once the permission editor returns.
 */
#include "seguridad/ui/frmGrupos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "clsDB.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/AlmacenGrupos.h"
#include "seguridad/GrupoSinPermisos.h"
#include "ServiciosFichas.h"

// The first row of the screen box stands for no limit. Saving tests the row's position, not this
// text, and stores an empty screen for it.
const QString frmGrupos::kTodo = QStringLiteral("(Todo)");

namespace {

FichaEstandar::Definicion definicionGrupos() {
  FichaEstandar::Definicion d;
  d.Ficha = frmGrupos::kFicha;
  d.Permiso = 20029;
  d.Tabla = QStringLiteral("Grupos");
  d.CampoClave = QStringLiteral("idGrupo");
  return d;
}

}  // namespace

frmGrupos::frmGrupos(QWidget* parent) : FichaEstandar(definicionGrupos(), parent) {
  setObjectName(QStringLiteral("frmGrupos"));
  setWindowTitle(QStringLiteral("Grupos"));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(100);
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  pantalla_ = new QComboBox;
  pantalla_->setObjectName(QStringLiteral("cmbPantalla"));
  explicacion_ = new QLabel(QStringLiteral("El campo \"Área de trabajo\" se refiere a la ventana o pantalla a la que "
                                           "estará limitado cualquier usuario miembro de este grupo que inicie "
                                           "sesión en ") +
                            QCoreApplication::applicationName() + QLatin1Char('.'));
  explicacion_->setWordWrap(true);
  l->addRow(QStringLiteral("Descripción:"), descripcion_);
  l->addRow(QStringLiteral("Área de trabajo:"), pantalla_);
  l->addRow(explicacion_);
  sinPermisos_ = new QLabel(GrupoSinPermisos::TextoFichaGrupo());
  sinPermisos_->setObjectName(QStringLiteral("lblSinPermisos"));
  sinPermisos_->setWordWrap(true);
  sinPermisos_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  sinPermisos_->hide();
  l->addRow(sinPermisos_);
  // The same trimming and upper case are applied again on saving, because a save can be called
  // before this field has lost the focus.
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });

  permisos_ = new QPushButton(QStringLiteral("Permisos..."), this);
  permisos_->setObjectName(QStringLiteral("bPermisos"));
  permisos_->setAutoDefault(false);
  botonera()->insertWidget(2, permisos_);
  agregarBotonRegistroGuardado(permisos_);
  connect(permisos_, &QPushButton::clicked, this, [this] { bPermisos_Click(); });
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

QString frmGrupos::CodigoPredeterminado() const { return AlmacenGrupos::kGrupoAdministradores; }

// An empty code list counts as a failure and leaves the screens unread; cargarPantalla then fills
// them when a group is loaded.
bool frmGrupos::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo() || cmbCodigo()->count() == 0) return false;
  llenarPantallas();
  pantalla_->setCurrentIndex(0);
  ActualizarCantidadRegistros();
  return true;
}

void frmGrupos::llenarPantallas() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList pantallas;
  if (db) AlmacenGrupos(*db).LeerPantallas(pantallas);
  pantalla_->clear();
  pantalla_->addItem(kTodo);
  pantalla_->addItems(pantallas);
  pantallasLeidas_ = true;
}

// A missing database is treated like a failed read. The group, the add mode and the screen are set
// before the fields are shown, and revisarPermisos comes last because it reads grupoCargado_,
// Agregar() and CampoMostrar().
bool frmGrupos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  DatosGrupoFicha d;
  const LecturaFicha r = db ? AlmacenGrupos(*db).Leer(a.id, a.vAgregar, d) : LecturaFicha::Error;
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) descripcion_->setText(d.Descripcion);
  grupoCargado_ = a.id.trimmed().toUpper();
  Agregar(a.vAgregar);
  cargarPantalla(d.idPantalla);
  local_MostrarCampos(true);
  revisarPermisos();
  return true;
}

// The answer has three states. With no database, hidden fields or a new group nothing is asked,
// and an unknown answer hides the notice just as a group with rights does, so the warning needs a
// definite yes.
void frmGrupos::revisarPermisos() {
  clsDB* db = Core::BaseDatosAplicacion();
  const std::optional<bool> sin =
      db && CampoMostrar() && !Agregar() ? GrupoSinPermisos(*db).SinPermisos(grupoCargado_) : std::optional<bool>();
  sinPermisos_->setVisible(sin.value_or(false));
}

void frmGrupos::cargarPantalla(const QString& pantalla) {
  // A card opened on one group (from the user card) never lists its codes,
  // but offers the same screens: a save would otherwise take away the
  // group's screen.
  if (!pantallasLeidas_) llenarPantallas();
  pantalla_->setCurrentIndex(0);
  // A screen no longer offered leaves no limit shown.
  if (!pantalla.isEmpty()) SeleccionTextoCombo::Seleccionar(pantalla_, pantalla, true, false);
}

// While a group is shown the code box takes the focus by click only, so Tab stays among the
// fields; with the fields hidden, Tab reaches it again.
void frmGrupos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (!mostrar && sinPermisos_) sinPermisos_->hide();
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmGrupos::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmGrupos::Local_GuardarRegistro() {
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(QStringLiteral("Debe ingresar un valor en el campo Descripción"), vb::Exclamation,
                             windowTitle());
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // Row 0 gives an empty idPantalla, as does no row at all (-1). With "CAJA" selected on row 2,
  // "CAJA" itself is stored.
  DatosGrupoFicha d{CodigoActual().trimmed().toUpper(), descripcion_->text(),
                    pantalla_->currentIndex() > 0 ? pantalla_->currentText() : QString()};
  // A code taken (by another station since the card proposed it) is told
  // once, in plain words.
  if (Agregar() &&
      UtilidadesFicha::CodigoTomado(*db, QStringLiteral("Grupos"), QStringLiteral("idGrupo"), d.idGrupo, windowTitle()))
    return false;
  // The count taken before saving shows whether the database has already told the user: if it goes
  // from 3 to 4 during Guardar, the card stays silent; if it is still 3, the card reports the
  // failure.
  const qint64 avisados = db->ErroresMostrados();
  if (!AlmacenGrupos(*db).Guardar(d, Agregar())) {
    // Nothing of the save was kept; the user hears why once: from the
    // database when it refused, else from the card.
    if (db->ErroresMostrados() == avisados)
      ServicioMensajes::MsgBox(Agregar() ? QStringLiteral("Error al intentar agregar un nuevo registro")
                                         : QStringLiteral("Error al intentar actualizar esta ficha o registro"),
                               vb::Exclamation, windowTitle());
    return false;
  }
  RegistroAgregado(d.idGrupo);
  return true;
}

bool frmGrupos::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenGrupos(*db).Eliminar(CodigoActual());
}

// Needs a stored group on the card: in add mode the code exists only on screen, so there is
// nothing yet to give rights to.
void frmGrupos::bPermisos_Click() {
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = kFichaPermisos;
  p.clave = CodigoActual().trimmed().toUpper();
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // The rights may have been given meanwhile.
  revisarPermisos();
}
