#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>

class clsDB;

// Who moves money: this workstation, the session's company, branch and user,
// the database server's clock and the open upload lot of the company and
// branch. The running application fills it (DeLaAplicacion); tests and
// unattended runs build their own.
struct SesionCaja {
  QString idEstacion;
  QString idCompania;
  QString idSedeCompania;
  QString usuario;
  // The database server's date and time.
  std::function<QDateTime()> ahora;
  // The open upload lot of the company and branch, read on the connection
  // given (the one whose transaction writes the stamped row); 0 or below
  // while no exchange client keeps lots (the row then belongs to none).
  std::function<qint32(clsDB&)> loteAbierto;
  // The decimals of the company currency, to which ledger amounts are
  // rounded.
  qint32 decimalesMoneda = 2;

  QDateTime Ahora() const;
  qint32 LoteAbierto(clsDB& db) const { return loteAbierto ? loteAbierto(db) : 0; }
  // The station as a register row names it: NULL when the session has none.
  QVariant EstacionONula() const {
    return idEstacion.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(idEstacion);
  }

  static SesionCaja DeLaAplicacion();
};
