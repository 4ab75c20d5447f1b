/*
 * Maintains the users' kinds of cash operation on top of FichaEstandar, which supplies the card's
 * frame, its code combo and its add mode. The overrides fill the combo, load a record, save it and
 * delete it, and each goes through an AlmacenOperacionesCaja built on the spot over the
 * application's database. The record's key is the combo's text. Its fields are one description and
 * five check boxes, tied to DatosOperacionCaja only by their position in chk_.
 */
#include "ui/frmOperacionCaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "clsDB.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "operaciones/AlmacenOperacionesCaja.h"
#include "ui/CamposFormulario.h"

namespace {

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmOperacionCaja::kFicha;
  d.Permiso = frmOperacionCaja::kPermiso;
  d.Tabla = QStringLiteral("OperacionCaja");
  d.CampoClave = QStringLiteral("idOperacionCaja");
  return d;
}

}  // namespace

frmOperacionCaja::frmOperacionCaja(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmOperacionCaja"));
  // kPermiso serves both as the card's permission in definicionFicha() and as the number of the
  // title's text, so changing it affects both.
  setWindowTitle(CamposCodigoDescripcion::Cadena(kPermiso, "Operaciones Caja"));
  auto* l = new QFormLayout(marcoCampos());
  descripcion_ = CamposCodigoDescripcion::CrearDescripcion(filtro(), 50);
  l->addRow(CamposCodigoDescripcion::Cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  // The order fixes what each box means: chk_[0] is Entrada and chk_[4] is RequiereDocumento.
  // Local_LlenarForm() and Local_GuardarRegistro() rely on the same order, so a box added or moved
  // here must be added or moved there too.
  const char* const textos[] = {"Operación Entrada", "Requiere Beneficiario", "Requiere Proveedor",
                                "Requiere Detalles", "Requiere Documento"};
  for (int i = 0; i < 5; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(textos[i]));
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    chk_ << c;
    l->addRow(c);
  }
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmOperacionCaja::LlenarCodigo() {
  // Only the users' kinds are offered.
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenOperacionesCaja(*db).Codigos(codigos)) return false;
  // The text is taken before clear() empties the combo and put back afterwards, so a refill does
  // not lose the code being typed. A failed read has already returned and leaves the old list in
  // place.
  const QString texto = CodigoActual();
  cmbCodigo()->clear();
  cmbCodigo()->addItems(codigos);
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  if (!codigos.isEmpty()) ActualizarCantidadRegistros();
  return true;
}

QString frmOperacionCaja::TextoOperacionDelSistema(const QString& codigo) {
  return QStringLiteral("\"%1\" es una operación de caja del sistema: no se puede ver, cambiar ni eliminar en esta "
                        "ventana, y su código no queda libre para otra. Introduzca otro código.")
      .arg(codigo);
}

void frmOperacionCaja::cmbCodigo_Validate(bool& Cancel) {
  // The system's kinds are out of reach here, and their codes are taken:
  // offering to add one would only end in a refused save.
  const QString codigo = CodigoActual().trimmed().toUpper();
  clsDB* db = Core::BaseDatosAplicacion();
  // With an empty code, no database or no answer from the store, the check is passed over and the
  // base class validates the code.
  if (!codigo.isEmpty() && db && AlmacenOperacionesCaja(*db).EsDelSistema(codigo).value_or(false)) {
    Cancel = true;
    CamposFormulario::ponerTexto(cmbCodigo(), codigo);
    ServicioMensajes::MsgBox(TextoOperacionDelSistema(codigo), vb::Exclamation, windowTitle());
    // The refused code stays selected, so the next key typed replaces it.
    if (QLineEdit* e = cmbCodigo()->lineEdit()) e->selectAll();
    return;
  }
  FichaEstandar::cmbCodigo_Validate(Cancel);
}

bool frmOperacionCaja::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  DatosOperacionCaja d;
  // A missing database is reported as a read error, the same as a failure of the store.
  const LecturaFicha r = db ? AlmacenOperacionesCaja(*db).Leer(a.id, a.vAgregar, d) : LecturaFicha::Error;
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // Without LlenarCampos the record is still read and the mode still set, but what the fields hold
  // is kept.
  if (a.LlenarCampos) {
    descripcion_->setText(d.Descripcion);
    const bool banderas[] = {d.Entrada, d.RequiereBeneficiario, d.RequiereProveedor, d.RequiereInfo,
                             d.RequiereDocumento};
    for (int i = 0; i < chk_.size(); ++i) chk_[i]->setChecked(banderas[i]);
  }
  // The mode kept here is the one Local_GuardarRegistro() later passes to the store as Agregar().
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmOperacionCaja::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmOperacionCaja::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmOperacionCaja::Local_GuardarRegistro() {
  // The description is checked first, so an unfinished card never gets to the database.
  if (!CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle())) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosOperacionCaja d;
  d.Descripcion = descripcion_->text();
  d.Entrada = chk_[0]->isChecked();
  d.RequiereBeneficiario = chk_[1]->isChecked();
  d.RequiereProveedor = chk_[2]->isChecked();
  d.RequiereInfo = chk_[3]->isChecked();
  d.RequiereDocumento = chk_[4]->isChecked();
  // The code is saved in the same form cmbCodigo_Validate() checks: " ab " becomes "AB".
  const QString codigo = CodigoActual().trimmed().toUpper();
  if (!AlmacenOperacionesCaja(*db).Guardar(codigo, d, Agregar())) return false;
  // Reached only once the store has taken the record, so a refused save is not announced as added.
  RegistroAgregado(codigo);
  return true;
}

bool frmOperacionCaja::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenOperacionesCaja(*db).Eliminar(CodigoActual());
}
