#include "unidades/ui/frmUnidades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/FiltroCampos.h"
#include "ui/BalonesEdicion.h"
#include "unidades/AlmacenUnidades.h"

namespace {

FichaEstandar::Definicion definicionUnidades() {
  FichaEstandar::Definicion d;
  d.Ficha = frmUnidades::kFicha;
  d.Permiso = frmUnidades::kPermiso;
  d.Tabla = QStringLiteral("Unidades");
  d.CampoClave = QStringLiteral("idUnidad");
  d.LongitudCodigo = AlmacenUnidades::kLongitudCodigo;
  return d;
}

}  // namespace

frmUnidades::frmUnidades(QWidget* parent) : FichaEstandar(definicionUnidades(), parent) {
  setObjectName(QStringLiteral("frmUnidades"));
  setWindowTitle(TextosFichas::texto(kPermiso));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setMaxLength(50);
  descripcion_->setStatusTip(TextosFichas::texto(35019));
  abreviatura_ = new QLineEdit;
  abreviatura_->setObjectName(QStringLiteral("txtAbreviatura"));
  abreviatura_->setMaxLength(10);
  mostrar_ = new QCheckBox(TextosFichas::texto(kCadenaMostrar));
  mostrar_->setObjectName(QStringLiteral("chkMostrar"));
  hablador_ = new QComboBox;
  hablador_->setObjectName(QStringLiteral("lbMostrarHablador"));
  hablador_->addItem(QStringLiteral("(No mostrar)"));
  for (int i = 1; i <= AlmacenUnidades::kPrioridadMaxima; ++i)
    hablador_->addItem(QStringLiteral("Prioridad ") + QString::number(i));
  l->addRow(TextosFichas::texto(TextosFichas::kCaptionDescripcion), descripcion_);
  l->addRow(TextosFichas::texto(kCadenaAbreviatura), abreviatura_);
  l->addRow(QString(), mostrar_);
  l->addRow(QStringLiteral("Mostrar Precio en Hablador Electrónico (VelmoraKiosk):"), hablador_);
  // Blanks around a text go when the box is left.
  for (QLineEdit* caja : {descripcion_, abreviatura_}) {
    filtro().resaltarAlEntrar(caja);
    connect(caja, &QLineEdit::editingFinished, caja, [caja] { caja->setText(caja->text().trimmed()); });
  }
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmUnidades::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmUnidades::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenUnidades almacen(*db);
  DatosUnidad d;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, d);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    if (almacen.LongitudDescripcion() > 0) descripcion_->setMaxLength(almacen.LongitudDescripcion());
    if (almacen.LongitudAbreviatura() > 0) abreviatura_->setMaxLength(almacen.LongitudAbreviatura());
    descripcion_->setText(a.vAgregar ? CodigoActual().toUpper() : d.Descripcion);
    abreviatura_->setText(a.vAgregar ? QString() : d.Abreviatura);
    mostrar_->setChecked(d.Mostrar);
    hablador_->setCurrentIndex(d.MostrarEnHablador);
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmUnidades::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

void frmUnidades::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmUnidades::faltaValor(QLineEdit* caja, QString campo) {
  if (!caja->text().isEmpty()) return false;
  caja->setFocus(Qt::OtherFocusReason);
  campo.remove(QLatin1Char(':'));
  BalonesEdicion::XP_MessageBoxBalon(caja, TextosFichas::texto(10007) + campo, windowTitle(), vb::Exclamation);
  return true;
}

bool frmUnidades::Local_GuardarRegistro() {
  if (faltaValor(descripcion_, TextosFichas::texto(TextosFichas::kCaptionDescripcion)) ||
      faltaValor(abreviatura_, TextosFichas::texto(kCadenaAbreviatura)))
    return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosUnidad d;
  d.idUnidad = CodigoActual().trimmed();
  d.Descripcion = descripcion_->text();
  d.Abreviatura = abreviatura_->text();
  d.Mostrar = mostrar_->isChecked();
  d.MostrarEnHablador = hablador_->currentIndex();
  if (!AlmacenUnidades(*db).Guardar(d, Agregar())) return false;
  RegistroAgregado(d.idUnidad);
  return true;
}

bool frmUnidades::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenUnidades(*db).Eliminar(CodigoActual());
}
