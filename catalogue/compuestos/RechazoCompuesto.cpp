/*
 * Turns a refusal reason into the Spanish message shown to the user, through one switch that
 * returns a fixed text for each reason. The function keeps no state and shows nothing itself, so
 * the caller decides whether and how to display the result.
 */
#include "compuestos/RechazoCompuesto.h"

QString TextoRechazoCompuesto(RechazoCompuesto r) {
  using R = RechazoCompuesto;
  switch (r) {
    case R::Ninguno:
    // Success and a failed statement both give an empty text, so a caller must tell them apart by
    // the enum value and not by the empty message.
    case R::FalloBD: return {};
    case R::ItemConSeriales:
      return QStringLiteral("Este Item requiere seriales y no se puede definir como item compuesto");
    case R::ItemServicio: return QStringLiteral("Este Item es un servicio, no se puede definir como compuesto");
    case R::ItemMultiplesUnidades:
      return QStringLiteral(
          "Este Item maneja múltiples presentaciones o unidades y no se puede definir como compuesto");
    case R::ItemConExistencia:
      return QStringLiteral(
          "Este Item tiene existencia en inventario y no se puede definir como compuesto; lleve primero su "
          "existencia a cero");
    case R::ItemEsComponente:
      return QStringLiteral(
          "Este Item no puede convertirse en compuesto porque ya forma parte de otro Item compuesto");
    case R::ComponenteVacio: return QStringLiteral("Favor seleccione primero un artículo");
    // Ends in a colon and a space because AgregarRenglon appends the typed code to it.
    case R::ComponenteNoExiste: return QStringLiteral("No se encuentra este artículo: ");
    case R::ComponentePropio: return QStringLiteral("Un Item compuesto no puede ser componente de sí mismo");
    case R::ComponenteCompuesto:
      return QStringLiteral("No se puede agregar Items que a su vez son compuestos o usan seriales");
    case R::ComponenteContieneItem:
      return QStringLiteral(
          "No se puede agregar este artículo porque contiene, directamente o a través de otros, a este Item "
          "compuesto");
    case R::CantidadInvalida: return QStringLiteral("La cantidad debe ser mayor que cero");
  }
  // Reached only by a value outside the enumerators listed above.
  return {};
}
