/*
 * Fills, checks, saves and deletes the single description field of a record, while the base card
 * runs the buttons, the code box and the messages around it. The base calls the Local_ methods,
 * and those that touch data ask the factory for a fresh store on the application's database and
 * fail when there is none. The Agregar flag set on loading tells the later save whether the row is
 * new.
 */
#include "fichas/ui/FichaCodigoDescripcion.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "diseno/ui/MemoriaVentana.h"
#include "fichas/AlmacenCodigoDescripcion.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"

FichaCodigoDescripcion::FichaCodigoDescripcion(const Definicion& definicion, const QString& titulo,
                                               FabricaAlmacen almacen, bool descripcionNuevaEsCodigo,
                                               QWidget* parent)
    : FichaEstandar(definicion, parent),
      almacen_(std::move(almacen)),
      descripcionNuevaEsCodigo_(descripcionNuevaEsCodigo) {
  setWindowTitle(titulo);
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(50);
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  connect(descripcion_, &QLineEdit::editingFinished, descripcion_,
          [c = descripcion_] { c->setText(c->text().trimmed().toUpper()); });
  MemoriaVentana::Instalar(this);
  // The base constructor's own call could not reach this override or a box not yet made; repeating
  // it applies the edit lock and the watch for changes to the description.
  local_MostrarCampos(false);
}

FichaCodigoDescripcion::~FichaCodigoDescripcion() {
  // The base's destructor hides the window, and the box that loses the focus
  // then says its editing finished: by then this part of the window is gone.
  disconnect(descripcion_, nullptr, this, nullptr);
}

bool FichaCodigoDescripcion::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool FichaCodigoDescripcion::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const std::unique_ptr<AlmacenCodigoDescripcion> almacen = almacen_(*db);
  QString descripcion;
  const LecturaFicha r = almacen->Leer(a.id, a.vAgregar, descripcion);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    // The limit is set before the text because QLineEdit cuts what exceeds it; a length of zero
    // keeps the current limit.
    if (almacen->LongitudDescripcion() > 0) descripcion_->setMaxLength(almacen->LongitudDescripcion());
    if (a.vAgregar)
      descripcion_->setText(descripcionNuevaEsCodigo_ ? CodigoActual() : QString());
    else
      descripcion_->setText(descripcion);
  }
  // The flag and the text come before the fields show: the base reads Agregar to enable Eliminar,
  // and takes the contents at that moment as unedited.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void FichaCodigoDescripcion::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // With a record on screen Tab passes over the code box, though a click still enters it.
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void FichaCodigoDescripcion::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool FichaCodigoDescripcion::Local_GuardarRegistro() {
  // Repeated here because a save on leaving the record can run before the box loses the focus. "
  // norte " is stored as "NORTE", and blanks alone become empty and are refused.
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString campo = TextosFichas::texto(TextosFichas::kCaptionDescripcion);
    campo.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, QStringLiteral("Debe ingresar un valor en el campo ") + campo,
                                       windowTitle(), vb::Exclamation);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const QString codigo = CodigoActual().trimmed();
  if (!almacen_(*db)->Guardar(codigo, descripcion_->text(), Agregar())) return false;
  // Runs after a successful save, as it clears Agregar: a new code joins the list and the next
  // save counts as a change to an existing row. For an existing row it does nothing.
  RegistroAgregado(codigo);
  return true;
}

bool FichaCodigoDescripcion::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  // The base has already asked for confirmation and refused the default code before calling this.
  return db && almacen_(*db)->Eliminar(CodigoActual());
}
