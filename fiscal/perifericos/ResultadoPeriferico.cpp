/*
 * Maps each result to a fixed Spanish text. The switch has no default, so compilers that check
 * enumerations can warn of a value added without its text; a value outside the enumeration gives a
 * null string.
 */
#include "perifericos/ResultadoPeriferico.h"

QString TextoResultadoPeriferico(ResultadoPeriferico r) {
  switch (r) {
    case ResultadoPeriferico::Hecho: return QStringLiteral("Enviado");
    case ResultadoPeriferico::SinDispositivo: return QStringLiteral("No hay dispositivo configurado");
    case ResultadoPeriferico::NoAplica: return QStringLiteral("No se envía nada en este caso");
    case ResultadoPeriferico::FallaPuerto: return QStringLiteral("Error al intentar abrir el puerto");
    case ResultadoPeriferico::TiempoAgotado: return QStringLiteral("El dispositivo no respondió a tiempo");
    case ResultadoPeriferico::FallaImpresora: return QStringLiteral("La impresora no aceptó el trabajo");
  }
  return {};
}
