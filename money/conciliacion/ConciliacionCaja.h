#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "caja/CacheCaja.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The count of a register's open movements by payment form and payment
// point, before its shift is closed. The rows are those of the register
// chosen for the closing (unstamped, not annulled), and the surplus and
// shortage movements go to that same register, never to the workstation's
// own when the two differ.
//
// When the cashier declares what was counted without seeing the computed
// amounts, no verdict is given row by row: a row's verdict would tell the
// computed amount to whoever tries amounts until it says "Si". The verdicts
// are given once every row is declared, at acceptance; from then on the
// declarations are fixed, and the cashier either accepts the differences
// or leaves without closing.
//
// The differences are written in one transaction behind the register's
// lock: every row is written or none is, and a failed insert stops the
// acceptance.
class ConciliacionCaja {
 public:
  struct Renglon {
    QString idFormaDePago;
    QString idPuntoVenta;
    ::Monto Monto;
    ::Monto MontoMonedaExtranjera;
    ::Monto MontoDeclarado;
    bool Declarado = false;
    // Verdicts, known only after the acceptance's check.
    bool Cuadra = false;
    bool Sobrante = false;
  };

  enum class Resultado {
    Aceptada,
    // A row has no declaration yet: nothing written.
    FaltanDeclarar,
    // Rows below their computed amount: the verdicts are now known and the
    // cashier must accept the differences (or leave). Nothing written.
    DiferenciasPorAceptar,
    // The register was closed by another station: nothing written.
    CajaCerrada,
    Fallida,
  };
  enum class Paso { Bloqueo, Movimiento, Confirmacion };

  // `igual` tells whether a declaration squares with a computed amount
  // (the currency's tolerance); exact equality when empty.
  ConciliacionCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso(),
                   std::function<bool(const Monto&, const Monto&)> igual = {});

  // Reads the rows of the register; false when the reading failed.
  bool Llenar(const QString& idCaja);
  const QString& Caja() const { return idCaja_; }
  const std::vector<Renglon>& Renglones() const { return renglones_; }
  // The last row of "EFECTIVO" (any case); -1 when there is none.
  int RenglonEfectivo() const { return efectivo_; }
  Monto SaldoGeneral() const;

  // The cashier's count of row `i` (0-based); ignored out of range or once
  // the verdicts are known.
  void Declarar(int i, const Monto& declarado);
  bool VeredictosConocidos() const { return veredictos_; }

  // Normal mode: accepted, nothing written. Restricted mode: checks that
  // every row is declared, gives the verdicts, and writes a "SOBRANTE" entry
  // for each row above its amount and (once `aceptarDiferencias`) a
  // "FALTANTE" exit for each row below it. `error` holds the reason of a
  // failure.
  Resultado Cuadrar(bool restringido, bool aceptarDiferencias, QString& error);
  // At a closing the accepted differences are not written here: they wait
  // in `Pendientes()` for the closing's own transaction, after its last
  // question, so a closing given up leaves none of them behind.
  void DiferirDiferencias(bool diferir) { diferir_ = diferir; }
  const std::vector<FilaMovimientoCaja>& Pendientes() const { return pendientes_; }
  // A cash shortage the cashier reports by hand (above 0): one "FALTANTE"
  // exit of cash in the register.
  Resultado DeclararFaltante(const Monto& monto, QString& error);
  bool Aceptada() const { return aceptada_; }

  static QString OperacionSobrante() { return QStringLiteral("SOBRANTE"); }
  static QString OperacionFaltante() { return QStringLiteral("FALTANTE"); }

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  struct Diferencia {
    QString forma, punto, info;
    bool entrada;
    QString operacion;
    Monto monto;
  };
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado escribir(const std::vector<Diferencia>& diferencias, QString& error);
  FilaMovimientoCaja fila(const Diferencia& d) const;

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
  std::function<bool(const Monto&, const Monto&)> igual_;
  QString idCaja_;
  std::vector<Renglon> renglones_;
  int efectivo_ = -1;
  bool veredictos_ = false;
  bool aceptada_ = false;
  bool diferir_ = false;
  std::vector<FilaMovimientoCaja> pendientes_;
};
