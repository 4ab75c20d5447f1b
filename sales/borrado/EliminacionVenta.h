#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "venta/IPosteoVenta.h"

class clsDB;

// Removes a draft sale from the database in one transaction: its header,
// lines (with everything that belongs to them), issued documents and the
// rows that belong to the header go together, and the service orders and
// instalments it had taken are let go in the same transaction. A realised
// sale is never removed (it is annulled instead), nor one that money
// already moved for. Nothing is asked: the reason of a refusal comes back
// for the caller to show.
//
// The header row is the first one touched, so that of two stations
// deleting or posting the same draft at once one goes first and the other
// finds the sale gone or realised. A server that gives up on a deadlock
// has undone the attempt, which is run again a few times.
class EliminacionVenta {
 public:
  enum class Paso { Inicio, Encabezado, Dinero, Servicios, Renglones, Documentos, Venta, Confirmar, Eliminada };

  explicit EliminacionVenta(clsDB& db) : db_(db) {}

  ResultadoPasoVenta EliminarVenta(qint32 idVenta);

  // Called as each step begins; false makes that step fail as if its
  // statement had (tests of a failure at each step). Eliminada comes right
  // after the commit and cannot fail any more.
  std::function<bool(Paso)> AlPaso;
  qint32 IntentosInterbloqueo = 4;
  qint32 Intentos() const { return intentos_; }

  static QString TextoRealizada();
  static QString TextoNoExiste();
  static QString TextoConDinero();

 private:
  // One attempt inside the runner's transaction; false with the reason.
  bool eliminar(qint32 idVenta, QString& motivo);
  bool paso(Paso p);

  clsDB& db_;
  qint32 intentos_ = 0;
};
