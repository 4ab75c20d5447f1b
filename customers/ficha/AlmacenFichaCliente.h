#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include "clientes/AlmacenClientes.h"
#include "clientes/DatosCliente.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the full customer card reads and writes: the customer row (through
// the customers' store), the main branch every customer keeps, the text
// limits of its boxes and the lists its boxes offer.
//
// A save is one transaction: the row and the main branch, or nothing. It
// lands only on the stamp the card read, so a change made meanwhile at
// another station is reported, never overwritten; and it never
// re-activates the customer (only a sale asks for that). Failures are kept
// in Error() for the card to show once the transaction is over.
class AlmacenFichaCliente {
 public:
  using Resultado = AlmacenClientes::Resultado;

  explicit AlmacenFichaCliente(clsDB& db) : db_(db) {}

  // A stored customer as the card shows it (Null read as the card shows
  // it), or with agregar the values of a new customer of that code.
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosCliente& d);
  // The defined size of each text column the card binds to a box.
  QHash<QString, int> Longitudes();
  // How many customers are stored; -1 when they cannot be counted.
  qint64 Cantidad();

  // Stores d, new or the update of the row as read (d.RWVS follows the
  // row). capZL: this workstation may change FacturarPuertoLibre. The name
  // is trimmed and turned to upper case first.
  Resultado Guardar(DatosCliente& d, bool nuevo, bool capZL);
  // Never "DEF" (refused before any statement); a customer still in use
  // is refused by the keys; a kept delete is logged.
  Resultado Eliminar(const QString& codigo);
  // The text of the last failure, empty after a success.
  QString Error() const { return error_; }

  // --- The card's lists.
  QStringList Zonas();
  QStringList Vendedores();
  QStringList EsquemasRetencion();
  QStringList GruposClientes();
  // Price lists that are not virtual.
  QStringList ListasPrecios();
  bool Existe(const QString& codigo);

 private:
  QStringList columna(const QString& sql);

  clsDB& db_;
  QString error_;
};
