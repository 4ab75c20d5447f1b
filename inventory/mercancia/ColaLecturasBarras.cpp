#include "ColaLecturasBarras.h"

void ColaLecturasBarras::Agregar(const QString& texto) {
  for (const QChar c : texto) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // The LF of a CR LF pair ends nothing more.
      const bool par = c == QLatin1Char('\n') && finCR_;
      finCR_ = c == QLatin1Char('\r');
      if (par) continue;
      listas_ << parcial_;
      parcial_.clear();
      continue;
    }
    finCR_ = false;
    if (c.category() == QChar::Other_Control) continue;
    parcial_ += c;
  }
  entregar();
}

void ColaLecturasBarras::Habilitar() {
  habilitada_ = true;
  entregar();
}

void ColaLecturasBarras::entregar() {
  // A reading handed over from inside the delivery of the one before it
  // waits for that one to end.
  if (entregando_) return;
  entregando_ = true;
  while (habilitada_ && !listas_.isEmpty()) {
    habilitada_ = false;
    const QString lectura = listas_.takeFirst();
    if (entrega_) entrega_(lectura);
  }
  entregando_ = false;
}
