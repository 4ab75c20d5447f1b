#include "opos/LectorOPOS.h"

#include "opos/CodigosOPOS.h"
#include "perifericos/ISerialPort.h"

LectorOPOS::LectorOPOS(int clase, FabricaPuerto puertos)
    : ControlOPOS(clase,
                  clase == kClaseMSR ? QStringLiteral("Velmora OPOS MSR") : QStringLiteral("Velmora OPOS Scanner"),
                  std::move(puertos)) {}

int LectorOPOS::ReleaseDevice() {
  parcial_.clear();
  datos_.clear();
  finCR_ = false;
  return ControlOPOS::ReleaseDevice();
}

void LectorOPOS::setDeviceEnabled(bool habilitar) {
  ControlOPOS::setDeviceEnabled(habilitar);
  if (!DeviceEnabled()) {
    parcial_.clear();
    finCR_ = false;
  }
}

bool LectorOPOS::TomaTeclado() const {
  return Nombre().via == NombreLogicoOPOS::Via::Teclado && Listo() == CodigosOPOS::kExito;
}

bool LectorOPOS::EntradaTeclado(const QString& texto) {
  if (!TomaTeclado()) return false;
  tomar(texto);
  return true;
}

int LectorOPOS::Sondear(int esperaMs) {
  if (const int r = Listo(); r != CodigosOPOS::kExito) return r;
  if (!Puerto()) return CodigosOPOS::kIlegal;
  // Card and barcode data are plain ASCII.
  tomar(QString::fromLatin1(Puerto()->Leer(esperaMs)));
  return CodigosOPOS::kExito;
}

void LectorOPOS::tomar(const QString& texto) {
  for (const QChar c : texto) {
    if (c == u'\n' && finCR_) {
      finCR_ = false;
      continue;
    }
    finCR_ = c == u'\r';
    if (c == u'\r' || c == u'\n') {
      if (!parcial_.isEmpty()) datos_.append(parcial_);
      parcial_.clear();
    } else {
      parcial_ += c;
    }
  }
}

bool LectorOPOS::SiguienteDato(QString& dato) {
  if (datos_.isEmpty()) return false;
  dato = datos_.takeFirst();
  return true;
}

QString LectorOPOS::Pista(const QString& lectura, int pista) {
  const QChar inicio = pista == 1 ? u'%' : (pista == 2 ? u';' : QChar());
  if (inicio.isNull()) return {};
  const qsizetype i = lectura.indexOf(inicio);
  if (i < 0) return {};
  const qsizetype f = lectura.indexOf(u'?', i + 1);
  if (f < 0) return {};
  return lectura.mid(i + 1, f - i - 1);
}
