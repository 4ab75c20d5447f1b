#pragma once
#include <QString>
#include <QtGlobal>

// What the bank movements window asks of the reconciliation and monthly
// closing of an account: marking one open movement, closing the account's
// reconciled open movements, choosing a closing for a statement and
// preparing the open period's balances for it. Until the closings are
// installed nothing is available and nothing is written.
class IConciliacionCuentaBanco {
 public:
  enum class ResultadoCierre {
    Cerrada,
    // Nothing was closed and nothing failed: nothing to close, or the user
    // declined; whatever had to be said was said.
    NoRealizada,
    Fallida,
  };

  virtual ~IConciliacionCuentaBanco() = default;
  virtual bool Disponible() const { return false; }
  // Marks (estado true) or unmarks one open movement; on return estado
  // holds what the movement has as far as is known, and referencia the
  // reference used.
  virtual void ConciliarMovimiento(qint32 /*idMovimiento*/, bool& estado, QString& /*referencia*/) { estado = !estado; }
  virtual ResultadoCierre CerrarJornada(const QString& /*idCB*/) { return ResultadoCierre::Fallida; }
  // The number of a valid closing of the account the user chose (only the
  // newest offered when asked); empty when none was chosen.
  virtual QString ElegirJornada(const QString& /*idCB*/, bool /*soloUltima*/) { return {}; }
  // The open period's opening and closing balances written into the open
  // movements of every account of the company, for the statement.
  virtual bool PrepararSaldosJornadaAbierta() { return false; }

  static QString MensajeNoDisponible() {
    return QStringLiteral("La conciliación y el cierre de cuentas bancarias no están disponibles en esta instalación.");
  }
};
