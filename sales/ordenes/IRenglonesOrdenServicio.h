#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What saving an order needs of its line collection: whether a line is
// financed, the type of each line for the commission estimate, and the
// writing of every line inside the order's transaction.
class IRenglonesOrdenServicio {
 public:
  virtual ~IRenglonesOrdenServicio() = default;

  // True when a line of the collection has an instalment plan.
  virtual bool HayFinanciamiento() const = 0;
  virtual qint32 Renglones() const = 0;
  // Type of line i (1-based): 0 service, 1 elements to occupy, 2 supplies
  // for sale, 3 consumables.
  virtual qint32 TipoRenglon(qint32 i) const = 0;
  // Writes every line for order idOrden (the order's old rows replaced) in
  // the caller's transaction, never asking. idVenta 0: no sale. False with
  // the reason; the caller rolls back.
  virtual bool AgregarRenglones(clsDB& db, qint32 idOrden, qint32 idVenta, const QString& idPaciente,
                                QString& razon) = 0;
  // The caller's transaction that ran AgregarRenglones has committed: the
  // lines take the keys and order it wrote. A save rolled back is never
  // adopted; the next AgregarRenglones starts again from the lines as they
  // were.
  virtual void RenglonesConfirmados() {}
};
