#include "barras/clsLectorBarras.h"

#include "opos/CodigosOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/clsDispositivosOPOS.h"

clsLectorBarras::clsLectorBarras() : clsLectorBarras(nullptr, QString()) {}

clsLectorBarras::clsLectorBarras(std::unique_ptr<LectorOPOS> control, const QString& nombre)
    : LectorIdentificacionOPOS(std::move(control)) {
  connect(&sondeo_, &QTimer::timeout, this, &clsLectorBarras::Entregar);
  abrir(QStringLiteral("OPOS.Scanner"), clsDispositivosOPOS::kScanner, nombre);
}

clsLectorBarras::~clsLectorBarras() {
  Limpiar();
  guardarTraza(QStringLiteral("Velmora_ScannerTRACE.txt"));
}

bool clsLectorBarras::DispositivoActivo() { return activo(); }

bool clsLectorBarras::HabilitarDataEvent() {
  // Unlike ClearInput, the readings that came while data events were off
  // stay: the next one is delivered now.
  const bool r = DispositivoActivo();
  dataEvent_ = r;
  trazar(QStringLiteral("Habilitar DataEvent: ") + Logico(r));
  if (r) QTimer::singleShot(0, this, &clsLectorBarras::Entregar);
  return r;
}

void clsLectorBarras::Entregar() {
  if (!habilitado_ || !control_) return;
  // A serial scanner's bytes are read here; a keyboard one's come through
  // the wedge filter.
  if (control_->Nombre().via == NombreLogicoOPOS::Via::Serie && control_->DeviceEnabled()) {
    const int r = control_->Sondear(0);
    if (r != CodigosOPOS::kExito) {
      trazar(QStringLiteral("Error Evento Recibido"));
      trazar(QStringLiteral("    Result Code:     ") + QString::number(r));
      bool reintentar = false;
      emit LecturaError(reintentar);
      if (reintentar) HabilitarDataEvent();
      return;
    }
  }
  if (!dataEvent_) return;
  QString dato;
  if (!control_->SiguienteDato(dato)) return;
  // The device turns data events off as it delivers one.
  dataEvent_ = false;
  data_ = DatosLectorBarra{};
  data_.ScanData = dato;
  data_.ScanDataLabel = dato;
  data_.Resultado = dato;
  data_.ScanDataType = QStringLiteral("0");
  DatosLectorBarra copia = data_;
  emit LecturaOK(copia);
}

void clsLectorBarras::Limpiar() {
  if (!activo()) return;
  dataEvent_ = false;
  liberar();
}
