#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/SaldoParte.h"

class clsDB;
class clsRecordset;

// The cached balances with their ageing (Cuentas.CalcularSaldos and the
// per-party refresh): one aggregate over the party's open, valid movements
// of the session's company and branch, written as the party's one row by
// key (inserted the first time, updated afterwards, in one statement, so
// two stations recomputing the same party never leave two rows).
//
// The bands are worked out here from the cut-off day D (the cut-off
// without its time): pending is due on or after D (or has no due date),
// overdue is due before D; of the overdue, due on or after D - 30 days is
// the 30-day band, on or after D - 60 days the 60-day band, and the rest
// the band named 90.
//
// Amounts are summed exactly: MariaDB sums its fixed-point columns as
// they are; SQLite keeps them as doubles, so its sum is taken only when the
// error bound of that sum (from the number and size of the amounts) is
// below half a ten-thousandth, and otherwise the party's rows are summed
// here one by one.
class CalculoSaldosCuenta {
 public:
  CalculoSaldosCuenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // The band limits of a cut-off.
  struct Cortes {
    QDateTime dia;      // D
    QDateTime menos30;  // D - 30 days
    QDateTime menos60;  // D - 60 days
    static Cortes De(const QDateTime& corte);
  };

  // The balance as of the cut-off, without storing it; no value when the
  // query could not run.
  std::optional<SaldoParte> Calcular(ClaseCuenta clase, const QDateTime& corte, const QString& codigo);

  // Cuentas.CalcularSaldos: recomputes and stores the party's row (its
  // HayQueActualizar written False and Actualizado the cut-off, on insert
  // as on update). False, with the row as it was, when the query or the
  // write failed.
  bool CalcularSaldos(ClaseCuenta clase, const QDateTime& corte, const QString& codigo);

  // Cuentas.ActualizarSaldoCliente / Proveedor / Personal: the same as of
  // the server's clock now.
  bool ActualizarSaldoCliente(const QString& codigo) { return CalcularSaldos(ClaseCuenta::Cobrar, sesion_.Ahora(), codigo); }
  bool ActualizarSaldoProveedor(const QString& codigo) { return CalcularSaldos(ClaseCuenta::Pagar, sesion_.Ahora(), codigo); }
  bool ActualizarSaldoPersonal(const QString& codigo) { return CalcularSaldos(ClaseCuenta::Personal, sesion_.Ahora(), codigo); }

  // Every party of the account that has a movement in the company and
  // branch (whatever its account), recomputed as of one cut-off: one
  // aggregate for all of them and the rows written in batches. `avance`
  // hears the number of parties first, then how many are done after each
  // batch. A batch that fails is written party by party and a party that
  // fails is left as it was; the refresh goes on. Parties without
  // movements keep their rows.
  struct Resumen {
    int partes = 0;    // parties found
    int fallidas = 0;  // parties whose row could not be written
    bool consulta = true;  // False: the parties could not be read at all
    bool Completo() const { return consulta && fallidas == 0; }
  };
  Resumen RefrescarClase(ClaseCuenta clase, const QDateTime& corte,
                         const std::function<void(int hechos, int total)>& avance = {});

  // Rows written by one statement of the refresh.
  static constexpr int kLote = 200;

 private:
  struct Fila {
    QString codigo;
    SaldoParte saldo;
  };
  QString consultaAgregada(const DatosClaseCuenta& d, bool agrupada) const;
  QVariantList valoresAgregada(const DatosClaseCuenta& d, const Cortes& c, const QString* codigo) const;
  // One row of the aggregate (exact, from the rows of the party when the
  // engine's sum may be off); false when the party's rows could not be read.
  bool leerFila(clsRecordset& rs, const DatosClaseCuenta& d, const Cortes& c, const QString& codigo,
                SaldoParte& s);
  std::optional<SaldoParte> sumarUnoAUno(const DatosClaseCuenta& d, const Cortes& c, const QString& codigo);
  bool escribir(const DatosClaseCuenta& d, const QDateTime& corte, const QList<Fila>& filas);

  clsDB& db_;
  SesionCaja sesion_;
};
