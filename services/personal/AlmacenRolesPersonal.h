#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "RolPersonal.h"
#include "numeros/Monto.h"

class clsDB;

// The terms of the service roles that differ for one staff member
// (RolesServicioPersonal): what is listed, which roles are still free, and
// the rows added and removed one statement each. Amounts are typed as the
// user sees them (percentages times 100) and stored as the commission
// reads them: fractions of one, never above 1.
class AlmacenRolesPersonal {
 public:
  static constexpr qint32 kMontoFijo = 0;
  static constexpr qint32 kPorcentaje = 1;

  enum class Resultado {
    Hecho,
    SinRol,           // no role chosen
    MontoNoPositivo,  // nothing above zero left once normalised
    NoAgregado,       // the person or the role is gone, or the role is already the person's
    NoExiste,         // nothing to remove
    Fallido,          // the statement failed
  };

  explicit AlmacenRolesPersonal(clsDB& db) : db_(db) {}

  // The amount stored for what was typed: its absolute value, in the
  // percentage mode divided by 100 and capped at 1; none when that is not
  // above zero.
  static std::optional<Monto> MontoGuardado(qint32 modo, const Monto& tecleado);
  // The card-cost fraction stored for a typed percentage: absolute value
  // divided by 100, capped at 1; zero allowed.
  static Monto DeduccionGuardada(const Monto& tecleada);

  // The staff codes of the code list: not hidden, active as seller or as
  // server.
  bool Codigos(QStringList& codigos);
  // The person's name; existe false when there is no such person (hidden
  // and inactive persons included).
  bool Nombre(const QString& idPersonal, bool& existe, QString& nombre);
  bool Roles(const QString& idPersonal, QList<RolPersonal>& roles);
  // The roles of RolesServicio the person has no own terms for, active or not.
  bool Disponibles(const QString& idPersonal, QStringList& roles);

  Resultado Agregar(const QString& idPersonal, const QString& idRol, qint32 modo, const Monto& monto,
                    const Monto& deduccion);
  Resultado Quitar(const QString& idPersonal, const QString& idRol);

 private:
  clsDB& db_;
};
