/*
 * Takes an OPOS reader from opening to closing and traces the results on the way. abrir settles
 * the control and its name, opens, claims and enables the device and starts the poll timer;
 * liberar stops the timer, releases, closes and drops the control. The trace grows in memory and
 * reaches the disk only through guardarTraza.
 */
#include "comun/LectorIdentificacionOPOS.h"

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
}  // namespace

LectorIdentificacionOPOS::LectorIdentificacionOPOS(std::unique_ptr<LectorOPOS> control)
    : control_(std::move(control)) {}

LectorIdentificacionOPOS::~LectorIdentificacionOPOS() = default;

QString LectorIdentificacionOPOS::Logico(bool valor) {
  return valor ? QStringLiteral("True") : QStringLiteral("False");
}

void LectorIdentificacionOPOS::abrir(const QString& programa, int clase, const QString& dado) {
  QString nombre = dado;
  if (!control_ && dado.isEmpty()) {
    std::unique_ptr<IControlOPOS> c = FabricaControlesOPOS().Crear(programa);
    if (auto* l = dynamic_cast<LectorOPOS*>(c.get())) {
      // Ownership moves from c to control_; when the cast fails, c still owns the object and
      // deletes it.
      c.release();
      control_.reset(l);
    }
    if (control_) {
      QString modulo = QStringLiteral("Velmora");
      if (!clsDispositivosOPOS().DefinidoOPOS(clase, nombre, 0, modulo)) nombre.clear();
    }
  }
  // A control without a name, or a name without a control, leaves the reader disabled: nothing is
  // opened and the timer does not start.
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
  // The timer starts even when the open or the claim failed; what it calls has to check the
  // device's state itself.
  sondeo_.start(kSondeoMs);
}

bool LectorIdentificacionOPOS::activo() {
  const bool r = habilitado_ && control_ && control_->DeviceEnabled();
  trazar(QStringLiteral("Dispositivo Activo: ") + Logico(r));
  return r;
}

// Needs a live control. Once it is reset Lector() returns null and older pointers dangle, so the
// wedge filter must have dropped its own before this call.
void LectorIdentificacionOPOS::liberar() {
  habilitado_ = false;
  sondeo_.stop();
  trazarRC(QStringLiteral("ReleaseDevice()"), control_->ReleaseDevice());
  trazarRC(QStringLiteral("Close()"), control_->Close());
  control_.reset();
}

void LectorIdentificacionOPOS::guardarTraza(const QString& archivo) const {
  bool anexar = true;
  const FileTool ft;
  const QString carpeta = ft.Ruta_MisDocumentos();
  // A new account may not have its documents folder yet.
  QDir().mkpath(carpeta);
  ft.Archivo_EscribirString(traza_, QDir(carpeta).filePath(archivo), true, false, anexar, 409600, true);
}

void LectorIdentificacionOPOS::trazar(const QString& texto) {
  traza_ += u'\n' + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
            QStringLiteral(" -- ") + texto;
}

void LectorIdentificacionOPOS::trazarRC(const QString& mensaje, int codigo) {
  trazar(mensaje + QStringLiteral(" = ") + QString::number(codigo));
}
