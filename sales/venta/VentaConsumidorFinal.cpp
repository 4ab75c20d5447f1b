/*
 * Values the ceiling as a count of tax units times the day's unit, then holds the sale's amount to
 * it; having no ceiling means the buyer must be identified.
 */
#include "venta/VentaConsumidorFinal.h"

#include "clsDB.h"
#include "opciones/TopeConsumidorFinal.h"
#include "taxes/TablasRetencionISLR.h"

std::optional<Monto> VentaConsumidorFinal::Tope(clsDB& db, const QString& idPais, const QDate& dia) {
  if (idPais.compare(QLatin1String("ve"), Qt::CaseInsensitive) != 0 || !dia.isValid()) return std::nullopt;
  const qint32 unidades = TopeConsumidorFinal::Unidades(db);
  if (unidades <= 0) return std::nullopt;
  TablasRetencionISLR::UnidadTributaria ut;
  switch (TablasRetencionISLR(db).LeerUnidadTributaria(dia, ut)) {
    case TablasRetencionISLR::Lectura::Encontrado:
      break;
    case TablasRetencionISLR::Lectura::NoEncontrado:
      ut.valor = Monto(kUnidadTributariaSinTabla);
      break;
    case TablasRetencionISLR::Lectura::Error:
      return std::nullopt;
  }
  if (!(Monto() < ut.valor)) return std::nullopt;
  // With no stored unit, 20 units give 76 × 20 = 1520.
  return ut.valor * static_cast<qint64>(unidades);
}

bool VentaConsumidorFinal::SinIdentificar(clsDB& db, const QString& idPais, const Monto& granTotal,
                                          const QDate& dia) {
  const std::optional<Monto> tope = Tope(db, idPais, dia);
  if (!tope) return false;
  // The sign is dropped so a return of -500 is held like a sale of 500; an amount equal to the
  // ceiling passes.
  const Monto monto = granTotal.esNegativo() ? -granTotal : granTotal;
  return !(*tope < monto);
}
