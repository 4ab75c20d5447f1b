#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"

class clsDB;

// The layaway window's engine: a customer's laid-away lines (ledger rows
// under the customer's code that no sale took yet) and their removal. A
// removal gives the goods back to the shelf only: the deposits the customer
// paid stay on the customer's account as an advance, to be used or
// returned from there.
class ApartadosCliente {
 public:
  struct Linea {
    qint32 idMovimientoInventario = 0;
    QString idItem;
    QString Descripcion;
    // Net total plus tax of the line.
    Monto Precio;
    Monto Cant;
    QDateTime Fecha;
  };

  enum class Resultado { Quitada, NoEncontrada, Error };

  static constexpr qint32 kTipoEvento = 48;
  static QString NombreEvento() { return QStringLiteral("QAPA"); }

  explicit ApartadosCliente(clsDB& db) : db_(db) {}

  // The customer's layaway lines in the order they were laid away; false
  // when they could not be read.
  bool Leer(const QString& idCliente, std::vector<Linea>& lineas);

  // Removes one line of the customer's layaway, with its event, in one
  // transaction. A line that is no longer that customer's layaway (another
  // station sold or removed it, or it belongs to another customer) is
  // NoEncontrada and nothing changes. motivo: why it was not removed,
  // to show after the rollback.
  Resultado Quitar(qint32 idMovimientoInventario, const QString& idCliente, QString& motivo);

 private:
  clsDB& db_;
};
