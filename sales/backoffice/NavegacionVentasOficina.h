#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The next or previous validated office sale by number, for the page keys
// of the office sales window: only the sales of the selected company and
// branch that the window may open (not a point-of-sale sale, not a note),
// and with the same customer when asked.
class NavegacionVentasOficina {
 public:
  enum class Resultado { Hallada, Ninguna, Error };

  explicit NavegacionVentasOficina(clsDB& db) : db_(db) {}

  Resultado Siguiente(qint32 idVenta, bool adelante, const QString& idCompania, const QString& idSedeCompania,
                      const QString& mismoCliente, qint32& hallada);

 private:
  clsDB& db_;
};
