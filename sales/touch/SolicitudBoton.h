#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "lineas/ListaCodigosLinea.h"
#include "numeros/Monto.h"

// What one panel row asks of the line entry when its button is pressed: the
// row's keys (the variant choice reads them), and for a button that sells an
// item its unit, price list, quantity, warehouse and kitchen areas. A folder
// leaves the item fields empty and its kitchen areas the empty list.
struct SolicitudBoton {
  qint32 idRama = 0;
  qint32 idCategoria = 0;
  QString idItem;
  QString idAmbiente;
  qint32 Padre = 0;
  QString idLista;
  Monto Descuento;
  qint32 Cant = 0;
  QString idDeposito;
  // Empty: the line entry chooses the unit.
  QString idUnidad;
  ListaCodigosLinea Comanderas;
  // While a point is previewed: the lists the price is looked for in (none:
  // no price), idLista being the first of them when there is one.
  bool ListasSimuladas = false;
  QStringList ListasPermitidas;

  bool VendeItem() const { return !idItem.isEmpty(); }
};
