#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"

// One kitchen ticket as one kitchen area prints it: the ticket, the area's
// printer and template, and the ticket's lines that go to that area (the
// whole account's live lines for an area that always receives them all).
struct ComandaCocina {
  struct Renglon {
    qint32 idMovimientoInventario = 0;
    QString idItem;
    QString Descripcion;
    Monto Cant;
  };
  qint32 idComanda = 0;
  qint32 idVenta = 0;
  bool EsAnulacion = false;
  bool CuentaCompleta = false;
  QString idAreaComanda;
  // The account's ambient and waiter (by name), its table, and when the ticket
  // was made (the server's time), so the kitchen knows whose order it is.
  QString Ambiente;
  QString Mesa;
  QString Mesero;
  QDateTime Creada;
  QString UbicacionImpresora;
  QString UbicacionPlantilla;
  std::vector<Renglon> Renglones;
};
