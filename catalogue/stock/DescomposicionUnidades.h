#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "numeros/Monto.h"
#include "stock/DatosDescomposicion.h"
#include "stock/LineaDescomposicion.h"

class AjustesSistema;

// Breaks larger units of an item into the unit a line takes when that
// unit's stock does not cover the line: a box of 12 into 12 pieces, and a
// crate into boxes when the boxes run short too. Everything is counted in
// simple units, so the stock of the item summed over its units is the same
// before and after. Each move is a system adjustment of the document
// (kind 9 for the units broken, 8 for those obtained), all under one
// header, on the document's connection and inside the caller's
// transaction: a failure leaves written what was written, for the caller
// to undo.
class DescomposicionUnidades {
 public:
  // Which restriction of the larger unit applies.
  enum class Operacion { Otra = 0, Salida = 1, Venta = 2 };

  struct Comprobacion {
    bool Cubierta = false;        // the line can be covered
    bool SinExistencia = false;   // nothing can be broken and the line may not go without stock
  };

  explicit DescomposicionUnidades(AjustesSistema& ajustes) : ajustes_(ajustes) {}

  // Whether the line's unit plus what can be broken into it covers the
  // line, without writing anything. SinExistencia is set only when no
  // larger unit can be broken: the negation of puedeSinExistencia.
  Comprobacion Comprobar(const LineaDescomposicion& linea, Operacion operacion, bool puedeSinExistencia);

  // Breaks as many larger units as the line's shortage needs, refilling a
  // larger unit from a still larger one by its own shortage only. True
  // only when the line's unit then covers the line (or it already did).
  bool Descomponer(const LineaDescomposicion& linea, Operacion operacion, qint32& idAjuste);

  // The unit's settings; false (d left as it was, Multiplicador -1) when
  // the item has no such unit or it could not be read.
  bool DatosDescomposicionUnidad(const QString& idItem, const QString& unidad, DatosDescomposicion& d);

  // How many whole units of multiplier m hold q: the ceiling of q / m, the
  // quotient taken to four decimals; 1 when q is not above m.
  static Monto UnidadesNecesarias(const Monto& q, const Monto& m);
  static bool EsCantidadEntera(const Monto& q);

 private:
  struct Mayor {
    QString unidad;
    Monto cantidad;
    Monto multiplicador;
    bool solicitar = false;
  };
  // The smallest larger unit that breaks into the line's unit and has a
  // stock row in its warehouse and lot; no value when none or unreadable.
  std::optional<Mayor> unidadMayor(const LineaDescomposicion& linea, const Monto& m1, Operacion operacion);
  // The line's unit may be refilled: its multiplier, else no value.
  std::optional<Monto> recargable(const LineaDescomposicion& linea);
  // What the unit and everything that can be broken into it hold, in
  // simple units; no value when it could not be read.
  std::optional<Monto> capacidadSimple(const LineaDescomposicion& linea, Operacion operacion, int nivel);
  bool asegurarFila(const LineaDescomposicion& linea);
  // Short: what could be broken was, and the line is still not covered;
  // Error: a statement failed, and nothing more may be written.
  enum class Resultado { Cubierta, Corta, Error };
  Resultado descomponer(const LineaDescomposicion& linea, Operacion operacion, qint32& idAjuste, int nivel);

  AjustesSistema& ajustes_;
};
