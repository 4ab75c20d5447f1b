/*
 * Turns the bytes waiting on a serial line into weights and an on-line flag, one poll at a time.
 * Abrir readies the line; Atender then hands new bytes to trama_, which keeps an unfinished frame
 * for the next call. The last valid weight outlives the call that read it.
 */
#include "balanza/LecturaBalanza.h"

#include "drivers/IRelojMonotono.h"
#include "perifericos/ISerialPort.h"

LecturaBalanza::LecturaBalanza(ISerialPort& puerto, IRelojMonotono& reloj) : puerto_(puerto), reloj_(reloj) {}

LecturaBalanza::~LecturaBalanza() { Cerrar(); }

QString LecturaBalanza::NombrePuerto(qint32 configurado) {
  if (configurado < 1) return {};
  return QStringLiteral("COM") + QString::number(qMin(configurado, 16));
}

bool LecturaBalanza::Abrir(const QString& puerto) {
  error_.clear();
  if (!puerto_.Abrir(puerto, kAjustesLinea)) {
    error_ = puerto_.Error();
    return false;
  }
  puerto_.Descartar();
  trama_.Reiniciar();
  ultimoByteMs_.reset();
  return true;
}

void LecturaBalanza::Cerrar() { puerto_.Cerrar(); }

LecturaBalanza::Estado LecturaBalanza::Atender() {
  Estado e;
  const qint64 ahora = reloj_.AhoraMs();
  if (puerto_.Abierto()) {
    // Pendientes lets the line take what came in since the last look, with
    // no wait; Leer then hands it over.
    const QByteArray llegados = puerto_.Pendientes() > 0 ? puerto_.Leer(0) : QByteArray();
    if (!llegados.isEmpty()) {
      ultimoByteMs_ = ahora;
      const TramaBalanza::Resultado r = trama_.Alimentar(llegados);
      if (r.gramos) {
        ultimoPeso_ = *r.gramos;
        seLeyo_ = true;
        e.gramos = r.gramos;
      }
    }
  }
  // Bytes count even when they close no frame: after one at 10000 ms the line is on at 12999 and
  // silent at 13000.
  e.enLinea = ultimoByteMs_ && ahora - *ultimoByteMs_ < kSilencioMs;
  return e;
}
