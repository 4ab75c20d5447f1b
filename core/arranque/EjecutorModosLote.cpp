#include "arranque/EjecutorModosLote.h"

#include "ServicioVecino.h"

#include <utility>

void EjecutorModosLote::registrar(const QString& interruptor, Trabajo trabajo) {
  trabajos_.insert(interruptor, std::move(trabajo));
}

ResultadoModoLote EjecutorModosLote::ejecutar(const LineaComandos& linea) const {
  if (!linea.esLote()) return {};
  const auto it = trabajos_.constFind(linea.interruptor());
  if (it == trabajos_.constEnd() || !*it) return noDisponible(linea);
  return (*it)(linea);
}

ResultadoModoLote EjecutorModosLote::noDisponible(const LineaComandos& linea) {
  const QString que = linea.accion() == AccionLineaComandos::ArchivoComandos
                          ? QStringLiteral("La ejecución de archivos de comandos (\"%1\")").arg(linea.archivo())
                          : QStringLiteral("El modo \"%1\"").arg(linea.interruptor());
  return {kSalidaNoDisponible, ServicioVecino::textoNoDisponible(que)};
}
