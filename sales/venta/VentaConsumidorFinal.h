#pragma once
#include <QDate>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

class clsDB;

// Whether a sale may go to the counter customer ("DEF", "CONSUMIDOR FINAL")
// naming no buyer, whoever the cashier is. Only where the company's country
// lets a consumer invoice leave the buyer out, and there up to a ceiling:
// in Venezuela a number of tax units (TopeConsumidorFinal, set on the
// point-of-sale options page), at the tax unit of the legal values in force
// on the day, or kUnidadTributariaSinTabla when none is stored. Above it, and in every other country, the buyer's id and
// address are asked as for any invoice.
class VentaConsumidorFinal {
 public:
  static constexpr qint32 kUnidadTributariaSinTabla = 76;

  // The highest grand total a sale to the counter customer may have without
  // naming the buyer; none where the country always asks, or where the
  // legal values cannot be read (the buyer is then asked).
  static std::optional<Monto> Tope(clsDB& db, const QString& idPais, const QDate& dia);

  // A sale (or a return, by its amount) of that grand total.
  static bool SinIdentificar(clsDB& db, const QString& idPais, const Monto& granTotal, const QDate& dia);
};
