/*
 * Converts sheet rows into counts in one pass, looking up each row's item through the caller's
 * function and picking its units. The result is either complete, with conteos and filas of equal
 * length, or a refusal naming the first bad row.
 */
#include "ajustes/PaseHojaConteo.h"

#include <algorithm>

// Sorting without regard to case makes the choice independent of the order the units arrive in:
// CJA, DEF, UND and BTO with main unit UND leave CJA and BTO, and BTO is returned.
std::optional<QString> PaseHojaConteo::UnidadEmpaque(const QStringList& unidades, const QString& principal) {
  QStringList candidatas;
  for (const QString& u : unidades) {
    const QString t = u.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("DEF"), Qt::CaseInsensitive) == 0 ||
        t.compare(principal.trimmed(), Qt::CaseInsensitive) == 0)
      continue;
    candidatas << t;
  }
  if (candidatas.isEmpty()) return std::nullopt;
  std::sort(candidatas.begin(), candidatas.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return candidatas.front();
}

QString PaseHojaConteo::MensajeFila(int fila) {
  return QStringLiteral("No se pudo procesar la siguiente fila: %1 en el archivo suministrado.\n\n"
                        "Verifique si los datos en esa fila están correctos e intente nuevamente")
      .arg(fila);
}

PaseHojaConteo::Resultado PaseHojaConteo::Convertir(const QVector<RenglonHojaConteo>& renglones, const QString& area,
                                                    const QString& deposito, const QString& capa,
                                                    const Buscar& buscar) {
  Resultado r;
  // Empties both lists, so no caller can load the rows before the bad one; ok is still false here.
  const auto rechazar = [&r](int fila) {
    r.conteos.clear();
    r.filas.clear();
    r.error = MensajeFila(fila);
    r.filaError = fila;
    return r;
  };
  const QString lote = capa.trimmed().isEmpty() ? QStringLiteral("DEF") : capa.trimmed();
  for (const RenglonHojaConteo& renglon : renglones) {
    const std::optional<UnidadesItem> item = buscar(renglon.codigo);
    // A row without any count is refused too when its item is unknown.
    if (!item || item->Principal.trimmed().isEmpty()) return rechazar(renglon.fila);
    const auto agregar = [&](const QString& unidad, const Monto& cant) {
      // Both lists grow together: filas[i] is the sheet row of conteos[i].
      r.conteos.push_back(ConteoCargado{ClaveToma{area, deposito, item->Item, unidad, lote}, cant});
      r.filas.push_back(renglon.fila);
    };
    if (renglon.empaques) {
      // A package count for an item without a package unit would be lost.
      const std::optional<QString> empaque = UnidadEmpaque(item->Unidades, item->Principal);
      if (!empaque) return rechazar(renglon.fila);
      agregar(*empaque, *renglon.empaques);
    }
    if (renglon.cantidad) agregar(item->Principal.trimmed(), *renglon.cantidad);
  }
  r.ok = true;
  return r;
}
