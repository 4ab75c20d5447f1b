#pragma once
#include <QTimer>

class SincronizacionXML;
class clsZelInternet;

// Ties one download of an answer's handler to the answer: the transfer's
// state and percentage reach the answer's window through the answer's own
// signals, and a cancelled answer cancels the transfer. The download waits
// in its own event loop, where the timer that asks for the cancellation
// still runs. Lives as long as the download.
class VigiaDescargaVWEB {
 public:
  VigiaDescargaVWEB(clsZelInternet& red, SincronizacionXML& respuesta);
  // The download has ended: no more asking.
  void Detener() { vigia_.stop(); }

 private:
  static constexpr int kIntervaloMs = 250;
  QTimer vigia_;
};
