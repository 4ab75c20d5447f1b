/*
 * Spreads a unit's new cost over the smaller units it breaks into, one level at a time.
 * DescomponerUnidadInventario first follows the chain with leer and collects the steps, then walks
 * them again, dividing the cost and the import breakdown and storing each result through
 * CapasInventario. Each level starts from the level above, not from the top unit. Failures leave
 * their text in motivo_, which the next call clears.
 */
#include "costos/DescomposicionCostosUnidad.h"

#include <QSet>

#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "stock/CapasInventario.h"
#include "texto/TablaCadenas.h"

namespace {

QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Unit codes compare as the tables compare them: without regard to case
// or trailing blanks.
QString clave(const QString& unidad) { return unidad.trimmed().toUpper(); }

}  // namespace

// The two levels of optional keep a failed read apart from a missing row: the first stops the
// work, the second just ends the chain. The error is not shown here, since the caller reports it.
std::optional<std::optional<DescomposicionCostosUnidad::Fila>> DescomposicionCostosUnidad::leer(
    const QString& idItem, const QString& idUnidad) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Descomponer, Multiplicador FROM ItemsUnidades WHERE idItem = ? AND "
                                       "idUnidad = ?"),
                        {idItem, idUnidad}, {.avisarError = false}))
    return std::nullopt;
  if (rs.Eof()) return std::optional<Fila>();
  Fila f;
  f.descomponer = rs.Texto(QStringLiteral("Descomponer")).trimmed();
  const Monto m = rs.MontoCampo(QStringLiteral("Multiplicador"));
  // A zero or negative multiplier becomes 1, which also keeps the later divisions from dividing by
  // zero.
  f.multiplicador = m > Monto() ? m : Monto(1);
  return std::optional<Fila>(f);
}

// The outputs get their defaults before the read, so they are defined even when false comes back.
bool DescomposicionCostosUnidad::InfoDescomponerUnidad(const QString& idItem, const QString& idUnidad,
                                                       QString& descomponer, Monto& multiplicador) {
  descomponer.clear();
  multiplicador = Monto(1);
  const auto f = leer(idItem, idUnidad);
  if (!f) return false;
  if (*f) {
    descomponer = (*f)->descomponer;
    multiplicador = (*f)->multiplicador;
  }
  return true;
}

std::optional<typeCostoImportacion> DescomposicionCostosUnidad::DividirCostoImportacion(
    const typeCostoImportacion& c, const Monto& multiplicador) {
  // Guarded again because this static method can be called with a multiplier that did not come
  // through leer.
  const Monto m = multiplicador > Monto() ? multiplicador : Monto(1);
  typeCostoImportacion r = c;
  for (Monto* campo : {&r.Ext_CostoUnitarioFOB, &r.Ext_CostoUnitario, &r.Ext_CostoUnitarioFlete,
                       &r.Ext_CostoUnitarioOtros, &r.Ext_CostoUnitarioSeguro, &r.Imp_ValorAduana, &r.Imp_Comisiones}) {
    // r is a local copy, so a figure that does not fit returns no value and leaves the caller's
    // breakdown unchanged.
    const auto d = campo->dividir(m);
    if (!d) return std::nullopt;
    *campo = *d;
  }
  // These must follow the division, as they use the new customs value: 100 divided by 10 gives 10,
  // and a 15 percent duty on it is 1.5.
  const auto arancel = r.Imp_PctArancel.aplicar(r.Imp_ValorAduana);
  const auto nac = r.Imp_PctNac.aplicar(r.Imp_ValorAduana);
  const auto nac2 = r.Imp_PctNac2.aplicar(r.Imp_ValorAduana);
  if (!arancel || !nac || !nac2) return std::nullopt;
  r.Imp_MontoArancel = *arancel;
  r.Imp_MontoNac = *nac;
  r.Imp_MontoNac2 = *nac2;
  return r;
}

bool DescomposicionCostosUnidad::DescomponerUnidadInventario(const QString& inventario, const QString& capa,
                                                             const QString& idItem, const QString& idUnidad,
                                                             const Monto& costo,
                                                             const typeCostoImportacion& costoImportacion) {
  motivo_.clear();
  // The chain first, read whole: each unit below with the multiplier of
  // the unit above it.
  struct Paso {
    QString unidad;
    Monto multiplicador;
  };
  // For a case of 24 packs and a pack of 4 pieces this holds pack with 24 and piece with 4; the
  // starting unit is not in it, as its cost is already stored.
  std::vector<Paso> pasos;
  // The starting unit counts as passed, so a chain that leads back to it is caught as well.
  QSet<QString> pasadas{clave(idUnidad)};
  QString arriba = idUnidad;
  const auto inicio = leer(idItem, idUnidad);
  if (!inicio) {
    motivo_ = Cadena(90351).arg(idUnidad, idItem);
    return false;
  }
  std::optional<Fila> fila = *inicio;
  while (fila && !fila->descomponer.isEmpty()) {
    const QString abajo = fila->descomponer;
    // Without this check a chain such as box, pack, BOX would loop forever; the message names the
    // unit that points back and the one it points to.
    if (pasadas.contains(clave(abajo))) {
      motivo_ = Cadena(90350).arg(arriba, idItem, abajo);
      return false;
    }
    const auto siguiente = leer(idItem, abajo);
    if (!siguiente) {
      motivo_ = Cadena(90351).arg(abajo, idItem);
      return false;
    }
    // A unit the item does not have ends the chain: there is nothing of
    // it to hold a cost.
    if (!*siguiente) break;
    // The multiplier comes from the row above, which says how many of the lower unit it holds, so
    // it is stored before fila moves down.
    pasos.push_back({abajo, fila->multiplicador});
    pasadas.insert(clave(abajo));
    arriba = abajo;
    fila = *siguiente;
  }

  Monto c = costo;
  typeCostoImportacion ci = costoImportacion;
  CapasInventario capas(db_);
  for (const Paso& p : pasos) {
    // A case at 120 with 24 packs gives the pack 5, and 4 pieces to the pack give the piece 1.25.
    // The rounded cost of one level is what the next divides.
    const auto cAbajo = c.dividir(p.multiplicador);
    const auto ciAbajo = DividirCostoImportacion(ci, p.multiplicador);
    if (!cAbajo || !ciAbajo) {
      motivo_ = Cadena(90353).arg(p.unidad, idItem);
      return false;
    }
    c = *cAbajo;
    ci = *ciAbajo;
    // Each unit starts again from the caller's lot, so whatever lot one step ends with is not
    // carried to the next.
    QString lote = capa;
    // The row must exist before its cost can be updated, hence this order; a failure on either
    // call stops the walk with the units above already written.
    if (!capas.CompletarCapa(idItem, inventario, p.unidad, lote, false) ||
        !capas.ActualizarCosto(idItem, p.unidad, inventario, lote, c, ci, true)) {
      motivo_ = Cadena(90352).arg(p.unidad, idItem, inventario, lote);
      return false;
    }
  }
  return true;
}
