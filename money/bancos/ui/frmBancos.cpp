/*
 * Edits one bank's description, address and telephones on top of the standard card, which is told
 * the table, key and permission through definicionFicha. The base class supplies the record code
 * and the adding and editing state, while the Local_ methods read, save and delete through an
 * AlmacenBancos created for each operation. The application's database is looked up each time, so
 * every operation has its own answer when none is open. The cheque button saves the bank before it
 * opens the layout window.
 */
#include "bancos/ui/frmBancos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bancos/AlmacenBancos.h"
#include "bancos/ui/frmFormatoCheques.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

constexpr int kErrorAgregar = 15002;
constexpr int kErrorActualizar = 15003;
constexpr int kErrorEliminar = 15001;
constexpr int kDebeIngresar = 10007;

// Falls back to the built-in wording when the string table gives no text for the number, so a
// label or message is not left blank.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmBancos::kFicha;
  d.Permiso = frmBancos::kPermiso;
  d.Tabla = QStringLiteral("Bancos");
  d.CampoClave = QStringLiteral("idBanco");
  d.LongitudCodigo = AlmacenBancos::kLongitudCodigo;
  return d;
}

// A length of 0 or less sets no limit; passing 0 to setMaxLength would leave a box that accepts no
// text.
void limitar(QLineEdit* caja, int longitud) {
  if (longitud > 0) caja->setMaxLength(longitud);
}

}  // namespace

