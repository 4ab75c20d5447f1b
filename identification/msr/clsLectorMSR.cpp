#include "msr/clsLectorMSR.h"

#include <QDateTime>
#include <QDir>

#include "archivos/FileTool.h"
#include "msr/PistasISO7813.h"
#include "opos/CodigosOPOS.h"
#include "opos/FabricaControlesOPOS.h"
#include "opos/IControlOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/clsDispositivosOPOS.h"

namespace {

constexpr int kSondeoMs = 20;

QString Logico(bool valor) { return valor ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

clsLectorMSR::clsLectorMSR() : clsLectorMSR(nullptr, QString()) {}

clsLectorMSR::clsLectorMSR(std::unique_ptr<LectorOPOS> control, const QString& nombre)
    : control_(std::move(control)) {
  connect(&sondeo_, &QTimer::timeout, this, &clsLectorMSR::Entregar);
  abrir(nombre);
}

void clsLectorMSR::abrir(const QString& dado) {
  QString nombre = dado;
  if (!control_ && dado.isEmpty()) {
    std::unique_ptr<IControlOPOS> c = FabricaControlesOPOS().Crear(QStringLiteral("OPOS.MSR"));
    if (auto* l = dynamic_cast<LectorOPOS*>(c.get())) {
      c.release();
      control_.reset(l);
    }
    if (control_) {
      QString modulo = QStringLiteral("Velmora");
      if (!clsDispositivosOPOS().DefinidoOPOS(clsDispositivosOPOS::kMSR, nombre, 0, modulo)) nombre.clear();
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

clsLectorMSR::~clsLectorMSR() {
  Limpiar();
  bool anexar = true;
  const FileTool ft;
  const QString carpeta = ft.Ruta_MisDocumentos();
  // A new account may not have its documents folder yet.
  QDir().mkpath(carpeta);
  ft.Archivo_EscribirString(traza_, QDir(carpeta).filePath(QStringLiteral("Velmora_MSRTRACE.txt")), true, false,
                            anexar, 409600, true);
}

void clsLectorMSR::trazar(const QString& texto) {
  traza_ += u'\n' + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
            QStringLiteral(" -- ") + texto;
}

void clsLectorMSR::trazarRC(const QString& mensaje, int codigo) {
  trazar(mensaje + QStringLiteral(" = ") + QString::number(codigo));
}

void clsLectorMSR::ponerEstado(const QString& texto) {
  estado_ = texto;
  trazar(QStringLiteral("Estado: ") + texto);
  emit EstadoCambiado(texto);
}

bool clsLectorMSR::DispositivoActivo() {
  const bool activo = habilitado_ && control_ && control_->DeviceEnabled();
  trazar(QStringLiteral("Dispositivo Activo: ") + Logico(activo));
  return activo;
}

bool clsLectorMSR::HabilitarDataEvent() {
  const bool r = DispositivoActivo();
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
  if (!DispositivoActivo()) return;
  habilitado_ = false;
  dataEvent_ = false;
  sondeo_.stop();
  trazarRC(QStringLiteral("ReleaseDevice()"), control_->ReleaseDevice());
  trazarRC(QStringLiteral("Close()"), control_->Close());
  control_.reset();
}
