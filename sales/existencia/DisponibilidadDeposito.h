#pragma once
#include <QString>
#include <QStringList>

#include "stock/ContextoAjusteSistema.h"

class clsDB;

// Which warehouse a sale line takes its item from: the one selected in the
// window's warehouse list when it has the item (and the serial typed), else
// the first of the list, in list order, that has them.
class DisponibilidadDeposito {
 public:
  explicit DisponibilidadDeposito(clsDB& db, ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual());

  // lista: the warehouse codes of the window's list; seleccionado: the
  // position of its selected entry (-1 for none); texto: the list's text,
  // which comes back when no warehouse has the item ("DEF" for an empty
  // list). serial empty: any stock of the item will do.
  QString DepositoConExistencia(const QStringList& lista, int seleccionado, const QString& texto, const QString& idItem,
                                const QString& serial);
  // Whether warehouse idDeposito of the branch inventory has some of the
  // item on hand, in any unit and lot.
  bool TieneExistencia(const QString& idDeposito, const QString& idItem);
  // Whether the serial of the item is now in the warehouse: a valid, not
  // annulled entry or sale line moved it there and no life cycle holds it.
  bool SerialEnDeposito(const QString& idDeposito, const QString& idItem, const QString& serial);

 private:
  bool califica(const QString& idDeposito, const QString& idItem, const QString& serial);

  clsDB& db_;
  ContextoAjusteSistema contexto_;
};
