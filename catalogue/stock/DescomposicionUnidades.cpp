/*
 * Covers a shortage in one unit of an item by breaking whole larger units of it. Comprobar tells
 * beforehand, moving nothing, whether stock would reach; Descomponer makes the moves. Both climb
 * the same chain: recargable() says whether a unit may be refilled, unidadMayor() finds the next
 * unit up, and the work repeats on that one. Units are compared in simple units, that is, quantity
 * times multiplier. No transaction is opened here, so undoing the moves made before an error is
 * left to the caller.
 */
#include "stock/DescomposicionUnidades.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/AjustesSistema.h"
#include "stock/UnidadesInventario.h"

namespace {
// Multipliers grow at every level, so a real chain is short; a longer one
// means units that break into each other.
constexpr int kNivelesMaximos = 16;

// Stock is read, rows are created and moves are made with this same code; using the raw empty lot
// in one of those places would address a different stock row.
QString capaDe(const LineaDescomposicion& l) { return l.Capa.isEmpty() ? QStringLiteral("DEF") : l.Capa; }

// Whole units only: a larger unit is broken whole.
Monto parteEntera(const Monto& q) {
  // A negative quantity counts as none. Otherwise integer division drops the fraction: 2.75 is
  // 27500 ten-thousandths, which becomes 20000, that is 2.
  if (q.esNegativo()) return Monto(0);
  return Monto::desdeDiezmilesimas(q.diezmilesimas() / Monto::kEscala * Monto::kEscala);
}
}  // namespace

// Zero and negative whole quantities count as whole too.
bool DescomposicionUnidades::EsCantidadEntera(const Monto& q) { return q.diezmilesimas() % Monto::kEscala == 0; }

// The number of larger units of m simple units needed to hold q, rounded up: with m = 12, 24 needs
// 2, 30 gives 2.5 and so needs 3, and 5 needs 1. The answer is never below 1, even for a q of zero
// or when the division gives nothing.
Monto DescomposicionUnidades::UnidadesNecesarias(const Monto& q, const Monto& m) {
  if (q <= m) return Monto(1);
  const std::optional<Monto> r = q.dividir(m);
  if (!r) return Monto(1);
  if (EsCantidadEntera(*r)) return *r;
  return parteEntera(*r) + Monto(1);
}

bool DescomposicionUnidades::DatosDescomposicionUnidad(const QString& idItem, const QString& unidad,
                                                       DatosDescomposicion& d) {
  // Set before the query so that -1 stands when the unit is not found or the query fails. The
  // other fields are then left as the caller had them.
  d.Multiplicador = Monto(-1);
  clsDB& db = ajustes_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Multiplicador, Descomponer, DescomponerVenta, DescomponerSalida, "
                                      "SolicitarDescomponer FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
                       {s.ValorStrg(idItem, false), s.ValorStrg(unidad, false)}) ||
      rs.Eof())
    return false;
  d.Multiplicador = rs.MontoCampo(QStringLiteral("Multiplicador"));
  d.Descomponer = rs.EsNulo(QStringLiteral("Descomponer")) ? QString() : rs.Texto(QStringLiteral("Descomponer"));
  d.DescomponerVenta = rs.Logico(QStringLiteral("DescomponerVenta"));
  d.DescomponerSalida = rs.Logico(QStringLiteral("DescomponerSalida"));
  d.SolicitarDescomponer = rs.Logico(QStringLiteral("SolicitarDescomponer"));
  return true;
}

// Gives the unit's multiplier when it may be refilled from a larger one. It has to be positive
// because descomponer() divides by it.
std::optional<Monto> DescomposicionUnidades::recargable(const LineaDescomposicion& linea) {
  // With a single unit there is nothing larger to break, so its settings need not be read.
  if (UnidadesInventario(ajustes_.DB()).CantidadUnidadesItem(linea.idItem) < 2) return std::nullopt;
  DatosDescomposicion d;
  if (!DatosDescomposicionUnidad(linea.idItem, linea.Unidad, d) || !d.SolicitarDescomponer ||
      d.Multiplicador <= Monto(0))
    return std::nullopt;
  return d.Multiplicador;
}

