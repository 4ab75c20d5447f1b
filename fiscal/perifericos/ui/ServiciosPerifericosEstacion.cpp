/*
 * Gives the program one drawer and one display, each made on first use and then kept, and passes
 * printer and OPOS requests on to their own classes. Both devices share the worker hilo_, and
 * their settings come through reader functions instead of fixed values. Since Visor() makes the
 * display when needed, even a plain update may be what first connects it and shows the welcome
 * text.
 */
#include "perifericos/ui/ServiciosPerifericosEstacion.h"

#include <QLineEdit>

#include "RegistroServicios.h"
#include "opos/clsDispositivosOPOS.h"
#include "perifericos/AjustesDispositivoSerial.h"
#include "perifericos/AjustesGaveta.h"
#include "perifericos/AjustesVisor.h"
#include "perifericos/DispositivoSerial.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/RutaFiscalControlador.h"
#include "perifericos/VisorCliente.h"
#include "perifericos/ui/DialogosImpresora.h"
#include "perifericos/ui/frmOpcionesDisplay.h"

namespace {

// The lambda holds its own shared_ptr, so the worker lives at least as long as any copy of this
// factory. The two inner functions only say how to make a serial port or a fiscal route; the
// device is given them to call.
std::function<std::unique_ptr<DispositivoSerial>()> dispositivos(std::shared_ptr<HiloDispositivos> hilo) {
  return [hilo] {
    return std::make_unique<DispositivoSerial>(
        hilo, [] { return std::make_unique<PuertoSerieQt>(); },
        [] { return std::make_shared<RutaFiscalControlador>(); });
  };
}

}  // namespace

ServiciosPerifericosEstacion::ServiciosPerifericosEstacion() : hilo_(std::make_shared<HiloDispositivos>()) {}

ServiciosPerifericosEstacion::~ServiciosPerifericosEstacion() = default;

// The returned reference stays valid while this object lives, as gaveta_ is not replaced once
// made.
GavetaDinero& ServiciosPerifericosEstacion::Gaveta() {
  if (!gaveta_)
    gaveta_ = std::make_unique<GavetaDinero>(
        dispositivos(hilo_), [] { return AjustesDispositivoSerial::Leer(AjustesDispositivoSerial::kGaveta); },
        [] { return AjustesGaveta::Leer(); }, nullptr, hilo_);
  return *gaveta_;
}

VisorCliente& ServiciosPerifericosEstacion::Visor() {
  if (!visor_)
    visor_ = std::make_unique<VisorCliente>(
        dispositivos(hilo_), [] { return AjustesDispositivoSerial::Leer(AjustesDispositivoSerial::kVisor); },
        [] { return AjustesVisor::Leer(); }, [] { return AjustesVisor::CajaAbierta(); });
  return *visor_;
}

// Detects again only on a drawer that exists; otherwise it just makes one.
void ServiciosPerifericosEstacion::DetectarTipoGaveta() {
  if (gaveta_)
    gaveta_->DetectarTipoGaveta();
  else
    Gaveta();
}

// The full result stays in ultima_, because the return value merges every outcome but Hecho into
// false, including no device and a request that does not apply.
bool ServiciosPerifericosEstacion::AbrirGaveta(bool avisarError, bool aperturaManual) {
  ultima_ = Gaveta().AbrirGaveta(avisarError, aperturaManual);
  return ultima_ == ResultadoPeriferico::Hecho;
}

// The display's constructor already detects, so calling DetectarVisor on a new one would connect
// and send the welcome text twice.
void ServiciosPerifericosEstacion::DetectarVisor() {
  if (visor_)
    visor_->DetectarVisor();
  else
    Visor();
}

void ServiciosPerifericosEstacion::Actualizar() { Visor().Actualizar(); }

void ServiciosPerifericosEstacion::EntradaPOS(int tipo, const QString& articulo, const Monto& monto,
                                              const Monto& total, const Monto& cantidad) {
  Visor().EntradaPOS(tipo, articulo, monto, total, cantidad);
}

// Changes the state only; the display shows it at the next Actualizar or composed entry.
void ServiciosPerifericosEstacion::VisorIdle(bool reposo) { Visor().VisorIdle(reposo); }

void ServiciosPerifericosEstacion::VentanaOpcionesDisplay(QWidget* propietario) {
  VisorCliente& v = Visor();
  // A copy, so cancelling leaves the display's settings as they were, and the fields this window
  // does not edit keep their values.
  AjustesVisor a = v.Ajustes();
  frmOpcionesDisplay f(v.NumeroColumnas(), propietario);
  f.txtTextoCaja(0)->setText(a.cajaAbiertaLinea1);
  f.txtTextoCaja(1)->setText(a.cajaAbiertaLinea2);
  f.txtTextoCaja(2)->setText(a.cajaCerradaLinea1);
  f.txtTextoCaja(3)->setText(a.cajaCerradaLinea2);
  f.exec();
  if (f.SeCancelo) return;
  a.cajaAbiertaLinea1 = f.txtTextoCaja(0)->text();
  a.cajaAbiertaLinea2 = f.txtTextoCaja(1)->text();
  a.cajaCerradaLinea1 = f.txtTextoCaja(2)->text();
  a.cajaCerradaLinea2 = f.txtTextoCaja(3)->text();
  // The texts are handed over for saving as typed; EstablecerTextos then cuts the display's own
  // copy to its columns and sends again.
  AjustesVisor::GuardarTextos(a);
  v.EstablecerTextos(a);
}

bool ServiciosPerifericosEstacion::ShowPrinter(QWidget* propietario, QString& impresora) {
  // The object lasts for this call only, so the choice reaches the caller through impresora and
  // the next call starts from the default printer again.
  DialogosImpresora d;
  return d.ShowPrinter(propietario, impresora);
}

bool ServiciosPerifericosEstacion::DefinidoOPOS(int clase, QString& nombre, int indice, const QString& modulo) {
  // Whatever the manager does with this copy, the caller's modulo stays unchanged, while nombre is
  // passed as the caller's own variable.
  QString m = modulo;
  return Servicio<clsDispositivosOPOS>()->DefinidoOPOS(clase, nombre, indice, m);
}

bool ServiciosPerifericosEstacion::DefinirOPOS(int clase, const QString& nombre, int indice, const QString& modulo) {
  QString m = modulo;
  return Servicio<clsDispositivosOPOS>()->DefinirOPOS(clase, nombre, indice, m);
}

void ServiciosPerifericosEstacion::RealizarDignostico(QWidget*) {
  // The manager writes the file and offers to open it.
  Servicio<clsDispositivosOPOS>()->RealizarDignostico();
}
