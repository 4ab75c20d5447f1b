#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The kitchen tickets. Until the kitchen part installs its own, no ticket
// can be made, so a sale whose lines go to the kitchen is not saved.
class IComandas {
 public:
  virtual ~IComandas() = default;

  static QString NoDisponible();

  // A new ticket row of sale idVenta (an annulment ticket when anulacion),
  // in the caller's transaction; its number comes back. Never prints.
  virtual bool CrearComanda(clsDB& db, qint32 idVenta, bool anulacion, qint32& numero, QString& razon);
  // The ticket's line count, in the same transaction.
  virtual bool EstablecerNumeroRenglones(clsDB& db, qint32 numero, qint32 renglones, QString& razon);
  // Sends a committed ticket to its kitchen areas.
  virtual void ImprimirComanda(qint32 numero);
  // After a sale's validation committed: every kitchen area of its
  // tickets still waiting. False when one could not be printed (it waits
  // for the next time).
  virtual bool ImprimirComandasVenta(qint32 idVenta);
  // The refresh of the station that made tickets: their kitchen areas
  // still waiting are sent again. False with the reason of the first that
  // failed again.
  virtual bool ReintentarPendientes(QString& razon);
};
