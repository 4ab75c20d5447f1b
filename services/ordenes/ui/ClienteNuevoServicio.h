#pragma once
#include <QtGlobal>

class QComboBox;
class QWidget;
class clsDB;
class EntornoClinicaServicios;

// The offer of a customer not on file yet (AltaClienteTecleado) from a
// service order window's customer box: the code as the box takes it
// (`longitud`, the company country's tax ids), the customer card's rights
// asked of the window's environment, and the card (the short one with
// `fichaCorta`) opened on the new customer. True when the offer settled
// the box (declined: the code stays typed and Cancel is set).
class ClienteNuevoServicio {
 public:
  static bool Ofrecer(clsDB& db, QComboBox* caja, QWidget* dueno, EntornoClinicaServicios& entorno, qint16 longitud,
                      bool fichaCorta, bool& Cancel);
};
