/*
 * Polls a serial port from a timer and passes the decoded text to a queue, whose callback emits
 * LecturaOK. Polling starts when HabilitarDataEvent finds the port open. A poll that finds it
 * closed stops the timer and emits LecturaError.
 */
#include "LectorBarrasSerie.h"

#include <QTimer>

#include "perifericos/ISerialPort.h"
#include "perifericos/TextoAnsi.h"

namespace {
// Often enough for a person scanning, rarely enough to cost nothing; the
// line keeps what arrives meanwhile.
constexpr int kIntervaloSondeoMs = 50;
}  // namespace

LectorBarrasSerie::LectorBarrasSerie(std::unique_ptr<ISerialPort> serie, const QString& puerto,
                                     const QString& ajustes, QObject* parent)
    : ILectorBarras(parent), serie_(std::move(serie)), cola_([this](const QString& l) { emit LecturaOK(l); }) {
  if (serie_) serie_->Abrir(puerto, ajustes);
  temporizador_ = new QTimer(this);
  temporizador_->setInterval(kIntervaloSondeoMs);
  connect(temporizador_, &QTimer::timeout, this, &LectorBarrasSerie::Sondear);
}

LectorBarrasSerie::~LectorBarrasSerie() {
  if (serie_) serie_->Cerrar();
}

bool LectorBarrasSerie::DispositivoActivo() const { return serie_ && serie_->Abierto(); }

bool LectorBarrasSerie::HabilitarDataEvent() {
  if (!DispositivoActivo()) return false;
  // A timer already running is left alone, so repeated calls do not restart its interval.
  if (!temporizador_->isActive()) temporizador_->start();
  cola_.Habilitar();
  return true;
}

void LectorBarrasSerie::Sondear() {
  if (!DispositivoActivo()) {
    if (!errorAvisado_) {
      // Set before the signal, so a slot that polls again does not repeat the warning. It is not
      // reset afterwards.
      errorAvisado_ = true;
      temporizador_->stop();
      emit LecturaError();
    }
    return;
  }
  const QByteArray llegados = serie_->Leer(0);
  if (!llegados.isEmpty()) cola_.Agregar(TextoAnsi::Texto(llegados));
}
