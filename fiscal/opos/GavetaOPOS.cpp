#include "opos/GavetaOPOS.h"

#include "opos/CodigosOPOS.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "perifericos/IEnvioCrudoImpresora.h"

namespace {
constexpr int kEmulacionEscP = 1;

// The drawer-opening bytes of an emulation as the user saved it.
QByteArray BytesGaveta(int emulacion) {
  clsJqdDefinicionImpresora emulaciones;
  emulaciones.setEmulacionEnUso(emulacion);
  return emulaciones.Funcion(fiAperturaGaveta, true);
}
}  // namespace

GavetaOPOS::GavetaOPOS(FabricaPuerto puertos, std::shared_ptr<IEnvioCrudoImpresora> impresora)
    : ControlOPOS(2, QStringLiteral("Velmora OPOS CashDrawer"), std::move(puertos)),
      impresora_(std::move(impresora)),
      apertura_(clsJqdDefinicionImpresora::TablaIncorporada()
                    .Emulaciones[kEmulacionEscP - 1]
                    .Funciones[fiAperturaGaveta]
                    .Activar) {}

int GavetaOPOS::OpenDrawer() {
  if (const int r = Listo(); r != CodigosOPOS::kExito) return r;
  if (Nombre().via == NombreLogicoOPOS::Via::Serie) return EscribirPuerto(apertura_);
  // The printer's emulation says which bytes kick its drawer port.
  bool ok = false;
  const int emulacion = Nombre().opcion.toInt(&ok);
  const QByteArray bytes = BytesGaveta(ok ? emulacion : kEmulacionEscP);
  if (bytes.isEmpty()) return CodigosOPOS::kIlegal;
  if (!impresora_) return CodigosOPOS::kSinServicio;
  return impresora_->EnviarCrudo(Nombre().destino, QStringLiteral("Gaveta"), bytes) ? CodigosOPOS::kExito
                                                                                   : CodigosOPOS::kFalla;
}