std::optional<DescomposicionUnidades::Mayor> DescomposicionUnidades::unidadMayor(const LineaDescomposicion& linea,
                                                                                 const Monto& m1,
                                                                                 Operacion operacion) {
  clsDB& db = ajustes_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Sales and issues each have their own permission on the larger unit; for an operation that is
  // neither, no permission is asked.
  QString restriccion;
  if (operacion == Operacion::Salida)
    restriccion = QStringLiteral(" AND IU.DescomponerSalida = ") + s.sTrue();
  else if (operacion == Operacion::Venta)
    restriccion = QStringLiteral(" AND IU.DescomponerVenta = ") + s.sTrue();
  clsRecordset rs;
  // Picks the smallest unit that breaks directly into this one and has a larger multiplier,
  // through the ascending order and the reading of the first row alone. The join demands a stock
  // row in the same deposit and lot, but not a positive quantity: a unit with none left is still
  // returned, since it may be refilled in turn.
  if (!db.AbrirRsParam(
          rs,
          QStringLiteral("SELECT IU.idUnidad, IU.Multiplicador, IU.SolicitarDescomponer, C.Cantidad FROM ItemsUnidades IU "
                         "INNER JOIN Cantidades C ON (C.idItem = IU.idItem AND C.idUnidad = IU.idUnidad) "
                         "WHERE IU.idItem = ? AND IU.idUnidad <> ? AND IU.Descomponer = ? AND C.Inv = ? "
                         "AND C.idDeposito = ? AND C.ItemCapaCodigo = ? AND IU.Multiplicador > ?") +
              restriccion + QStringLiteral(" ORDER BY IU.Multiplicador"),
          {s.ValorStrg(linea.idItem, false), s.ValorStrg(linea.Unidad, false), s.ValorStrg(linea.Unidad, false),
           s.ValorStrg(ajustes_.Contexto().Inventario, false), s.ValorStrg(linea.Deposito, false),
           s.ValorStrg(capaDe(linea), false), QVariant::fromValue(m1)}) ||
      rs.Eof())
    return std::nullopt;
  Mayor m;
  m.unidad = rs.Texto(QStringLiteral("idUnidad"));
  m.multiplicador = rs.MontoCampo(QStringLiteral("Multiplicador"));
  m.solicitar = rs.Logico(QStringLiteral("SolicitarDescomponer"));
  m.cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
  return m;
}

// What the unit can supply, in simple units: its own stock plus what larger units would yield. An
// empty result means stock could not be read, while zero is a valid answer.
std::optional<Monto> DescomposicionUnidades::capacidadSimple(const LineaDescomposicion& linea, Operacion operacion,
                                                             int nivel) {
  DatosDescomposicion d;
  if (!DatosDescomposicionUnidad(linea.idItem, linea.Unidad, d)) return Monto(0);
  const std::optional<Monto> v = ajustes_.Existencia(linea.idItem, linea.Unidad, linea.Deposito, capaDe(linea));
  if (!v) return std::nullopt;
  // Negative stock counts as zero, so it does not eat into what the larger units give. A product
  // too large for Monto becomes the maximum instead of failing.
  const Monto propia = (v->esNegativo() ? Monto(0) : *v).multiplicar(d.Multiplicador).value_or(Monto::maximo());
  if (nivel >= kNivelesMaximos || !recargable(linea)) return propia;
  const std::optional<Mayor> l = unidadMayor(linea, d.Multiplicador, operacion);
  if (!l) return propia;
  LineaDescomposicion mayor = linea;
  mayor.Unidad = l->unidad;
  const std::optional<Monto> deMayor = capacidadSimple(mayor, operacion, nivel + 1);
  if (!deMayor) return std::nullopt;
  // What the larger unit holds can only be had in its whole units.
  const Monto enteras = parteEntera(deMayor->dividir(l->multiplicador).value_or(Monto(0)));
  // With 3 single units and 2.5 boxes of 12, the box level reports 30; 30 / 12 is cut to 2 whole
  // boxes, or 24, and the total is 27.
  return propia.sumar(enteras.multiplicar(l->multiplicador).value_or(Monto::maximo())).value_or(Monto::maximo());
}

// Mirrors the decisions of descomponer() without touching stock. SinExistencia is set only when no
// larger unit can help and the caller may not go without stock; if larger units exist but fall
// short, Cubierta alone tells.
DescomposicionUnidades::Comprobacion DescomposicionUnidades::Comprobar(const LineaDescomposicion& linea,
                                                                       Operacion operacion,
                                                                       bool puedeSinExistencia) {
  Comprobacion c;
  if (linea.Cantidad <= Monto(0)) {
    c.Cubierta = true;
    return c;
  }
  const std::optional<Monto> v = ajustes_.Existencia(linea.idItem, linea.Unidad, linea.Deposito, capaDe(linea));
  if (!v) return c;
  if (*v >= linea.Cantidad) {
    c.Cubierta = true;
    return c;
  }
  const std::optional<Monto> m1 = recargable(linea);
  if (!m1 || !unidadMayor(linea, *m1, operacion)) {
    c.SinExistencia = !puedeSinExistencia;
    return c;
  }
  const std::optional<Monto> total = capacidadSimple(linea, operacion, 0);
  const std::optional<Monto> pedido = linea.Cantidad.multiplicar(*m1);
  // Both sides are in simple units. A failed stock reading or an overflow of the requested
  // quantity leaves the line uncovered.
  c.Cubierta = total && pedido && *pedido <= *total;
  return c;
}

