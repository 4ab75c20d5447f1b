#pragma once
#include <QtGlobal>

class clsDB;

// The sale windows the company works with, as the first company's wizard
// and the system options tick them: the ribbon offers only these. A
// database that never stored its choice offers them all.
struct VentanasVentaCinta {
  // Database variable (table Valores), a number of marks.
  static constexpr const char* kVariable = "VENTANASVENTA";
  static constexpr qint32 kTienda = 1;
  static constexpr qint32 kRestaurant = 2;
  static constexpr qint32 kOficina = 4;

  bool tienda = true;
  bool restaurant = true;  // the sales-area window (restaurant)
  bool oficina = true;

  qint32 Marcas() const;
  static VentanasVentaCinta DeMarcas(qint32 marcas);

  static VentanasVentaCinta Leer(clsDB& db);
  static bool Guardar(clsDB& db, const VentanasVentaCinta& ventanas);
};
