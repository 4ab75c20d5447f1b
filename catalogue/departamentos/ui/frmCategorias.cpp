/*
 * Edits a category: a code, a description and a row of yes/no flags. One class serves two tables,
 * since tabla_ goes into the card definition, the number of check boxes and the store built for
 * each read, save and delete. The base card's steps are overridden here: Local_LlenarForm reads a
 * record into the boxes and Local_GuardarRegistro gathers them again, and both rely on chk_ and
 * the Banderas list having the same order.
 */
#include "departamentos/ui/frmCategorias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

// Static because it runs while the base class is still being built, before tabla_ or any other
// member exists.
FichaEstandar::Definicion frmCategorias::definicionFicha(AlmacenCategorias::Tabla tabla, qint32 ficha, qint32 permiso) {
  FichaEstandar::Definicion d;
  d.Ficha = ficha;
  d.Permiso = permiso;
  d.Tabla = AlmacenCategorias::NombreTabla(tabla);
  d.CampoClave = QStringLiteral("idCategoria");
  return d;
}

frmCategorias::frmCategorias(QWidget* parent)
    : frmCategorias(AlmacenCategorias::Tabla::Transacciones, kFicha, kPermiso, "Categorías de Transacciones",
                    parent) {
  setObjectName(QStringLiteral("frmCategorias"));
}

frmCategorias::frmCategorias(AlmacenCategorias::Tabla tabla, qint32 ficha, qint32 permiso, const char* titulo,
                             QWidget* parent)
    : FichaEstandar(definicionFicha(tabla, ficha, permiso), parent), tabla_(tabla) {
  setWindowTitle(CamposCodigoDescripcion::Cadena(permiso, titulo));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = CamposCodigoDescripcion::CrearDescripcion(filtro());
  l->addRow(CamposCodigoDescripcion::Cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  l->addRow(new QLabel(CamposCodigoDescripcion::Cadena(37040, "Esta categoría aplica a:")));
  const char* const textos[] = {"Activa", "Ventas por Oficina", "Punto de Venta", "Entrada de Artículos",
                                "Salida de Artículos", "Compras"};
  // The table decides how many flags there are, and it may not list more than the six texts above.
  // Box i takes string 37034 + i, so i = 2 asks for 37036 and falls back to "Punto de Venta".
  const int n = static_cast<int>(AlmacenCategorias::Banderas(tabla).size());
  for (int i = 0; i < n; ++i) {
    auto* c = new QCheckBox(CamposCodigoDescripcion::Cadena(37034 + i, textos[i]));
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    chk_ << c;
    l->addRow(c);
  }
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmCategorias::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

bool frmCategorias::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  AlmacenCategorias::Datos d;
  // Without a database the result is Error; AvisarLecturaFallida is told whether it was that or
  // another failed result.
  const LecturaFicha r = db ? AlmacenCategorias(*db, tabla_).Leer(a.id, a.vAgregar, d) : LecturaFicha::Error;
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    descripcion_->setText(d.Descripcion);
    // value(i) gives false where the record holds fewer flags than the card has boxes.
    for (int i = 0; i < chk_.size(); ++i) chk_[i]->setChecked(d.Banderas.value(i));
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmCategorias::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmCategorias::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmCategorias::Local_GuardarRegistro() {
  // This also rewrites the box trimmed and in capitals, so the text read below is already the one
  // to store.
  if (!CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle())) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenCategorias::Datos d;
  d.idCategoria = CodigoActual().trimmed().toUpper();
  d.Descripcion = descripcion_->text();
  for (QCheckBox* c : chk_) d.Banderas << c->isChecked();
  if (!AlmacenCategorias(*db, tabla_).Guardar(d, Agregar())) return false;
  RegistroAgregado(d.idCategoria);
  return true;
}

bool frmCategorias::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenCategorias(*db, tabla_).Eliminar(CodigoActual());
}
