/*
 * Gives a card over a single item its code box, its record counter and its description box, on top
 * of FichaEstandar. LlenarCodigo() sends its query through LlenarCodigoItems() and, once the box
 * holds codes, refreshes the counter. The counter label is optional: it exists after a derived
 * card calls CrearContadorRegistros(), and until then the refresh does nothing.
 */
#include "stock/ui/FichaPorItem.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/TeclasFicha.h"
#include "listas/ui/CombosFicha.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"

namespace {

constexpr int kCadenaRegistros = 10009;
constexpr int kAyudaCodigo = 35009;

FichaEstandar::Definicion definicionItems(qint32 permiso) {
  FichaEstandar::Definicion d;
  d.Ficha = FichaPorItem::kFichaItems;
  d.Permiso = permiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.PreguntarAgregar = false;
  return d;
}

}  // namespace

FichaPorItem::FichaPorItem(qint32 permiso, QWidget* parent) : FichaEstandar(definicionItems(permiso), parent) {
  setWindowTitle(TablaCadenas::zelVuzazir().texto(permiso));
  DejarRegistro(false);
  cmbCodigo()->setProperty(TeclasFicha::kPropiedadTag, kAyudaCodigo);
}

bool FichaPorItem::LlenarCodigo() {
  // A long item list is read page by page, never whole.
  if (!LlenarCodigoItems(QStringLiteral("SELECT idItem FROM Items ORDER BY idItem"))) return false;
  // LlenarCodigoItems() can succeed with an empty list, so the count is tested separately: without
  // codes the counter keeps its text and the answer is false.
  if (cmbCodigo()->count() > 0) ActualizarCantidadRegistros();
  return cmbCodigo()->count() > 0;
}

bool FichaPorItem::LlenarCodigoItems(const QString& sql) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // The typed code is saved before the fill and put back after it, since the fill may change the
  // box's text. A failed fill returns before that.
  const QString texto = CodigoActual();
  if (!CombosFicha::LlenarComboCodigo(cmbCodigo(), sql, QStringLiteral("idItem"), true, false, 0, false, false, db))
    return false;
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  return true;
}

void FichaPorItem::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

void FichaPorItem::CrearContadorRegistros() {
  registros_ = new QLabel;
  registros_->setObjectName(QStringLiteral("lblRegistros"));
  StatusBar1()->addPermanentWidget(registros_);
}

void FichaPorItem::ActualizarCantidadRegistros() {
  if (!registros_) return;
  registros_->setText(RegistroUnico() ? QString()
                                      : TablaCadenas::zelVuzazir().texto(kCadenaRegistros) + QLatin1Char(' ') +
                                            QString::number(cmbCodigo()->count()));
}

// Caption and box come back without a parent: the caller must place both in a layout or give them
// an owner.
QPlainTextEdit* FichaPorItem::CrearDescripcion(QLabel*& etiqueta) {
  etiqueta = new QLabel(TextosFichas::texto(TextosFichas::kCaptionDescripcion));
  etiqueta->setObjectName(QStringLiteral("lbl_0"));
  auto* caja = new QPlainTextEdit;
  caja->setObjectName(QStringLiteral("txtDescripcion"));
  caja->setReadOnly(true);
  caja->setTabChangesFocus(true);
  caja->setMaximumHeight(48);
  etiqueta->setBuddy(caja);
  return caja;
}
