#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "EncabezadoTraslado.h"
#include "numeros/Monto.h"

class clsDB;

// The readings a transfer window makes outside any posting: a stored
// transfer's document row and the exact stock of a source warehouse.
class LecturaTraslado {
 public:
  enum class Resultado { Leido, NoExiste, Fallo };

  // The document row of transfer `idTraslado`.
  static Resultado LeerEncabezado(clsDB& db, qint32 idTraslado, EncabezadoTraslado& encabezado);

  // What the stock row of that item, unit and lot holds in the warehouse,
  // exactly as stored (0 when there is no row); an empty lot is "DEF". No
  // value when the reading failed.
  static std::optional<Monto> Existencia(clsDB& db, const QString& inv, const QString& idDeposito,
                                         const QString& idItem, const QString& idUnidad,
                                         const QString& ItemCapaCodigo);
};
