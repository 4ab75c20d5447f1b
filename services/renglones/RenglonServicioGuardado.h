#pragma once
#include <QString>

#include <optional>

#include "renglones/typeLineaServicio.h"

// A service line as a kept sale stores it beside its sale line, while the
// order it will make does not exist yet: every field the order is made of
// (item, amounts, staff and roles, patient, supplies, plan, installation,
// item exchange), as one JSON text. Amounts travel as their exact text,
// never as floating point. Reading refuses anything that is not such a
// text: a value of the wrong kind or an amount that does not read.
class RenglonServicioGuardado {
 public:
  // The line with the customer whose orders the sale's service lines make.
  struct Guardado {
    typeLineaServicio Linea;
    QString idCliente;
  };
  static QString Texto(const Guardado& g);
  static std::optional<Guardado> Leer(const QString& texto);
};
