#include "marcas/ui/frmMarcas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "marcas/AlmacenMarcas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ServiciosFichas.h"

namespace {

FichaEstandar::Definicion definicionMarcas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmMarcas::kFicha;
  d.Permiso = frmMarcas::kPermiso;
  d.Tabla = QStringLiteral("Marcas");
  d.CampoClave = QStringLiteral("idMarca");
  d.LongitudCodigo = 12;
  return d;
}

}  // namespace

frmMarcas::frmMarcas(QWidget* parent) : FichaEstandar(definicionMarcas(), parent) {
  setObjectName(QStringLiteral("frmMarcas"));
  setWindowTitle(QStringLiteral("Marcas"));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(50);
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  connect(descripcion_, &QLineEdit::editingFinished, this,
          [this] { descripcion_->setText(descripcion_->text().trimmed().toUpper()); });

  informe_ = new QPushButton(QStringLiteral("&Historial"), this);
  informe_->setObjectName(QStringLiteral("bInforme"));
  informe_->setAutoDefault(false);
  botonera()->insertWidget(2, informe_);
  agregarBotonRegistroGuardado(informe_);
  connect(informe_, &QPushButton::clicked, this, [this] { bInforme_Click(); });
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmMarcas::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmMarcas::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenMarcas almacen(*db);
  QString descripcion;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, descripcion);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    if (almacen.LongitudDescripcion() > 0) descripcion_->setMaxLength(almacen.LongitudDescripcion());
    descripcion_->setText(a.vAgregar ? CodigoActual() : descripcion);
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmMarcas::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmMarcas::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmMarcas::Local_GuardarRegistro() {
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
  if (!AlmacenMarcas(*db).Guardar(codigo, descripcion_->text(), Agregar())) return false;
  RegistroAgregado(codigo);
  return true;
}

bool frmMarcas::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenMarcas(*db).Eliminar(CodigoActual());
}

void frmMarcas::bInforme_Click() {
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = kFichaHistorial;
  p.clave = CodigoActual().trimmed();
  p.registroUnico = true;
  // The history window in brand mode.
  p.extra1 = 3;
  p.fondoTransparente = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
