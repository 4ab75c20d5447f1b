/*
 * Gives the VMAX driver its real surroundings and hands the factory a function that builds it.
 * Each run of that function makes a new port and a new clock, whose ownership passes to the
 * driver, while Preguntar and Esperar are plain functions without state.
 */
#include "drivers/vmax/RegistroDriverVMAX.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <memory>
#include <thread>

#include "drivers/RelojMonotonoSistema.h"
#include "drivers/vmax/clsPrinterFiscalVMAX.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"
#include "seguridad/Seguridad.h"

namespace {

// The driver runs on the printer's worker thread; a message box belongs to
// the window thread, where the question is carried and waited for.
int Preguntar(const QString& texto, int estilo) {
  QCoreApplication* app = QCoreApplication::instance();
  const QString titulo = Seguridad::NombreProducto();
  // A blocking queued call from the window thread to itself would deadlock.
  if (!app || QThread::currentThread() == app->thread()) return ServicioMensajes::MsgBox(texto, estilo, titulo);
  // Stands if the call below cannot be delivered. The lambda can hold references because this
  // thread waits until it has run.
  int respuesta = ServicioMensajes::respuestaSegura(estilo);
  QMetaObject::invokeMethod(
      app, [&] { respuesta = ServicioMensajes::MsgBox(texto, estilo, titulo); }, Qt::BlockingQueuedConnection);
  return respuesta;
}

void Esperar(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

void RegistrarDriverVMAX() {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kVMAX, [] {
    return std::make_unique<clsPrinterFiscalVMAX>(std::make_unique<PuertoSerieQt>(),
                                                  std::make_unique<RelojMonotonoSistema>(), Preguntar, Esperar,
                                                  clsPrinterFiscalVMAX::RutaTraza());
  });
}
