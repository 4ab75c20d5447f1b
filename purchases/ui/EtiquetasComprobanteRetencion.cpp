/*
 * Sets the caption once and then shows or hides both labels together, treating a number made only
 * of blanks as no number.
 */
#include "ui/EtiquetasComprobanteRetencion.h"

#include <QLabel>

EtiquetasComprobanteRetencion::EtiquetasComprobanteRetencion(QLabel* titulo, QLabel* numero)
    : titulo_(titulo), numero_(numero) {
  titulo_->setText(QStringLiteral("Comprobante Retención:"));
}

void EtiquetasComprobanteRetencion::mostrar(const QString& numeroComprobante) {
  const bool hay = !numeroComprobante.trimmed().isEmpty();
  numero_->setText(hay ? numeroComprobante : QString());
  titulo_->setVisible(hay);
  numero_->setVisible(hay);
}
