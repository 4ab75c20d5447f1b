#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "rif/DatosClienteRIF.h"

class IInfoFiscalCliente;
class clsDB;

// Finding and writing a customer by the tax id typed at the till, where the
// tax id is the customer's code. A cédula is typed with or without its check
// digit (V12345678 or V123456781) and both name one person, so a look-up
// asks for every form. Two stations may register the same customer at
// once: the loser of the insert takes the row the other one wrote. An
// update only wins over the row it read (its stamp).
class CapturaRIF {
 public:
  enum class Resultado {
    Guardado,    // the row was written; *final holds it as stored
    YaExistia,   // another station created it first; *final is that row
    Cambiado,    // the row changed since it was read; *final is the fresh row
    Error,       // nothing written; *error tells why
  };

  explicit CapturaRIF(clsDB& db) : db_(db) {}

  // Prefix letter + number (padded on the left with zeros to 8, written back)
  // + the check digit when typed; no separators.
  static QString ComponerRIF(const QString& prefijo, QString& numero, const QString& digito);
  // The codes one person may be stored under, the composed one first: the
  // nine characters without check digit and, where the identity verifies
  // one, the ten with it.
  static QStringList FormasDelCodigo(const QString& compuesto, IInfoFiscalCliente* identidad);

  // The stored customer of one of the forms (the composed one when both
  // are there). *exito is false when the query could not run.
  std::optional<DatosClienteRIF> Buscar(const QStringList& formas, bool* exito = nullptr);

  // The stored name of a customer chosen in a search (empty for a code
  // without row or a Null name); none when the query could not run.
  std::optional<QString> Descripcion(const QString& idCliente);

  // Writes the capture: `leido` is the row the look-up found (none for a new
  // customer, whose code is nuevo.idCliente). nuevo.TipoCliente is what the
  // identity derives from nuevo.RIF; a stored type is kept unless the tax id
  // changed, and "Exportador"/"Exento" are never replaced. The main branch
  // is made in the same transaction.
  Resultado Guardar(const DatosClienteRIF& nuevo, const std::optional<DatosClienteRIF>& leido,
                    const QStringList& formas, DatosClienteRIF* final, QString* error);

 private:
  clsDB& db_;
};
