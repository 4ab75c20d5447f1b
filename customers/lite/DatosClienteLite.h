#pragma once
#include <QString>
#include <QtGlobal>

// The customer columns of the short card, with the row's stamp as read.
struct DatosClienteLite {
  QString idCliente;
  QString Descripcion;
  QString RIF;
  QString Direccion;
  QString Telefonos;
  QString Referencia;
  QString EsquemaRetencion;
  qint32 TipoCliente = 0;
  qint32 PersoneriaCliente = 0;
  qint64 RWVS = 0;
};
