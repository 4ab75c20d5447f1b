/*
 * Offers the document kinds that the branch's capabilities allow and takes a document number. The
 * constructor enables the options, checks the first enabled one and records in formOK_ whether
 * there was one. Tipo and Numero read the widgets afresh at each call, and both the Aceptar button
 * and the final acceptance rest on them. Pedir wraps the whole exchange for callers.
 */
#include "DialogoDescargaDocumento.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DialogoDescargaDocumento::DialogoDescargaDocumento(const CapacidadesRecepcionVWEB& capacidades, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmVWEBTipoDocumentoRecibir"));
  setWindowTitle(QStringLiteral("Seleccionar Movimiento a Descargar"));
  auto* principal = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Tipo de documento"), this);
  auto* lista = new QVBoxLayout(marco);
  const char* nombres[3] = {"Factura de Venta", "Nota de Entrega", "Pedido"};
  // In the order of the kinds' codes 0, 1 and 2. The first two depend on the same capability, so
  // they are offered or refused together.
  const bool habilitadas[3] = {capacidades.RecibeCompraProductos, capacidades.RecibeCompraProductos,
                               capacidades.RecibePedidosInventario};
  for (int i = 0; i < 3; ++i) {
    // The shared parent makes the radio buttons exclude one another, so checking one clears the
    // others.
    opciones_[i] = new QRadioButton(QString::fromUtf8(nombres[i]), marco);
    opciones_[i]->setObjectName(QStringLiteral("optTipo%1").arg(i));
    opciones_[i]->setEnabled(habilitadas[i]);
    lista->addWidget(opciones_[i]);
  }
  // With orders alone received, indexes 0 and 1 are skipped and "Pedido" (2) is checked. With
  // nothing received no option is checked and formOK_ stays false, which keeps Aceptar disabled.
  for (int i = 0; i < 3; ++i)
    if (habilitadas[i]) {
      opciones_[i]->setChecked(true);
      formOK_ = true;
      break;
    }
  principal->addWidget(marco);
  auto* filas = new QFormLayout;
  numero_ = new QLineEdit(this);
  numero_->setObjectName(QStringLiteral("txtNumero"));
  // A validator still lets unfinished text such as an empty field stand, and text set by code
  // bypasses it, so Numero checks the value again.
  numero_->setValidator(new QIntValidator(1, 2147483647, numero_));
  filas->addRow(new QLabel(QStringLiteral("Introducir Número:"), this), numero_);
  principal->addLayout(filas);
  auto* botones = new QDialogButtonBox(this);
  aceptar_ = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  principal->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, [this] {
    if (Numero() > 0 && Tipo() >= 0) accept();
  });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(numero_, &QLineEdit::textChanged, this, [this] { actualizar(); });
  // No textChanged has fired yet, so this call gives the button its first state: disabled, as the
  // field is empty.
  actualizar();
  // Wide enough for the whole title beside the frame's buttons.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

QRadioButton* DialogoDescargaDocumento::Opcion(qint32 tipo) const {
  return tipo >= 0 && tipo < 3 ? opciones_[tipo] : nullptr;
}

qint32 DialogoDescargaDocumento::Tipo() const {
  // A checked but disabled option does not count, so a kind that is not offered can't be returned.
  for (int i = 0; i < 3; ++i)
    if (opciones_[i]->isChecked() && opciones_[i]->isEnabled()) return i;
  return -1;
}

// "25" gives 25; an empty field, "0" or a number too large for 32 bits gives 0, which callers take
// as no number.
qint32 DialogoDescargaDocumento::Numero() const {
  bool ok = false;
  const qint32 n = numero_->text().trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}

void DialogoDescargaDocumento::actualizar() { aceptar_->setEnabled(formOK_ && Numero() > 0); }

// Returns false without showing the window when no kind is offered. tipo and numero are written
// only on acceptance, so the caller's values survive a cancel.
bool DialogoDescargaDocumento::Pedir(QWidget* dueno, const CapacidadesRecepcionVWEB& capacidades, qint32& tipo,
                                     qint32& numero) {
  DialogoDescargaDocumento d(capacidades, dueno);
  if (!d.FormOK() || d.exec() != QDialog::Accepted) return false;
  tipo = d.Tipo();
  numero = d.Numero();
  return true;
}
