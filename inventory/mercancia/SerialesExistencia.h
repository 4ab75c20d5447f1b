#pragma once
#include <QList>
#include <QString>

class clsDB;

// Where the serials an inventory holds come from: each serial that sits in
// a warehouse and is in no open cycle, with the item it belongs to. The
// serial numbers' part of the installation provides it; without one no
// serial is known.
class SerialesExistencia {
 public:
  struct Serial {
    QString idItem;
    QString idDeposito;
    QString Numero;
  };

  virtual ~SerialesExistencia() = default;

  // Every such serial of the inventory, each once, in the order they are to
  // be taken. False with the reason when they could not be read.
  virtual bool Disponibles(clsDB& db, const QString& inventario, QList<Serial>& seriales, QString& error) = 0;
};
