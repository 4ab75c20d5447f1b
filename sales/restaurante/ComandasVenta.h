#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "almacen/IComandas.h"

// The kitchen tickets of the sales, as rows of Comandas: created inside the
// save of the sale's lines (the ticket's number is its row's key, so a save
// that rolls back takes its tickets with it and no number is given twice),
// printed only after the save committed.
class ComandasVenta : public IComandas {
 public:
  // base: the database the committed tickets are printed from (the
  // program's own); estacion: the workstation that makes the tickets.
  ComandasVenta(std::function<clsDB*()> base, std::function<QString()> estacion);

  bool CrearComanda(clsDB& db, qint32 idVenta, bool anulacion, qint32& numero, QString& razon) override;
  bool EstablecerNumeroRenglones(clsDB& db, qint32 numero, qint32 renglones, QString& razon) override;
  // Prints the ticket's pending areas; one that failed is told to the
  // waiter (the transaction is over) and waits for the next time.
  void ImprimirComanda(qint32 numero) override;
  // The committed sale's tickets never printed; one that cannot reach its
  // kitchen stays unprinted for the next time, and the waiter is told.
  bool ImprimirComandasVenta(qint32 idVenta) override;
  // The refresh of this station: its tickets' areas still pending.
  bool ReintentarPendientes(QString& razon) override;

 private:
  std::function<clsDB*()> base_;
  std::function<QString()> estacion_;
};
