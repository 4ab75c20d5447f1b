#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// One price of one item, for one unit and list, set in several inventories
// at once from the price with tax, and, when asked, the unit's last cost
// there as well. The user's rights are asked first: a rise needs the right
// to define prices and a reduction the right to lower them. Then every
// inventory is written in one transaction, so a failure anywhere leaves
// every inventory as it was.
class PrecioVariosInventarios {
 public:
  static constexpr qint32 kPermisoAumentar = 20032;
  static constexpr qint32 kPermisoReducir = 550;
  static constexpr qint32 kEventoAumento = 47;
  static constexpr qint32 kEventoReduccion = 48;

  // An inventory the price may be set in: its text is its description, or
  // its code when the description is the built-in one; marked when the
  // item already waits to be sent to a web point of its branch.
  struct Inventario {
    QString codigo;
    QString texto;
    bool marcado = false;
  };

  struct Datos {
    QStringList unidades;
    QStringList listas;
    QList<Inventario> inventarios;
    bool exento = false;
    qint32 claseI = 0;
    Monto factorCambio;
  };

  struct Solicitud {
    QString idItem;
    QString idUnidad;
    QString idLista;
    QStringList inventarios;
    Monto precioConImpuesto;  // taken by its absolute value
    bool actualizarCosto = false;
    Monto costo;              // written only when above 0
  };

  // The net and foreign prices written in one inventory.
  struct PrecioInventario {
    QString inventario;
    bool exento = false;
    Monto precio;
    Monto precioExt;
  };

  explicit PrecioVariosInventarios(clsDB& db) : db_(db) {}

  // What the window lists for the item; false when the inventories cannot
  // be read or the item does not exist.
  bool Leer(const QString& idItem, Datos& d);
  // The highest cost of the unit over every inventory, 0 when none.
  Monto SugerirCosto(const QString& idItem, const QString& idUnidad);
  // A web point of a branch working on this inventory lies in a free zone.
  bool PuntoExento(const QString& inventario);
  // The prices each chosen inventory gets (each inventory once).
  QList<PrecioInventario> Precios(const Solicitud& s, const Datos& d);

  // Asks the rights, then writes every inventory or none. The rights'
  // refusal is told to the user; a database failure is left in Error() for
  // the window to show.
  bool Aplicar(const Solicitud& s, const Datos& d);

  QString Error() const { return error_; }

 private:
  bool fallar();
  bool prepararCapa(const QString& inventario, const QString& idItem, const QString& idUnidad);

  clsDB& db_;
  QString error_;
};
