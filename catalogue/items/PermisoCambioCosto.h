#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The right to change an item's cost: a rise needs one permission and a
// reduction another, each of which a supervisor may authorise on the spot.
// Asked before the save begins its transaction; the granted change is
// written to the event log once the save is kept.
class PermisoCambioCosto {
 public:
  static constexpr qint32 kPermisoAumento = 551;
  static constexpr qint32 kPermisoReduccion = 552;
  static constexpr qint32 kEventoReduccion = 48;
  static constexpr qint32 kEventoAumento = 47;

  struct Concesion {
    bool permitido = false;
    bool cambio = false;  // the amounts differ: an event is due
    QString autorizadoPor;
  };

  // Equal amounts pass without asking. A refusal with mostrar says so.
  static Concesion Verificar(const QString& idItem, const Monto& anterior, const Monto& nuevo,
                             const QString& descripcion, bool mostrar);
  // The event of a granted change ("MRED").
  static bool RegistrarEvento(const QString& idItem, const Monto& anterior, const Monto& nuevo,
                              const QString& descripcion, const Concesion& concesion, clsDB* db = nullptr);
};
