#pragma once

class QComboBox;
class clsDB;

// The web-shop server procedures that fill or open widgets: the combo of
// points, and the offline answer package opened in the exchange's answer
// window (registered for basVWEB by Instalar).
class basVWEBVentanas {
 public:
  // Refills the combo with the points (only those that receive inventory
  // orders when asked), ordered by code, each with its code as item data,
  // after "(Seleccionar)" with empty data, which is selected. db: the
  // application's when null.
  static void LlenarComboPuntos(QComboBox* combo, bool soloRecibenPedidosInventario, clsDB* db = nullptr);

  // Registers the offline package opener with basVWEB.
  static void Instalar();
};
