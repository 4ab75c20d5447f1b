#include "cola/BloqueoColaFiscal.h"

#include "entorno/EntornoVelmora.h"

BloqueoColaFiscal::BloqueoColaFiscal(const QString& carpeta) {
  const QString dir = carpeta.isEmpty() ? EntornoVelmora::carpetaMaquina() : carpeta;
  ruta_ = dir + QStringLiteral("/ColaFiscal.lock");
}

bool BloqueoColaFiscal::Tomar() {
  if (Tomado()) return true;
  if (!EntornoVelmora::asegurarCarpeta(ruta_.left(ruta_.lastIndexOf(QLatin1Char('/'))))) return false;
  bloqueo_ = std::make_unique<QLockFile>(ruta_);
  // A file whose owner is alive is never taken as stale, however old.
  bloqueo_->setStaleLockTime(0);
  return bloqueo_->tryLock(0);
}
