#pragma once
#include <QString>

class clsDB;

// The customer's name and phones an order window shows beside the
// customer box.
class ContactoClienteServicio {
 public:
  QString Nombre;
  QString Telefonos;
  // False (both empty) when there is no such customer or it cannot be read.
  bool Leer(clsDB& db, const QString& codigo);
};
