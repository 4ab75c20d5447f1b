#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "ajustes/ClaveToma.h"
#include "ajustes/ConteoCargado.h"
#include "ajustes/TomaInventario.h"
#include "numeros/Monto.h"

class clsDB;

// The physical counts of one inventory, per counting area, warehouse,
// item, unit and lot. Every read and write is limited to that inventory.
// A count is added by the database itself (one statement that creates the
// row or adds to its quantity), so stations counting the same key at once
// end with one row holding the sum. Nothing here shows a message or asks a
// question: a member that fails answers with the reason, and a caller that
// runs it inside its own transaction (a sheet or collector load) rolls back
// on the first refusal.
class TomasInventario {
 public:
  // Right to empty a whole area: the adjustment window's.
  static constexpr qint32 kPermisoVaciarArea = 20057;
  static constexpr int kLargoArea = 12;
  static QString AreaCeros() { return QStringLiteral("CEROS"); }

  using Verificar = std::function<bool(qint32 permiso)>;
  // The installed security's answer for the session's user.
  static Verificar DelUsuarioActual();

  enum class Resultado { Guardado, Rechazado, Fallido };

  TomasInventario(clsDB& db, QString inventario);

  // The user counting: with warehouse rights of his own, only those
  // warehouses take his counts (as the warehouse lists offer them); none
  // set, every warehouse of the inventory open to adjustments.
  void Usuario(const QString& usuario) { usuario_ = usuario; }

  // Told inside a load's transaction after each row is added (how many so
  // far, of how many), for a caller's progress.
  using Avance = std::function<void(size_t hechas, size_t total)>;
  void AlAvanzar(Avance avance) { avance_ = std::move(avance); }

  // An area name as it is kept: upper case, trimmed, inner blanks as "_",
  // at most 12 characters.
  static QString NormalizarArea(const QString& texto);
  // The four lines telling which items may be counted.
  static QString AvisoItemNoValido();

  // Whether the item may be counted: simple, not serialised, without size
  // pattern, kept in stock and not hidden. Fallido when it cannot be read.
  Resultado ItemValidoParaConteo(const QString& item, QString& motivo);

  // Adds `cantidad` (above zero) to the count of the key, creating the row
  // when there is none. Refused, with nothing written, for an empty area,
  // a warehouse of another inventory or one closed to adjustments, an item
  // that may not be counted and a unit not allowed for adjustments.
  Resultado Agregar(const ClaveToma& clave, const Monto& cantidad, QString& motivo);

  // A whole load of counts, each added as Agregar does, in one
  // transaction: every row is checked first, and one refused row refuses
  // the load, named by its number (from 1), with nothing written. Counts
  // already stored, of this station or any other, are kept; rows of one key
  // add up. Inside a caller's transaction it joins that one.
  Resultado Cargar(const std::vector<ConteoCargado>& filas, QString& motivo);
  // A count sheet's rows, loaded as Cargar loads (checked first, one
  // transaction, added to what is stored, never deleting, a refused row
  // refusing the load) except that each quantity is stored as it stands:
  // a 0, a negative or a fractional count as the sheet has it. `rechazada`,
  // when given, gets the position (from 0) of the row that refused the
  // load, or -1, so the caller can name the sheet row.
  Resultado CargarHoja(const std::vector<ConteoCargado>& filas, QString& motivo, qsizetype* rechazada = nullptr);

  // The inventory's areas, sorted; no value when they cannot be read.
  std::optional<QStringList> Areas();
  // The sum of an area's counts; no value when it cannot be read or
  // leaves the money range.
  std::optional<Monto> TotalArea(const QString& area);
  // An area's rows, ordered by warehouse, item, unit and lot.
  bool Listar(const QString& area, std::vector<TomaInventario>& filas, QString& motivo);
  // The one row of the key, as Listar reads it; false when there is none
  // or it cannot be read.
  bool Leer(const ClaveToma& clave, TomaInventario& fila, QString& motivo);

  // Deletes the row of the key. Rechazado when there is none (another
  // station may have taken it already).
  Resultado Quitar(const ClaveToma& clave, QString& motivo);

  // The zero area, in one transaction: its old rows go and every stock row
  // of the inventory's type 0 warehouses whose item may be counted (of the
  // brand and the department, when given) and that no area has counted yet
  // is written there with a count of zero. `agregadas` gets how many.
  struct FiltroCeros {
    QString Marca;
    QString Departamento;
  };
  bool IncluirCeros(const FiltroCeros& filtro, qint32& agregadas, QString& motivo);

  // Whether the user may empty an area (asked before the question).
  bool PuedeVaciarArea(const Verificar& verificar) const;
  // Deletes every count of the area, in one transaction; the right is
  // checked here again. `borradas` gets how many rows went.
  Resultado VaciarArea(const QString& area, const Verificar& verificar, qint32& borradas, QString& motivo);

 private:
  Resultado cargar(const std::vector<ConteoCargado>& filas, bool comoEstan, QString& motivo, qsizetype* rechazada);
  bool depositoValido(const QString& deposito, QString& motivo, bool& fallo);
  bool unidadValida(const QString& item, const QString& unidad, QString& motivo, bool& fallo);
  QString error(const QString& que) const;
  QString sentenciaSumar() const;
  // The condition on Depositos D of a warehouse this user may count in,
  // with its bound values.
  QString condicionDeposito(QVariantList& valores) const;

  clsDB& db_;
  QString inventario_;
  QString usuario_;
  Avance avance_;
};
