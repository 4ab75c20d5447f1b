/*
 * Turns a refusal code into the Spanish sentence shown to the user, keeping no state.
 */
#include "catalogo/RechazoInstalacion.h"

QString TextoRechazoInstalacion(RechazoInstalacion r) {
  switch (r) {
    case RechazoInstalacion::Ninguno:
    // Both give an empty text for different reasons: nothing was refused, or the database error
    // was already on screen. A caller must compare the code itself to tell success from failure.
    case RechazoInstalacion::FalloBD: return QString();
    case RechazoInstalacion::SinEdicion:
      // The messages with accented letters go through fromUtf8, which reads the literal's bytes as
      // UTF-8.
      return QString::fromUtf8("No tiene permiso para modificar las plantillas de instalación.");
    case RechazoInstalacion::ServicioRequiereSeriales:
      return QStringLiteral("Este Item requiere seriales y no se puede definir como item compuesto");
    case RechazoInstalacion::NoEsServicio:
      return QStringLiteral("Este Item no es un servicio. Favor selecione un servicio");
    case RechazoInstalacion::VariasUnidades:
      return QString::fromUtf8(
          "Este Item maneja múltiples presentaciones o unidades y no se puede definir como compuesto");
    case RechazoInstalacion::EtiquetaVacia: return QStringLiteral("Debe colocar un valor en este campo");
    case RechazoInstalacion::CategoriaNoExiste:
      return QString::fromUtf8("La categoría seleccionada ya no existe en la plantilla de este servicio.");
    case RechazoInstalacion::SinNumeroLibre:
      return QString::fromUtf8("No quedan números libres para una nueva categoría en esta plantilla.");
    case RechazoInstalacion::CandidatoNoExiste: return QString::fromUtf8("No se encontró el Item indicado.");
    case RechazoInstalacion::CandidatoNoValido:
      return QString::fromUtf8(
          "Sólo se pueden asignar artículos activos, visibles y sin seriales como opciones de una categoría.");
    case RechazoInstalacion::CandidatoRepetido:
      return QString::fromUtf8("Este Item ya es una opción de la categoría seleccionada.");
  }
  // The switch has no default, so compilers can warn when a new enumerator lacks a case; a value
  // outside the enumeration ends here.
  return QString();
}
