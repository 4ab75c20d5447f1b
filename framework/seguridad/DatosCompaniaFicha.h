#pragma once
#include <QString>
#include <QtGlobal>

// The company as the companies card shows and writes it (texts in clear).
struct DatosCompaniaFicha {
  QString idCompania;
  QString Descripcion;
  QString NombreComercial;
  QString RIF;
  QString Direccion;
  QString Telefonos;
  QString idPais = QStringLiteral("VE");
  bool Activo = true;
  qint32 Personeria = 0;
};
