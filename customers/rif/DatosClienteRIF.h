#pragma once
#include <QString>
#include <QtGlobal>

// The customer columns the quick capture shows and writes, with the row's
// stamp as it was read.
struct DatosClienteRIF {
  QString idCliente;
  QString Descripcion;
  QString RIF;
  QString Direccion;
  QString Telefonos;
  QString email;
  QString EsquemaRetencion;
  qint32 TipoCliente = 0;
  qint32 PersoneriaCliente = 0;
  qint64 RWVS = 0;
};