frmBancos::frmBancos(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmBancos"));
  setWindowTitle(cadena(kPermiso, "Bancos"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = caja("txtDescripcion", 35019, "Descripción o nombre del elemento");
  direccion_ = caja("txtDireccion", 35184, "Dirección de la agencia más cercana");
  telefonos_ = caja("txtTelefonos", 35185, "Teléfonos del Banco (Conformación)");
  forma->addRow(cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  forma->addRow(cadena(35024, "Dirección:"), direccion_);
  forma->addRow(cadena(35026, "Teléfonos:"), telefonos_);
  raiz->addLayout(forma);
  raiz->addStretch();

  cheques_ = new QPushButton(QStringLiteral("Formato de Impresión de Cheques"), this);
  cheques_->setObjectName(QStringLiteral("bCheques"));
  cheques_->setAutoDefault(false);
  botonera()->insertWidget(2, cheques_);
  connect(cheques_, &QPushButton::clicked, this, [this] { bCheques_Click(); });

  // The default way of showing the cheque window, held in a function so it can be replaced.
  // Passing the window flags to setParent keeps it a separate dialog; without them it would become
  // a child drawn inside the card. The window belongs to bCheques_Click and is destroyed there,
  // before its parent.
  MostrarFormato = [this](frmFormatoCheques& f) {
    f.setParent(this, f.windowFlags());
    f.exec();
  };
  resize(560, 300);
  MemoriaVentana::Instalar(this);
  // Starts with no record shown. It comes last because it works on the boxes and the button
  // created above.
  local_MostrarCampos(false);
}

// Makes one text box with its help and its clean-up on leaving. The box has no parent yet; it gets
// one when the form layout is added to the card's own layout.
QLineEdit* frmBancos::caja(const char* nombre, int ayuda, const char* porDefecto) {
  auto* c = new QLineEdit;
  c->setObjectName(QString::fromLatin1(nombre));
  // The status bar shows the help of the string the tag names.
  c->setProperty(TeclasFicha::kPropiedadTag, ayuda);
  c->setStatusTip(cadena(ayuda, porDefecto));
  filtro().resaltarAlEntrar(c);
  filtro().alValidar(c, [c](QWidget*, bool&) { c->setText(c->text().trimmed().toUpper()); });
  return c;
}

// Returns false without touching the list of codes when no database is open or the codes cannot be
// read.
bool frmBancos::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenBancos(*db).Codigos(codigos)) return false;
  return MostrarCodigos(codigos);
}

bool frmBancos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  AlmacenBancos almacen(*db);
  DatosBanco b;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, b);
  // The second argument tells a failed read (true) from any other unsuccessful result (false).
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // When the caller does not ask for the fields, the record is still read but the boxes keep their
  // text. The limits are set before the texts, since each box cuts its text to the limit in force.
  if (a.LlenarCampos) {
    limitar(descripcion_, almacen.LongitudDescripcion());
    limitar(direccion_, almacen.LongitudDireccion());
    limitar(telefonos_, almacen.LongitudTelefonos());
    descripcion_->setText(b.Descripcion);
    direccion_->setText(b.Direccion);
    telefonos_->setText(b.Telefonos);
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmBancos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  // Read-only boxes, unlike disabled ones, still let the user select and copy their text.
  for (QLineEdit* c : {descripcion_, direccion_, telefonos_})
    if (c) c->setReadOnly(!editar);
  if (cheques_) {
    cheques_->setVisible(mostrar);
    cheques_->setEnabled(editar);
  }
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmBancos::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmBancos::Local_GuardarRegistro() {
  // The clean-up is repeated here so that the check below does not depend on the boxes having been
  // left: a description of only spaces becomes empty and is refused.
  for (QLineEdit* c : {descripcion_, direccion_, telefonos_}) c->setText(c->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString etiqueta = cadena(TextosFichas::kCaptionDescripcion, "Descripción:");
    // The caption is reused as the field's name, so "Descripción:" loses its colon before it ends
    // the message.
    etiqueta.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, cadena(kDebeIngresar, "Debe ingresar un valor en el campo ") +
                                                         etiqueta,
                                       windowTitle(), 48);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosBanco b;
  b.idBanco = CodigoActual();
  b.Descripcion = descripcion_->text();
  b.Direccion = direccion_->text();
  b.Telefonos = telefonos_->text();
  AlmacenBancos almacen(*db);
  const bool nuevo = Agregar();
  if (!almacen.Guardar(b, nuevo)) {
    // A refusal the database did not explain: the row was not there (or
    // another workstation deleted it meanwhile).
    ServicioMensajes::MsgBox(cadena(nuevo ? kErrorAgregar : kErrorActualizar,
                                    nuevo ? "Error al intentar agregar un nuevo registro"
                                          : "Error al intentar actualizar esta ficha o registro") +
                                 (almacen.UltimoError().isEmpty() ? QString()
                                                                  : QLatin1Char('\n') + almacen.UltimoError()),
                             vb::Exclamation, windowTitle());
    return false;
  }
  // The base card is given the code as Normalizado returns it, not as it was entered.
  RegistroAgregado(AlmacenBancos::Normalizado(b).idBanco);
  return true;
}

bool frmBancos::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenBancos almacen(*db);
  switch (almacen.Eliminar(CodigoActual())) {
    case AlmacenBancos::Eliminacion::Eliminado:
      return true;
    case AlmacenBancos::Eliminacion::Predeterminado:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                   TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                               vb::Exclamation, windowTitle());
      return false;
    // Both outcomes share one message; the database's own error is added on a second line when
    // there is one.
    case AlmacenBancos::Eliminacion::NoExiste:
    case AlmacenBancos::Eliminacion::Fallido:
      ServicioMensajes::MsgBox(cadena(kErrorEliminar, "Error al intentar eliminar una ficha o registros de la base "
                                                      "de datos") +
                                   (almacen.UltimoError().isEmpty() ? QString()
                                                                    : QLatin1Char('\n') + almacen.UltimoError()),
                               vb::Exclamation, windowTitle());
      return false;
  }
  return false;
}

void frmBancos::bCheques_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  // The layouts are opened for a stored bank, so a refused save ends here. Local_GuardarRegistro
  // has already told the user about an empty description or a failed write.
  if (!Local_GuardarRegistro()) return;
  // The bank is stored now: what is on screen is what the table holds.
  Agregar(false);
  local_MostrarCampos(true);
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  local_FocoPrimerCampo();
  frmFormatoCheques f;
  f.setWindowTitle(f.windowTitle() + QStringLiteral(": ") + descripcion_->text());
  // Only the code matters here, so the other three fields go through Normalizado empty.
  f.Banco(AlmacenBancos::Normalizado({CodigoActual(), {}, {}, {}}).idBanco);
  if (MostrarFormato) MostrarFormato(f);
}
