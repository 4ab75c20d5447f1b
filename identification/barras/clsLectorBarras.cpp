#include "barras/clsLectorBarras.h"

#include <QDateTime>
#include <QDir>

#include "archivos/FileTool.h"
#include "opos/CodigosOPOS.h"
#include "opos/FabricaControlesOPOS.h"
#include "opos/IControlOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/clsDispositivosOPOS.h"

namespace {

constexpr int kSondeoMs = 20;

QString Logico(bool valor) { return valor ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

clsLectorBarras::clsLectorBarras() : clsLectorBarras(nullptr, QString()) {}

clsLectorBarras::clsLectorBarras(std::unique_ptr<LectorOPOS> control, const QString& nombre)
    : control_(std::move(control)) {
  connect(&sondeo_, &QTimer::timeout, this, &clsLectorBarras::Entregar);
  abrir(nombre);
}

void clsLectorBarras::abrir(const QString& dado) {
  QString nombre = dado;
  if (!control_ && dado.isEmpty()) {
    std::unique_ptr<IControlOPOS> c = FabricaControlesOPOS().Crear(QStringLiteral("OPOS.Scanner"));
    if (auto* l = dynamic_cast<LectorOPOS*>(c.get())) {
      c.release();
      control_.reset(l);
    }
    if (control_) {
      QString modulo = QStringLiteral("Velmora");
      if (!clsDispositivosOPOS().DefinidoOPOS(clsDispositivosOPOS::kScanner, nombre, 0, modulo)) nombre.clear();
    }
  }
  habilitado_ = control_ && !nombre.trimmed().isEmpty();
  if (!habilitado_) return;
  trazar(QStringLiteral("Aperturar dispositivo: ") + nombre);
  const int r = control_->Open(nombre);
  trazarRC(QStringLiteral("Open()"), r);
  if (r == CodigosOPOS::kExito) {
    trazarRC(QStringLiteral("Claim()"), control_->ClaimDevice(clsDispositivosOPOS::kEsperaReservaMs));
    if (control_->Claimed()) control_->setDeviceEnabled(true);
  }
  trazar(QStringLiteral("DeviceEnabled = ") + Logico(control_->DeviceEnabled()));
  sondeo_.start(kSondeoMs);
}

clsLectorBarras::~clsLectorBarras() {
  Limpiar();
  bool anexar = true;
  const FileTool ft;
  const QString carpeta = ft.Ruta_MisDocumentos();
  // A new account may not have its documents folder yet.
  QDir().mkpath(carpeta);
  const QString ruta = QDir(carpeta).filePath(QStringLiteral("Velmora_ScannerTRACE.txt"));
  ft.Archivo_EscribirString(traza_, ruta, true, false, anexar, 409600, true);
}

void clsLectorBarras::trazar(const QString& texto) {
  traza_ += u'\n' + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
            QStringLiteral(" -- ") + texto;
}

void clsLectorBarras::trazarRC(const QString& mensaje, int codigo) {
  trazar(mensaje + QStringLiteral(" = ") + QString::number(codigo));
}

bool clsLectorBarras::DispositivoActivo() {
  const bool activo = habilitado_ && control_ && control_->DeviceEnabled();
  trazar(QStringLiteral("Dispositivo Activo: ") + Logico(activo));
  return activo;
}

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
  if (!DispositivoActivo()) return;
  habilitado_ = false;
  dataEvent_ = false;
  sondeo_.stop();
  trazarRC(QStringLiteral("ReleaseDevice()"), control_->ReleaseDevice());
  trazarRC(QStringLiteral("Close()"), control_->Close());
  control_.reset();
}
