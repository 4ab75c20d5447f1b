#include "msr/clsLectorMSR.h"

#include "msr/PistasISO7813.h"
#include "opos/CodigosOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/clsDispositivosOPOS.h"

clsLectorMSR::clsLectorMSR() : clsLectorMSR(nullptr, QString()) {}

clsLectorMSR::clsLectorMSR(std::unique_ptr<LectorOPOS> control, const QString& nombre)
    : LectorIdentificacionOPOS(std::move(control)) {
  connect(&sondeo_, &QTimer::timeout, this, &clsLectorMSR::Entregar);
  abrir(QStringLiteral("OPOS.MSR"), clsDispositivosOPOS::kMSR, nombre);
}

clsLectorMSR::~clsLectorMSR() {
  Limpiar();
  guardarTraza(QStringLiteral("Velmora_MSRTRACE.txt"));
}

void clsLectorMSR::ponerEstado(const QString& texto) {
  estado_ = texto;
  trazar(QStringLiteral("Estado: ") + texto);
  emit EstadoCambiado(texto);
}

bool clsLectorMSR::DispositivoActivo() { return activo(); }

void clsLectorMSR::descartarEntrada() {
  // What a serial reader sent so far is taken in first, so it goes too.
  if (control_->Nombre().via == NombreLogicoOPOS::Via::Serie) control_->Sondear(0);
  QString vieja;
  while (control_->SiguienteDato(vieja)) vieja.fill(u'\0');
  // Turning the device off and on again drops a swipe cut short, which
  // would otherwise spoil the next one.
  control_->setDeviceEnabled(false);
  control_->setDeviceEnabled(true);
}

bool clsLectorMSR::HabilitarDataEvent() {
  const bool r = DispositivoActivo();
  // Each wait reads a card swiped from now on: one swiped while nobody
  // waited is never handed to a later, unrelated reading.
  if (r) descartarEntrada();
  dataEvent_ = r;
  ponerEstado(r ? QStringLiteral("Favor deslice la tarjeta por el lector") : QStringLiteral("Problemas en el lector"));
  trazar(QStringLiteral("Habilitar DataEvent: ") + Logico(r));
  if (r) QTimer::singleShot(0, this, &clsLectorMSR::Entregar);
  return r;
}

bool clsLectorMSR::EsperarLectura() { return HabilitarDataEvent(); }

void clsLectorMSR::Entregar() {
  if (!habilitado_ || !control_) return;
  if (control_->Nombre().via == NombreLogicoOPOS::Via::Serie && control_->DeviceEnabled())
    control_->Sondear(0);
  if (!dataEvent_) return;
  QString lectura;
  if (!control_->SiguienteDato(lectura)) return;
  dataEvent_ = false;
  DatosMSR datos;
  if (!PistasISO7813::Leer(lectura, datos)) {
    // Not a whole card (a partial or misread swipe): the device's error.
    lectura.fill(u'\0');
    trazar(QStringLiteral("Error Evento Recibido"));
    ponerEstado(QStringLiteral("Error de lectura"));
    bool reintentar = false;
    emit LecturaError(reintentar);
    if (reintentar) HabilitarDataEvent();
    else emit Terminada();
    return;
  }
  lectura.fill(u'\0');
  ponerEstado(QStringLiteral("Lectura recibida"));
  datos.LecturaAceptada = true;
  emit LecturaOK(datos);
  if (datos.LecturaAceptada) emit Terminada();
  else HabilitarDataEvent();
}

void clsLectorMSR::Limpiar() {
  if (!activo()) return;
  dataEvent_ = false;
  liberar();
}
