/*
 * Asks for a scanned barcode and keeps the content that clsGTIN reads from it. Accepting validates
 * the text in two steps, digits first and then a recognised barcode, with a balloon on the box for
 * either failure. The window hides on success; otherwise it stays open with an empty box for
 * another scan.
 */
#include "codigos/ui/frmSolicitarBarcode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "codigos/clsGTIN.h"
#include "codigos/ui/VistaPreviaBarcode.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"

frmSolicitarBarcode::frmSolicitarBarcode(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSolicitarBarcode"));
  setWindowTitle(QStringLiteral("Introducir Código de Barras"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Favor escanee el código de barras que aparece en el ticket fiscal:"), this));
  codigo_ = new QLineEdit(this);
  codigo_->setObjectName(QStringLiteral("txtCodigoBarras"));
  codigo_->setMaxLength(14);
  // The scanned digits are masked on the screen.
  codigo_->setEchoMode(QLineEdit::Password);
  l->addWidget(codigo_);
  auto* muestra = new QLabel(this);
  // A fixed sample picture that shows what a barcode looks like; it does not change with the scan.
  muestra->setPixmap(QPixmap::fromImage(VistaPreviaBarcode::DibujarBarcode(QStringLiteral("4006381333931"))));
  l->addWidget(muestra);
  auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  aceptar->setDefault(true);
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  b->addWidget(aceptar);
  b->addWidget(cancelar);
  l->addLayout(b);
  connect(aceptar, &QPushButton::clicked, this, &frmSolicitarBarcode::bAceptar_Click);
  connect(cancelar, &QPushButton::clicked, this, &frmSolicitarBarcode::bCancelar_Click);
}

// Spaces around the scan are dropped before the checks. The output is written at the end, so a
// failed check leaves the previous one in place.
bool frmSolicitarBarcode::ValidarCodigoEscaneado() {
  const QString t = codigo_->text().trimmed();
  bool numero = !t.isEmpty();
  for (QChar c : t) numero = numero && c.isDigit();
  if (!numero) {
    BalonesEdicion::XP_MessageBoxBalon(
        codigo_, QStringLiteral("Debe hacer clic aquí y luego escanear el código de barras con el lector de barras"),
        QStringLiteral("Error de Validación"), vb::Exclamation);
    return false;
  }
  clsGTIN g;
  if (!g.Reconocer(t)) {
    BalonesEdicion::XP_MessageBoxBalon(
        codigo_, QStringLiteral("No es un código de barras válido, favor escanee el código de barras correcto"),
        QStringLiteral("Error de Validación"), vb::Exclamation);
    return false;
  }
  salida_ = g.CodigoContenido();
  return true;
}

// The box must be emptied after a bad scan because a scanner types at the cursor: 13 digits left
// there would leave room for one more under the limit of 14.
void frmSolicitarBarcode::bAceptar_Click() {
  if (ValidarCodigoEscaneado()) hide();
  else codigo_->clear();
}

void frmSolicitarBarcode::bCancelar_Click() {
  codigo_->clear();
  hide();
}
