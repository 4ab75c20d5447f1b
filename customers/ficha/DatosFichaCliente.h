#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One customer as the full customer card shows and stores it. Numbers are
// already numbers here: the card parses its boxes before anything reaches
// the store. An empty text is stored as NULL.
struct DatosFichaCliente {
  QString idCliente;
  bool Activo = true;  // a stored NULL reads as active
  QString Descripcion;
  QString RIF;
  QString Representante;
  QString PersonaContacto;
  QString Direccion;
  QString Telefonos;
  QString Fax;
  QString Observaciones;
  QString email;
  qint32 DiasCredito = 0;
  qint32 DiasTolerancia = 0;
  Monto LimiteCredito;
  // 0 non-taxpayer, 1 taxpayer, 2 exporter, 3 exempt.
  qint32 TipoCliente = 0;
  // 0 natural person, 1 juridical person.
  qint32 PersoneriaCliente = 0;
  QString VendedorPredeterminado = QStringLiteral("DEF");
  QString EsquemaRetencion = QStringLiteral("DEF");
  QString idZona;
  // Service account.
  qint32 p3FechaCorte = 0;  // a stored NULL shows 1
  qint32 p3CantidadLineas = 0;
  QString p3NumeroCuenta;
  QString p3PersonaContacto;
  // Virtual shop and franchise.
  QString b2bLista1;  // empty: none, stored NULL
  bool b2bZonaLibre = false;
  QString idGrupoCliente = QStringLiteral("DEF");
  bool FranquiciadoActivo = false;
  bool VWEBPermitirPedidos = false;
  QDate FechaInicio;  // a stored NULL shows the server's date
  bool FacturarPuertoLibre = false;

  // The row's stamp as it was read: a save only lands on the same stamp.
  qint32 RWVS = 0;
  // The defined size of each text column, for the boxes' limits.
  QHash<QString, int> longitudes;
};
