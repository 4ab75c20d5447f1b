#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "personal/DatosPersonal.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The staff table as the staff card keeps it. A save is one transaction:
// the sales route named (added when new), the number taken from whoever
// else held it, and the person's row. Every value is bound.
class AlmacenPersonal {
 public:
  static const QString kPredeterminado;  // "DEF"
  static constexpr int kLongitudCodigo = 12;
  static constexpr int kLongitudNumero = 8;
  enum class Eliminacion { Eliminado, Predeterminado, NoExiste, Fallido };

  explicit AlmacenPersonal(clsDB& db) : db_(db) {}

  // The code of a typed text: trimmed, inner blanks as "_", cut to 12,
  // upper case.
  static QString NormalizarCodigo(const QString& codigo);
  // The assigned number of the box's text: empty gives none; anything but
  // a whole number (an optional minus sign and digits) is refused (false).
  static bool LeerNumero(const QString& texto, std::optional<qint32>& numero);
  // The person as it is stored: name, telephones and identity card trimmed
  // in capitals, the job title trimmed, the e-mail in small letters, the
  // route as a code; states outside 0..3 as 0.
  static DatosPersonal Normalizado(const DatosPersonal& d);

  // The codes of the visible persons, in the database's order.
  bool Codigos(QStringList& codigos);
  // The lists the card offers: the commission tables and the routes.
  bool TablasComision(QStringList& tablas);
  bool Rutas(QStringList& rutas);

  // The person of that code into d; a new one gets the code, "DEF" as
  // route and commission table of services. Sizes of the text columns are
  // kept for the card's boxes.
  LecturaFicha Leer(const QString& codigo, bool nuevo, DatosPersonal& d);
  int Longitud(const QString& columna) const;
  // Some account is bound to the person (whatever its id).
  bool TieneCuentaAsignada(const QString& codigo, bool& tiene);
  // The name of the account whose id is the code; empty when none.
  bool DescripcionUsuario(const QString& codigo, QString& descripcion);

  // Stores d (normalised), new or not; false when nothing was stored (an
  // empty code, name or route, or a failed step: the database error is
  // shown and kept in UltimoError).
  bool Guardar(const DatosPersonal& d, bool nuevo);
  Eliminacion Eliminar(const QString& codigo);
  // Hides the person (not DEF): both states "Inactivo", who, when and from
  // where. ocultoPor is the staff code of the user's account (may be empty).
  bool Ocultar(const QString& codigo, const QString& ocultoPor, const QString& estacion);

  const QString& UltimoError() const { return error_; }

 private:
  bool guardarEnTransaccion(const DatosPersonal& p, bool nuevo);

  clsDB& db_;
  QString error_;
  int longNombre_ = 0, longTelefonos_ = 0, longCargo_ = 0, longEmail_ = 0, longCedula_ = 0;
};
