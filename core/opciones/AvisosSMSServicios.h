#pragma once

class clsDB;

// Whether a text-message service reads the queue of customer notices the
// service orders leave (ServiciosAvisosSMS). The program sends no message
// itself: without such a service nothing is queued and no order tells of
// messages sent. One switch for the whole database, off until the service
// options turn it on.
class AvisosSMSServicios {
 public:
  static bool Activos(clsDB& db);
  static bool Activar(clsDB& db, bool activos);
};
