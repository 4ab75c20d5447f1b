#include "aplicacion/EntradaPrograma.h"

#include <utility>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/EstadoAplicacion.h"
#include "aplicacion/IVentanasArranque.h"
#include "arranque/MuteX.h"
#include "ServiciosInventario.h"

namespace {
// Today's inventory snapshot is kept this many days (the monthly ones stay).
constexpr qint32 kDiasInstantaneasDiarias = 90;
}  // namespace

bool EntradaPrograma::terminar(int codigo) {
  codigoSalida_ = codigo;
  AplicacionActual::liberar();
  return false;
}

bool EntradaPrograma::Main(DependenciasAplicacion dependencias, const Ganchos& ganchos) {
  // A second copy is not refused here: the marks only tell other programs
  // (and the pending database tasks) that this one runs.
  MuteX::CrearMutexAplicacion(QString(), true, false);

  IVentanasArranque* ventanas = dependencias.ventanas;
  AplicacionActual::establecer(std::make_unique<Aplicacion>(std::move(dependencias)));
  AplicacionActual::agregarTitular();
  Aplicacion& app = *AplicacionActual::get();
  app.Iniciar();
  if (!app.AplicacionOK()) return terminar(app.CodigoSalida());

  if (EstadoAplicacion::modoColaFiscal()) {
    IVentanasArranque& v = ventanas ? *ventanas : IVentanasArranque::ninguna();
    if (v.MostrarColaFiscal()) {
      codigoSalida_ = 0;
      return true;
    }
    return terminar(Aplicacion::kSalidaArranqueFallido);
  }

  // The calendar has told the user to restart when it is not ready.
  if (!app.PrepararCalendario()) return terminar(Aplicacion::kSalidaArranqueFallido);

  const ModoLote modo = EstadoAplicacion::modoLote();
  if (modo == ModoLote::ExportarVentasE1 || modo == ModoLote::RevisarSeriales)
    return terminar(app.EjecutarTrabajoLote().codigoSalida);

  Servicio<ServiciosInventario>()->VerificarInstantaneaDiaria(kDiasInstantaneasDiarias);
  const qint32 ficha = ganchos.pantallaInicioGrupo ? ganchos.pantallaInicioGrupo() : -1;
  if (!ganchos.mostrarVentanaPrincipal || !ganchos.mostrarVentanaPrincipal(ficha))
    return terminar(Aplicacion::kSalidaArranqueFallido);
  codigoSalida_ = 0;
  return true;
}
