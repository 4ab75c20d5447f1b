#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The warehouses a user may pick for one purpose in a document window
// (sales, point of sale, goods entry or exit, adjustment, transfer source
// or target, a kind), as codes for its list. A user with warehouse rights
// sees only his own; one without sees every warehouse of the inventory.
// The system's own warehouses are listed only when asked for alone.
// The window fills its list with Codigos and selects Seleccion.
class ListaDepositos {
 public:
  struct Filtro {
    bool VentasPorOficina = false;
    bool PuntoDeVenta = false;
    bool Entrada = false;
    bool Salida = false;
    bool Ajuste = false;
    bool TrasladoDesde = false;
    bool TrasladoHasta = false;
    bool TipoCero = false;
    bool TipoUno = false;  // ignored with TipoCero
    // Only the inventory's system warehouses, after making sure it has one.
    bool Sistema = false;
    // Select "DEF" afterwards, adding it when missing.
    bool SeleccionarDEF = false;
  };

  ListaDepositos(clsDB& db, QString usuario, QString inventarioActual)
      : db_(db), usuario_(std::move(usuario)), inventarioActual_(std::move(inventarioActual)) {}

  // inv empty: the current inventory, written back. True when the query
  // brought rows; an empty list then holds "DEF" alone. False with the
  // list untouched when the query or the system warehouse failed.
  bool Llenar(const Filtro& f, QString& inv);

  const QStringList& Codigos() const { return codigos_; }
  const QString& Seleccion() const { return seleccion_; }

 private:
  clsDB& db_;
  QString usuario_;
  QString inventarioActual_;
  QStringList codigos_;
  QString seleccion_;
};
