#pragma once
#include <QList>
#include <QString>

class clsDB;

// The points a transfer request may be approved towards: those of the
// registry of points that receive inventory orders, each with the
// inventory of its company branch (empty when the point stands for no
// branch).
class PuntosDestinoTraslado {
 public:
  struct Punto {
    QString idPunto;
    QString Descripcion;
    QString Inv;
    // "Descripcion (idPunto)", as the destination list shows it.
    QString Texto() const;
  };

  // The points that receive inventory orders, by code; false, with the
  // list empty, when they could not be read.
  static bool Llenar(clsDB& db, QList<Punto>& puntos);
  // The inventory of the branch a point belongs to; empty when there is
  // none or the point is unknown.
  static QString InventarioDePunto(clsDB& db, const QString& idPunto);
};
