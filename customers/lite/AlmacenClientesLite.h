#pragma once
#include <QString>

#include <optional>

#include "lite/DatosClienteLite.h"

class clsDB;

// The rows of the short customer card. A new customer gets the fixed
// values of the columns the card does not show; an update writes only the
// card's eight columns and only over the row it read (its stamp), so a
// change made meanwhile at another station is never lost silently.
class AlmacenClientesLite {
 public:
  enum class Resultado { Guardado, Cambiado, Error };

  explicit AlmacenClientesLite(clsDB& db) : db_(db) {}

  // *exito false when the query could not run.
  std::optional<DatosClienteLite> Cargar(const QString& idCliente, bool* exito = nullptr);

  // `leido`: the row shown (none while adding, the code then is
  // nuevo.idCliente). nuevo.TipoCliente is what the identity derives from
  // nuevo.RIF; the stored type is kept unless the tax id changed, and
  // "Exportador"/"Exento" stay. The main branch is made in the same
  // transaction. *final: the row as stored (or, when Cambiado, as it is now).
  Resultado Guardar(const DatosClienteLite& nuevo, const std::optional<DatosClienteLite>& leido,
                    DatosClienteLite* final, QString* error);

  // As the full card deletes (the same rules and the same log).
  bool Eliminar(const QString& idCliente, QString* error);

 private:
  clsDB& db_;
};
