#pragma once
#include <QString>
#include <QtGlobal>

// One supplier as its card shows it. Texts as typed (the store trims them,
// puts them in their case and keeps a blank one as NULL); the three lists
// as their indexes, the classification and the scheme as their texts.
// Sello is the row's change stamp as it was read; a save over a row that
// changed since is refused.
struct DatosProveedor {
  QString idProveedor;
  QString Descripcion;
  QString RIF;
  QString Representante;
  QString Direccion;
  QString Telefonos;
  QString Fax;
  qint32 DiasCredito = 0;
  QString email;
  QString WebSite;
  bool ProveedorOcasional = false;
  QString EsquemaRetencion = QStringLiteral("DEF");
  QString TipoFiscalProveedor = QStringLiteral("S.R.");
  qint16 PersoneriaProveedor = 1;  // 0 "P. Natural", 1 "P. Jurídica"
  bool EsAgenteAduanal = false;
  qint16 DomicilioProveedor = 0;  // 0 "Domiciliado/Residente", 1 "No Domiciliado/Residente"
  bool AsignarCuentaContable = false;
  QString LicoresProcedencia;
  qint32 Sello = 0;
};
