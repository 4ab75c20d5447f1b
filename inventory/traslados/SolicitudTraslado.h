#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "traslados/RegistroTraslado.h"
#include "traslados/RenglonTraslado.h"

class clsDB;

// The requesting side of a transfer towards another point's inventory:
// the goods leave their warehouse for the system warehouse of the same
// inventory (stock blocked by the system) and the header is marked
// Diferido, to wait there for the approval that makes the other point's
// entry order. The window asks these before it posts the request.
class SolicitudTraslado {
 public:
  // The targets a request may go to: the system warehouses of the
  // inventory, the one for blocked stock made first when it has none.
  // False, with the list empty, when they could not be read or made.
  static bool DepositosDestino(clsDB& db, const QString& usuario, const QString& inventario, QStringList& codigos);

  // The observations as a request stores them: trimmed and upper-cased.
  static QString NormalizarObservaciones(const QString& observaciones);

  // The header check of a request: a reason is required. False with the
  // message (and TituloSinObservaciones() for its balloon).
  static bool ComprobarObservaciones(const QString& observaciones, QString& mensaje);
  static QString TextoSinObservaciones();   // "Favor introduzca una descripción de este movimiento"
  static QString TituloSinObservaciones();  // "Traslado a otro inventario"

  // The whole check before posting: the reason, and every line bound for a
  // system warehouse of the inventory (goods sent elsewhere would reach no
  // other point). False with the message; renglon tells the 1-based line
  // refused (0: the header).
  static bool Comprobar(clsDB& db, const QString& usuario, const QString& inventario, const QString& observaciones,
                        const std::vector<RenglonTraslado>& renglones, QString& mensaje, int* renglon = nullptr);

  // The header values of a request: Diferido, no external database, the
  // observations normalised.
  static void PrepararEncabezado(RegistroTraslado& encabezado);

  // After a request's COMMIT: the upload lot that holds it is closed by
  // opening a new one for the company and branch on the connection that
  // posted it, so the request travels at once. Nothing while the exchange
  // client is not installed.
  static void DespuesDePostear(clsDB& db, const QString& compania, const QString& sede);
};
