#pragma once
#include <QString>
#include <QtGlobal>

class clsRenglonFactura;
struct LineaVenta;

// Single-line operations of the touch point of sale and of the save: a
// line repeated as a new one, its principal variants, a component as a
// line of its own for the stock posting. (Descriptions typed with ";" are
// DescripcionesMultilinea's; the summary of a composite line's options is
// ResumenVariantes::Opciones.)
class CopiasRenglones {
 public:
  // Repeats line `id` as a new last line (never merged): unsaved, not
  // removed, not protected, without kitchen tickets, so it goes to the
  // kitchen as a new line. A line tied to a service order, an instalment or
  // a service line is refused: its copy would bill the same service twice.
  // The new line's number goes to nuevo.
  static bool DuplicarRenglon(clsRenglonFactura& renglones, qint32 id, qint32& nuevo);
  static QString MensajeNoDuplicable();
  // Replaces the line's variants by those picked for ambient `ambiente`;
  // false and the line unchanged when the picker is cancelled or cannot be
  // prepared. A picker without choices is not shown (true).
  static bool CambiarVariantePrincipal(clsRenglonFactura& renglones, qint32 id, const QString& ambiente);
  // Component `componente` (1-based) of composite line `compuesto` as a
  // line of its own, in the composite line's warehouse.
  static LineaVenta ArmarLineaComponente(const LineaVenta& compuesto, qint32 componente);
  static bool RenglonEsSoloLectura(const clsRenglonFactura& renglones, qint32 id);
};
