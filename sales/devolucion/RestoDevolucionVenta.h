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

  // The money of a sale not given back yet: its stored amounts plus those
  // of the returns that name it (the same returns Resto counts), each tax
  // by its id with its rounding. Returns are negative, so what is left is
  // the sale's amount less what its returns refunded. Each tax also keeps
  // what its lines (their own discounts taken, the document's not) carry
  // still, taxed and exempt: the part of the tax a return's lines take.
  struct MontosImpuesto {
    Monto Base, Exento, Impuesto;
    Monto LineasBase, LineasExento;
  };
  struct Montos {
    Monto SubTotal, Descuentos, OtroDescuento, Impuestos, GranTotal;
    std::map<QString, MontosImpuesto> PorImpuesto;
  };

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

  // The money of sale `idVenta` not refunded yet, leaving return
  // `sinContar` out; `bloquear` as for Resto. Nothing when the rows cannot
  // be read.
  std::optional<Montos> MontosResto(qint32 idVenta, qint32 sinContar, bool bloquear);

  // Whether every live line gives goods back: a return that also sells
  // (an exchange) is held to no money left.
  static bool SoloDevuelve(const std::vector<LineaVenta>& lineas);
  // The units a return's live lines of negative quantity give back.
  static Cantidades Pedido(const std::vector<LineaVenta>& lineas);
  // Whether a return of `pedido` takes all that `resto` has left, so that
  // it refunds exactly the money left.
  static bool TomaLoUltimo(const Cantidades& resto, const Cantidades& pedido);

  // Whether nothing is left of the sale to return.
  static bool Agotada(const Cantidades& resto);
  // Whether a return of `lineas` leaves nothing of the sale that had
  // `resto` left before it (nothing was left to count, nothing is left, or
  // it takes the last): the return that ends the sale.
  static bool TomaTodo(const Cantidades& resto, const std::vector<LineaVenta>& lineas);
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
