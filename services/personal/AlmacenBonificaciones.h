#pragma once
#include <QString>

#include <optional>

#include "NuevaBonificacion.h"
#include "TipoBonificacion.h"

class clsDB;

// The staff bonuses waiting for their commission payment
// (BonificacionesPersonal) and the concepts they are recorded under. A new
// bonus, with the concept's new proposed amount when asked, is written in
// one transaction or not at all.
class AlmacenBonificaciones {
 public:
  enum class Resultado {
    Hecho,
    SinCantidad,      // the quantity box was empty or not a whole number
    SinMonto,         // the amount box was empty or not an amount
    SinPersonal,      // no staff code, or no such person
    TipoInexistente,  // the concept is gone
    Fallido,          // a statement failed; nothing was written
  };

  explicit AlmacenBonificaciones(clsDB& db) : db_(db) {}

  // The concept of that code; no value when there is none. False when the
  // query failed.
  bool LeerTipo(const QString& id, std::optional<TipoBonificacion>& tipo);

  // Details as stored: trimmed and upper-cased; empty stays empty (NULL).
  static QString NormalizarDetalles(const QString& texto);
  // The quantity typed: digits only; none for an empty or other text.
  static std::optional<qint32> LeerCantidad(const QString& texto);

  Resultado Registrar(const NuevaBonificacion& b, qint32* id = nullptr);

 private:
  clsDB& db_;
};
