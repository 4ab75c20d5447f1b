#pragma once
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
struct LineaVenta;

// What of a sale may still be returned: each item and unit it sold, less
// what the returns that name it (realised, not annulled) took back. A
// return asks for no more than that; the check runs before anything is
// asked and again inside the posting's transaction, where the sale's row is
// locked first so that two stations returning the same sale at once take
// turns and the second sees what the first took. Nothing here opens a
// transaction.
class RestoDevolucionVenta {
 public:
  // (idItem, idUnidad) -> units.
  using Cantidades = std::map<std::pair<QString, QString>, Monto>;

  explicit RestoDevolucionVenta(clsDB& db) : db_(db) {}

  // The units of sale `idVenta` not returned yet, leaving return
  // `sinContar` out (0: none). With `bloquear` the sale's row and the rows
  // read are locked for the caller's transaction (MariaDB; SQLite locks the
  // whole database at the transaction's start). Nothing when the sale has
  // no row or the rows cannot be read.
  std::optional<Cantidades> Resto(qint32 idVenta, qint32 sinContar, bool bloquear);

  // Whether a return of `lineas` (their live lines of negative quantity)
  // fits in what sale `idVenta` has left; false with the reason otherwise.
  bool Cabe(qint32 idVenta, const std::vector<LineaVenta>& lineas, qint32 sinContar, bool bloquear,
            QString& motivo);
  // The same for a stored return: its own lines as they were posted.
  bool CabeDevolucionGuardada(qint32 idVenta, qint32 idDevolucion, QString& motivo);

  // Whether nothing is left of the sale to return.
  static bool Agotada(const Cantidades& resto);
  // How the messages name sale idVenta: its key, and the number of its
  // invoice (or delivery note) when it has one, as the user knows it.
  QString Referencia(qint32 idVenta);
  static QString MensajeAgotada(const QString& referencia);

 private:
  bool cabe(qint32 idVenta, const Cantidades& pedido, qint32 sinContar, bool bloquear, QString& motivo);

  clsDB& db_;
  // Whether the last sale read by Resto was annulled.
  bool anulada_ = false;
};
