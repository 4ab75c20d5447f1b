#pragma once
#include <QString>

class QWidget;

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

  // The touch point-of-sale window editing the environment's panels, modal
  // over the owner; false (the user told why) when it did not open.
  static bool EditarCatalogo(const QString& idAmbiente, QWidget* dueno);

  // Registers the catalogue editor, the DEF password window, the connections
  // window, the publishing window (both modes), the items in points and the
  // offline package opener with basVWEB, and the item web catalogue card (56).
  static void Instalar();
};