bool DescomposicionUnidades::asegurarFila(const LineaDescomposicion& linea) {
  clsDB& db = ajustes_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QVariant inv = s.ValorStrg(ajustes_.Contexto().Inventario, false);
  const QVariant dep = s.ValorStrg(linea.Deposito, false);
  const QVariant item = s.ValorStrg(linea.idItem, false);
  const QVariant unidad = s.ValorStrg(linea.Unidad, false);
  const QVariant capa = s.ValorStrg(capaDe(linea), false);
  // Inserts a row with quantity 0 only where none exists, so existing stock is never reset. The
  // markers are positional: item, unit and the rest are bound once for the SELECT and again for
  // the NOT EXISTS.
  return db.EjecutarSQLParam(
      QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                     "EsUnidadPrincipal) SELECT ?, ?, IU.idItem, IU.idUnidad, ?, 0, IU.EsPrincipal FROM ItemsUnidades "
                     "IU WHERE IU.idItem = ? AND IU.idUnidad = ? AND NOT EXISTS (SELECT 1 FROM Cantidades C2 WHERE "
                     "C2.Inv = ? AND C2.idDeposito = ? AND C2.idItem = ? AND C2.idUnidad = ? AND C2.ItemCapaCodigo = ?)"),
      nullptr, {inv, dep, capa, item, unidad, inv, dep, item, unidad, capa});
}

// Being short and failing both give false. After a shortage, units already broken stay broken.
bool DescomposicionUnidades::Descomponer(const LineaDescomposicion& linea, Operacion operacion, qint32& idAjuste) {
  return descomponer(linea, operacion, idAjuste, 0) == Resultado::Cubierta;
}

DescomposicionUnidades::Resultado DescomposicionUnidades::descomponer(const LineaDescomposicion& linea,
                                                                     Operacion operacion, qint32& idAjuste,
                                                                     int nivel) {
  if (linea.Cantidad <= Monto(0)) return Resultado::Cubierta;
  const QString capa = capaDe(linea);
  const std::optional<Monto> v = ajustes_.Existencia(linea.idItem, linea.Unidad, linea.Deposito, capa);
  if (!v) return Resultado::Error;
  // Checked before the depth limit, so a level at the limit can still answer that its own stock is
  // enough.
  if (*v >= linea.Cantidad) return Resultado::Cubierta;
  if (nivel >= kNivelesMaximos) return Resultado::Corta;
  const std::optional<Monto> m1 = recargable(linea);
  if (!m1) return Resultado::Corta;
  const std::optional<Mayor> l = unidadMayor(linea, *m1, operacion);
  if (!l) return Resultado::Corta;

  // The shortage in simple units, and the whole larger units that hold it.
  const std::optional<Monto> faltanSimples = (linea.Cantidad - *v).multiplicar(*m1);
  // With 10 asked, 3 in stock and multiplier 1, 7 simple units are missing; a larger unit of 12
  // makes n = 1.
  if (!faltanSimples) return Resultado::Error;
  Monto n = UnidadesNecesarias(*faltanSimples, l->multiplicador);

  // The unit that receives has its row before anything moves.
  if (!asegurarFila(linea)) return Resultado::Error;

  Monto q2 = l->cantidad;
  if (q2 < n && l->solicitar) {
    // The larger unit is refilled by its own shortage only.
    LineaDescomposicion mayor = linea;
    // The quantity asked is all n units, not the difference: the nested call subtracts the larger
    // unit's own stock itself.
    mayor.Unidad = l->unidad;
    mayor.Cantidad = n;
    // Short is no failure here: the larger units there are still break.
    if (descomponer(mayor, operacion, idAjuste, nivel + 1) == Resultado::Error) return Resultado::Error;
    // Read again because the nested call may have added units even when it answered Corta; the
    // quantity found by unidadMayor() is out of date by now.
    const std::optional<Monto> q = ajustes_.Existencia(linea.idItem, l->unidad, linea.Deposito, capa);
    if (!q) return Resultado::Error;
    q2 = *q;
  }
  // Breaks what there is when it is not enough: 2.5 units in stock allow 2, and negative stock
  // allows none, which ends as Corta.
  if (q2 < n) n = parteEntera(q2);
  if (n <= Monto(0)) return Resultado::Corta;

  const std::optional<Monto> simples = n.multiplicar(l->multiplicador);
  if (!simples) return Resultado::Error;
  // Both conversions come before the first move, so an arithmetic failure leaves this level's
  // stock alone. Two units of 12 give 24 simple units, or 4 units of 6.
  const std::optional<Monto> obtenidas = simples->dividir(*m1);
  if (!obtenidas) return Resultado::Error;
  // The larger units are moved first, then the units obtained, with the same idAjuste handed to
  // both moves and to every level.
  if (!ajustes_.MoverExistencia(linea.idItem, linea.Deposito, n, l->unidad, capa, AjusteSistema::kDescompuestas,
                                idAjuste))
    return Resultado::Error;
  if (!ajustes_.MoverExistencia(linea.idItem, linea.Deposito, *obtenidas, linea.Unidad, capa,
                                AjusteSistema::kObtenidas, idAjuste))
    return Resultado::Error;
  // Judged from the stock read at the start plus what was obtained: 3 + 12 covers 10.
  return *v + *obtenidas >= linea.Cantidad ? Resultado::Cubierta : Resultado::Corta;
}
