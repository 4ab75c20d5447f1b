#pragma once
#include <QDate>
#include <QString>

#include "numeros/Monto.h"

// One customer row as the cards show and write it. Reading already applies
// what a stored Null means (an active customer, the default seller and
// withholding scheme, the server's date as start date, the first entry of
// a list for a position outside it), so a card shows these values as they
// are and stores them at its next save.
struct DatosCliente {
  QString idCliente;
  bool Activo = true;
  QString Descripcion;
  QString RIF;
  QString Representante;
  QString Direccion;
  QString Telefonos;
  QString Fax;
  qint32 DiasCredito = 0;
  qint32 DiasTolerancia = 0;
  Monto LimiteCredito;
  QString Observaciones;
  // 0 non-taxpayer, 1 taxpayer, 2 exporter, 3 exempt.
  qint32 TipoCliente = 0;
  QString email;
  // 0 natural person, 1 juridical person.
  qint32 PersoneriaCliente = 0;
  QString VendedorPredeterminado = QStringLiteral("DEF");
  QString EsquemaRetencion = QStringLiteral("DEF");
  QString idZona;
  qint32 p3FechaCorte = 0;
  qint32 p3CantidadLineas = 0;
  QString p3NumeroCuenta;
  QString p3PersonaContacto;
  // Empty for no preferred list ("(Ninguna)"): stored as Null.
  QString b2bLista1;
  bool b2bZonaLibre = false;
  QString idGrupoCliente = QStringLiteral("DEF");
  bool FranquiciadoActivo = false;
  bool VWEBPermitirPedidos = false;
  QDate FechaInicio;
  bool FacturarPuertoLibre = false;
  QString PersonaContacto;

  // Kept by other parts of the system; the full card neither writes them.
  QString Referencia;
  // The row version read with the row: a save goes through only while the
  // stored row still carries it.
  qint32 RWVS = 0;
};
