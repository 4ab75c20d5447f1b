#include "labels/ui/DialogoImpresionEtiquetas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "ui/FiltroCampos.h"

DialogoImpresionEtiquetas::DialogoImpresionEtiquetas(const QString& nombre, QWidget* parent) : QDialog(parent) {
  setObjectName(nombre);
  setWindowTitle(QStringLiteral("Imprimir Etiquetas"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  filtro_ = new FiltroCampos(this);

  lblNumero = new QLabel(QStringLiteral("Número de Etiquetas:"), this);
  lblNumero->setObjectName(QStringLiteral("lblNumero"));
  txtNumero = new QLineEdit(QStringLiteral("1"), this);
  txtNumero->setObjectName(QStringLiteral("txtNumero"));
  // Digits only; on leaving, below 1 becomes 1 with a beep.
  filtro_->numero(txtNumero, 1, QVariant(), false);
  filtro_->resaltarAlEntrar(txtNumero);
  Label2 = new QLabel(QStringLiteral("Mostrar precio:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  cmbPrecio = new QComboBox(this);
  cmbPrecio->setObjectName(QStringLiteral("cmbPrecio"));
  chkPredeterminar = new QCheckBox(QStringLiteral("Buscar el alterno más corto"), this);
  chkPredeterminar->setObjectName(QStringLiteral("chkPredeterminar"));
  chkMostrarPatrones = new QCheckBox(QStringLiteral("Mostrar Tallas o Patrones"), this);
  chkMostrarPatrones->setObjectName(QStringLiteral("chkMostrarPatrones"));
  bAceptar = new QPushButton(this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  bAceptar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoAceptar);
  bAceptar->setDefault(true);
  // Labels can be seen before they are printed (and exported to PDF from
  // the preview), whether or not there is a printer.
  bVistaPrevia = new QPushButton(QStringLiteral("&Vista previa"), this);
  bVistaPrevia->setObjectName(QStringLiteral("bVistaPrevia"));
  bVistaPrevia->setAutoDefault(false);
  bCancelar = new QPushButton(this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bCancelar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoCancelar);
  bCancelar->setAutoDefault(false);
  // Cancelling needs no valid number.
  bCancelar->setProperty("CausesValidation", false);

  connect(bAceptar, &QPushButton::clicked, this, [this] {
    VistaPrevia = false;
    bAceptar_Click();
  });
  connect(bVistaPrevia, &QPushButton::clicked, this, [this] {
    VistaPrevia = true;
    bAceptar_Click();
    if (!Aceptado) VistaPrevia = false;
  });
  connect(bCancelar, &QPushButton::clicked, this, [this] { hide(); });
}

void DialogoImpresionEtiquetas::bAceptar_Click() {
  // The number of labels is a whole number once accepted: an empty box is
  // 1, and a box that does not pass its check keeps the dialog open.
  if (txtNumero->isEnabled()) {
    if (txtNumero->text().trimmed().isEmpty()) txtNumero->setText(QStringLiteral("1"));
    if (!filtro_->validar(txtNumero)) {
      txtNumero->setFocus();
      return;
    }
  }
  if (!ValidarAntesDeAceptar()) return;
  Aceptado = true;
  hide();
}

void DialogoImpresionEtiquetas::closeEvent(QCloseEvent* evento) {
  // The close box only hides the window, as Cancelar.
  evento->ignore();
  hide();
}
