#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/Monto.h"

class clsDB;
struct LineaVenta;

// The unit cost of a line of a stored sale set by hand. A rise needs right
// 551 and a reduction right 552 (another user may authorise either). The
// change is one transaction: the sale's row stamp moves on only while it
// still holds the stamp the window read (a sale changed meanwhile at
// another station is a concurrency conflict), the line's ledger row and
// the sale's cost totals take the new cost, and the event log names the
// sale, the field, the old and the new value. Nothing changes in memory
// here: the caller takes the new figures once this has committed.
class CorreccionCostoVenta {
 public:
  static constexpr qint32 kPermisoSubir = 551;
  static constexpr qint32 kPermisoBajar = 552;
  static constexpr qint32 kTipoEvento = 10;
  static const QString kEventoCorto;  // "COSTV"

  enum class Resultado {
    NadaHecho,   // the same cost, a line not stored or a negative cost
    SinPermiso,  // the right was refused (the user was told by the check)
    Conflicto,   // the sale changed since it was read: nothing written
    Fallido,     // the database refused a step: nothing written
    Guardado,
  };

  // The figures of the line once the new cost is stored.
  struct Costos {
    Monto Unitario, TotalNeto, CAPUnitario, CAPNeto;
  };

  // The right check for the session user: the permission, and who
  // authorised it when another user did (empty otherwise).
  using VerificarPermiso = std::function<bool(qint32 permiso, QString& autorizadoPor)>;

  CorreccionCostoVenta(clsDB& db, VerificarPermiso permiso);

  // Sets the unit cost of `linea` (a stored line of sale idVenta, read
  // with the row stamp `sello`) to `nuevo`. On Guardado, `costos` holds
  // the line's new figures and `selloNuevo` the sale's new stamp; `error`
  // says why on Conflicto and Fallido.
  Resultado Corregir(qint32 idVenta, qint64 sello, const LineaVenta& linea, const Monto& nuevo, Costos& costos,
                     qint64& selloNuevo, QString* error = nullptr);

  // The line's figures at a unit cost (the CAP share of the line kept).
  static std::optional<Costos> Calcular(const LineaVenta& linea, const Monto& costo);

 private:
  clsDB& db_;
  VerificarPermiso permiso_;
};
