/*
 * Ties four printer types to their sale routines by registering one callable for each. When
 * called, it makes a driver for its type, sets the COM port from the request and runs the routine
 * on it. Between documents it keeps nothing but the type number.
 */
#include "familias/RegistroRutinasFamilias.h"

#include <memory>

#include "familias/ImprimirVentaBematech.h"
#include "familias/ImprimirVentaEPSON.h"
#include "familias/ImprimirVentaNPF542.h"
#include "familias/ImprimirVentaVMAX.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/RegistroRutinasImpresionFiscal.h"

namespace {

template <class R>
RegistroRutinasImpresionFiscal::Rutina RutinaDe(qint32 tipo) {
  // The type is captured by value because the callable outlives this function's call.
  return [tipo](const PedidoImpresionFiscal& p, IEntornoImpresionFiscal& e) {
    QString error;
    // Born, used and released here: the port never outlives the document.
    std::unique_ptr<IImpresoraFiscal> driver = FabricaImpresorasFiscales::Crear(tipo, &error);
    if (!driver) {
      ResultadoImpresionFiscal r;
      e.Log(error + QLatin1Char('\n'));
      e.LogError();
      // With no driver nothing was sent; the factory's reason goes to the log and the caller is
      // told not to retry.
      r.PuedeReintentar = false;
      return r;
    }
    driver->Puerto(QStringLiteral("COM") + QString::number(p.Configuracion.Puerto));
    // The routine holds a reference to the driver, so it is declared after it and destroyed before
    // it.
    R rutina(*driver, e);
    return rutina.Imprimir(p);
  };
}

}  // namespace

void RegistrarRutinasFamilias() {
  RegistroRutinasImpresionFiscal::Registrar(TipoImpresoraFiscal::kEpson,
                                            RutinaDe<ImprimirVentaEPSON>(TipoImpresoraFiscal::kEpson));
  RegistroRutinasImpresionFiscal::Registrar(TipoImpresoraFiscal::kNPF542,
                                            RutinaDe<ImprimirVentaNPF542>(TipoImpresoraFiscal::kNPF542));
  RegistroRutinasImpresionFiscal::Registrar(TipoImpresoraFiscal::kBematech,
                                            RutinaDe<ImprimirVentaBematech>(TipoImpresoraFiscal::kBematech));
  RegistroRutinasImpresionFiscal::Registrar(TipoImpresoraFiscal::kVMAX,
                                            RutinaDe<ImprimirVentaVMAX>(TipoImpresoraFiscal::kVMAX));
}
