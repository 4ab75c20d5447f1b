#include "zonas/ui/frmZonas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "zonas/AlmacenZonas.h"

namespace {

FichaEstandar::Definicion definicionZonas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmZonas::kFicha;
  d.Permiso = frmZonas::kPermiso;
  d.Tabla = QStringLiteral("Zonas");
  d.CampoClave = QStringLiteral("idZona");
  d.LongitudCodigo = 12;
  return d;
}

}  // namespace

frmZonas::frmZonas(QWidget* parent) : FichaEstandar(definicionZonas(), parent) {
  setObjectName(QStringLiteral("frmZonas"));
  setWindowTitle(QStringLiteral("Zonas de Ventas y Servicios"));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(50);
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  connect(descripcion_, &QLineEdit::editingFinished, this,
          [this] { descripcion_->setText(descripcion_->text().trimmed().toUpper()); });
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmZonas::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmZonas::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenZonas almacen(*db);
  QString descripcion;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, descripcion);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    if (almacen.LongitudDescripcion() > 0) descripcion_->setMaxLength(almacen.LongitudDescripcion());
    descripcion_->setText(a.vAgregar ? QString() : descripcion);
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmZonas::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmZonas::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmZonas::Local_GuardarRegistro() {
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
  if (!AlmacenZonas(*db).Guardar(codigo, descripcion_->text(), Agregar())) return false;
  RegistroAgregado(codigo);
  return true;
}

bool frmZonas::Local_EliminarRegistro() {
  // A zone in use is refused by the keys of the rows that name it; the
  // database layer shows why.
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenZonas(*db).Eliminar(CodigoActual());
}
