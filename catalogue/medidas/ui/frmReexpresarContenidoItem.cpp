/*
 * Modal dialog that turns a typed amount and unit into a fraction of an item's declared content.
 * PrepararForm must run first: it loads the declared amount and unit, and without them the factor
 * comes out 0 and accepting is refused. The accept button passes those values and the typed ones
 * to Medidas::FactorReexpresion and closes the dialog only on a factor above 0.
 * ReexpresarContenidoItem runs the whole sequence and copies the result out.
 */
#include "medidas/ui/frmReexpresarContenidoItem.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "medidas/Medidas.h"
#include "medidas/ui/CombosMedidas.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

// db is kept by reference and must outlive the dialog.
frmReexpresarContenidoItem::frmReexpresarContenidoItem(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmReexpresarContenidoItem"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(QStringLiteral("Reexpresar Contenido"));
  filtro_ = new FiltroCampos(this);
  auto* g = new QGridLayout(this);
  auto etiqueta = [this](const char* nombre, const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  descripcion_ = etiqueta("txtDescripcionItem", "");
  original_ = etiqueta("txtContenidoOriginal", "");
  g->addWidget(etiqueta("Label1", "Descripción del Item:"), 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 2);
  g->addWidget(etiqueta("Label2", "Contenido neto por Unidad:"), 1, 0);
  g->addWidget(original_, 1, 1, 1, 2);
  g->addWidget(etiqueta("Label4", "Reexpresar:"), 2, 0);
  contenido_ = new QLineEdit(this);
  contenido_->setObjectName(QStringLiteral("txtContenido"));
  filtro_->moneda(contenido_);
  filtro_->limitesMoneda(contenido_, true, Monto());
  CamposFormulario::Valor_CampoMoneda(contenido_, Monto(1));
  unidad_ = new QComboBox(this);
  unidad_->setObjectName(QStringLiteral("cmbContenido"));
  CombosMedidas::LlenarComboMedidas(unidad_);
  g->addWidget(contenido_, 2, 1);
  g->addWidget(unidad_, 2, 2);
  aceptar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(101), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(false);
  g->addWidget(aceptar_, 3, 1);
  g->addWidget(cancelar_, 3, 2);
  connect(aceptar_, &QPushButton::clicked, this, &frmReexpresarContenidoItem::aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

frmReexpresarContenidoItem::~frmReexpresarContenidoItem() = default;

bool frmReexpresarContenidoItem::PrepararForm(const QString& idItem) {
  Medidas::ContenidoItem c;
  // Both 0 (no item or no content) and -1 (failed reading) end here, before any label or field is
  // changed.
  if (Medidas::LeerContenidoItem(db_, idItem, c) != 1) return false;
  descripcion_->setText(c.descripcion);
  declarado_ = c.contenido;
  unidadDeclarada_ = c.rotulo;
  original_->setText(c.contenido.toString() + c.rotulo);
  // The list offers the declared unit whatever its case; the factor then
  // tells whether the case matters.
  const int i = unidad_->findText(c.rotulo, Qt::MatchFixedString);
  // A declared "ML" selects "ml" in the list, but CodigoMedida reads "ML" as a plain count, so
  // that pair has no factor until "und" is chosen. A unit that is not in the list leaves "und"
  // selected.
  if (i >= 0) unidad_->setCurrentIndex(i);
  return true;
}

void frmReexpresarContenidoItem::aceptar() {
  if (!filtro_->validar(contenido_)) return;
  // Text that passes the check but cannot be read becomes 0, which gives a factor of 0 and the
  // warning below.
  const Monto nuevo = Monto::leer(contenido_->text()).value_or(Monto());
  QString rotulo = rotulo_;
  const Monto f = Medidas::FactorReexpresion(unidadDeclarada_, declarado_, unidad_->currentText(), nuevo, rotulo);
  // Both fields are overwritten even when the factor is refused, so they count only together with
  // seAcepto_.
  factor_ = f;
  rotulo_ = rotulo;
  // A compatible unit can also end here: 0.01 ml out of 1 l is 0.00001, which rounds to 0 at four
  // decimals.
  if (!(f > Monto())) {
    ServicioMensajes::MsgBox(QStringLiteral("No se puede calcular el factor de reexpresión, favor seleccione una "
                                            "unidad de medida compatible"),
                             vb::Exclamation, QStringLiteral("Error de validación"));
    return;
  }
  seAcepto_ = true;
  accept();
}

void frmReexpresarContenidoItem::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      (focusWidget() == contenido_ || focusWidget() == unidad_)) {
    // The unit list has nothing to validate, so Enter leaves it at once; the amount must pass its
    // check first.
    if (focusWidget() == unidad_ || filtro_->validar(contenido_)) focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool frmReexpresarContenidoItem::ReexpresarContenidoItem(clsDB& db, QWidget* owner, const QString& idItem,
                                                         Monto& factor, QString& etiqueta) {
  frmReexpresarContenidoItem f(db, owner);
  if (!f.PrepararForm(idItem)) {
    QApplication::beep();
    return false;
  }
  f.exec();
  if (!f.SeAcepto() || !(f.FactorObtenido() > Monto())) return false;
  factor = f.FactorObtenido();
  etiqueta = f.RotuloFactorObtenido();
  return true;
}
