/*
 * Keeps a department class in ClasesDepartamentos: Local_LlenarForm reads the description for a
 * code, and Local_GuardarRegistro and Local_EliminarRegistro write through a store built for each
 * call on the application's database. The Agregar flag set while loading later tells the save
 * whether the record is new, and keeps the report button from acting on one not yet stored.
 */
#include "departamentos/ui/frmClasesDepartamentos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "clsDB.h"
#include "departamentos/AlmacenClasesDepartamentos.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ServiciosFichas.h"

namespace {

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmClasesDepartamentos::kFicha;
  d.Permiso = frmClasesDepartamentos::kPermiso;
  d.Tabla = QStringLiteral("ClasesDepartamentos");
  d.CampoClave = QStringLiteral("idClaseDepartamento");
  return d;
}

}  // namespace

frmClasesDepartamentos::frmClasesDepartamentos(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmClasesDepartamentos"));
  // The permission number doubles as the string number of the title.
  setWindowTitle(CamposCodigoDescripcion::Cadena(kPermiso, "Clases de Departamentos"));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = CamposCodigoDescripcion::CrearDescripcion(filtro());
  l->addRow(CamposCodigoDescripcion::Cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  informe_ = new QPushButton(QStringLiteral("&Informes"), this);
  informe_->setObjectName(QStringLiteral("bInforme"));
  // Keeps Enter in a text box from pressing this button when the card is shown as a dialog.
  informe_->setAutoDefault(false);
  botonera()->insertWidget(2, informe_);
  agregarBotonRegistroGuardado(informe_);
  connect(informe_, &QPushButton::clicked, this, [this] { bInforme_Click(); });
  MemoriaVentana::Instalar(this);
  // The card starts with its fields closed; Local_LlenarForm opens them once a record has been
  // read.
  local_MostrarCampos(false);
}

bool frmClasesDepartamentos::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmClasesDepartamentos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  QString descripcion;
  const LecturaFicha r =
      db ? AlmacenClasesDepartamentos(*db).Leer(a.id, a.vAgregar, descripcion) : LecturaFicha::Error;
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) descripcion_->setText(descripcion);
  // The mode is set only after a good read, so a failed one does not switch it here.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmClasesDepartamentos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmClasesDepartamentos::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmClasesDepartamentos::Local_GuardarRegistro() {
  if (!CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle())) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  // The code is normalised once, so the key given to the store and the one passed to
  // RegistroAgregado are the same.
  const QString codigo = CodigoActual().trimmed().toUpper();
  if (!db || !AlmacenClasesDepartamentos(*db).Guardar(codigo, descripcion_->text(), Agregar())) return false;
  RegistroAgregado(codigo);
  return true;
}

bool frmClasesDepartamentos::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenClasesDepartamentos(*db).Eliminar(CodigoActual());
}

void frmClasesDepartamentos::bInforme_Click() {
  // A record must be open and already stored: a new one has no row yet for the other card to work
  // on.
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = 88;
  p.clave = CodigoActual().trimmed().toUpper();
  p.extra1 = 2;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
