#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// Reconciling a company account's open bank movements against the bank's
// statement and closing the account's month.
//
// A movement is open while it carries no closing number (idJornada). An
// open movement may be marked reconciled and unmarked any number of times;
// a closing takes, in one transaction, every reconciled and valid open
// movement of the account into a new numbered closing (JornadaBancos) whose
// final balance is the previous closing's plus exactly the amounts it
// stamped. Closing is final: nothing reopens a month.
//
// Every question comes before the transaction and every message after it.
// Marking, closing and the deposit slips each move the account's version
// (CuentasBancos.RWVS) inside their transaction: a closing confirmed on
// what the user saw fails with "Conflicto de concurrencia" when another
// station marked, unmarked or closed the same account meanwhile, and of two
// stations doing it at once only one writes.
class CierreBancos {
 public:
  static constexpr qint32 kPermisoMovimientos = 26084;

  enum class Marca {
    // The movement now holds the state asked for.
    Hecha,
    // The user gave no reference: nothing written.
    Cancelada,
    // The movement was closed or deleted meanwhile: nothing written.
    SinCambio,
    SinPermiso,
    // The account is not the session company's, or the movement is unknown.
    NoValida,
    Fallida,
  };
  enum class Cierre {
    Cerrada,
    // An empty account code: nothing said.
    SinCuenta,
    SinPermiso,
    NoValida,
    // No reconciled open movement.
    SinConciliados,
    // The user did not confirm leaving unreconciled movements open.
    Cancelada,
    Conflicto,
    Fallida,
  };
  enum class Paso { Bloqueo, Jornada, Estampado, Suma, Validacion, Confirmacion };

  // The closing made last.
  struct Jornada {
    qint32 idJornada = 0;
    Monto SaldoInicial;
    Monto SaldoFinal;
    qint32 Movimientos = 0;
  };

  CierreBancos(clsDB& db, SesionCaja sesion);

  // The final balance of the account's newest valid closing; 0 before the
  // first one (and when it cannot be read).
  Monto SaldoJornadaAnterior(const QString& idCB);

  // Marks (estado true) or unmarks (false) one open movement. On return
  // `estado` holds what the movement has as far as this station knows (the
  // state it had before when nothing was written) and `referencia` the
  // statement's reference used. A reference the movement already has is
  // kept (its last 50 characters, trimmed); only an empty one or "0" makes
  // the user give the statement's number, of at most 50 digits. Unmarking
  // keeps the reference.
  Marca ConciliarMovimiento(qint32 idMovimiento, bool& estado, QString& referencia, const QString& titulo);

  // Closes the account's reconciled open movements. `titulo` heads the
  // messages. When the result is Fallida the caller tells the user (nothing
  // was written); every other message comes from here.
  Cierre CerrarJornada(const QString& idCB, const QString& titulo);
  const Jornada& UltimaJornada() const { return jornada_; }

  // The query of the account's valid closings for the search window, newest
  // first (only the newest when asked); the first field is the key.
  QString ConsultaJornadas(const QString& idCB, bool soloUltima) const;
  // The closing number the user chose among the account's valid closings;
  // empty when none was chosen.
  QString ElegirJornada(const QString& idCB, bool soloUltima);

  // Writes the open-period opening and closing balances (SI, SF) into the
  // open movements of every account of the session's company, for the
  // account statement. Annulled movements do not count. False when it
  // could not be written (nothing is then changed).
  bool PrepararSaldosJornadaAbierta();

  // The statement's number asked of the user: true with a text the user
  // accepted; false when cancelled. By default a text box through the
  // program's prompt service.
  std::function<bool(QString& referencia, const QString& titulo)> PedirReferencia;

  // Asked before each statement of a marking's or a closing's transaction
  // (a marking: Bloqueo, Estampado, Confirmacion); false makes it fail.
  std::function<bool(Paso)> AlPaso;

  static QString TextoPedirReferencia() {
    return QStringLiteral("Favor indique el número de referencia que aparece en el estado de cuenta del banco");
  }
  static QString TextoReferenciaNoValida() {
    return QStringLiteral("El número de referencia debe tener sólo dígitos, a lo sumo 50");
  }
  static QString TextoSinConciliados() {
    return QStringLiteral("No hay movimientos conciliados a incluir en el cierre");
  }
  static QString TextoConfirmarCierre() {
    return QStringLiteral(
        "Todavía existen movimientos por conciliar\r\n\r\nSólo los movimientos conciliados se incluirán en el "
        "cierre\r\n\r\n¿Seguro desea continuar con el cierre?");
  }
  static QString TextoConflicto() { return QStringLiteral("Conflicto de concurrencia"); }
  static QString TextoFallo() { return QStringLiteral("Error al intentar cerrar jornada"); }

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool permitido(bool avisar);
  // The account's version; -1 when the account is not the session
  // company's or cannot be read.
  qint32 versionCuenta(const QString& idCB);
  bool pedirReferencia(QString& referencia, const QString& titulo);
  bool cerrar(const QString& idCB, qint32 version, bool& conflicto);

  clsDB& db_;
  SesionCaja sesion_;
  Jornada jornada_;
};
