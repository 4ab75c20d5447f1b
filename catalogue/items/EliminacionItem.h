#pragma once
#include <QString>
#include <QtGlobal>

#include "items/AlmacenItems.h"

class clsDB;

// The delete command of the item card: asks, deletes the item with its
// stock rows of the current inventory and its pictures in one transaction,
// and when the database refuses (the item is referred to elsewhere) offers
// to hide it instead, under the hiding right that a supervisor may
// authorise. Both outcomes go to the business event log. Every question is
// asked before a transaction opens.
class EliminacionItem {
 public:
  static constexpr qint32 kPermisoOcultar = 531;
  static constexpr qint32 kTipoEvento = 30;

  enum class Resultado { Nada, Eliminado, Ocultado };

  struct Peticion {
    QString codigo;
    QString inventario;
    QString usuario;  // who hides it
    QString estacion;
    bool permitirEliminar = false;
    QString titulo;  // the card's caption
    AlmacenItems::Paso eliminarImagenes;
  };

  static Resultado Ejecutar(clsDB& db, const Peticion& p);
};
