/*
 * Packs the three sale-window choices into one number and back, and keeps that number in a
 * database variable.
 */
#include "cinta/VentanasVentaCinta.h"

#include <QString>

#include "clsDB.h"

qint32 VentanasVentaCinta::Marcas() const {
  // Shop and office without restaurant give 1 | 4 = 5.
  return (tienda ? kTienda : 0) | (restaurant ? kRestaurant : 0) | (oficina ? kOficina : 0);
}

VentanasVentaCinta VentanasVentaCinta::DeMarcas(qint32 marcas) {
  VentanasVentaCinta v;
  v.tienda = marcas & kTienda;
  v.restaurant = marcas & kRestaurant;
  v.oficina = marcas & kOficina;
  return v;
}

VentanasVentaCinta VentanasVentaCinta::Leer(clsDB& db) {
  qint32 tipo = 0, marcas = 0;
  QString texto;
  // When the variable cannot be read, the struct's defaults apply: all three true.
  if (!db.Get_Variable(QString::fromLatin1(kVariable), tipo, texto, marcas)) return {};
  // A choice of none would leave the company without a way to sell.
  if ((marcas & (kTienda | kRestaurant | kOficina)) == 0) return {};
  return DeMarcas(marcas);
}

bool VentanasVentaCinta::Guardar(clsDB& db, const VentanasVentaCinta& ventanas) {
  return db.Set_Variable(QString::fromLatin1(kVariable), 1, QString(), ventanas.Marcas());
}
