#pragma once
#include <QString>
#include <QStringList>

// One branch of a company as the companies card shows and writes it.
struct DatosSedeFicha {
  QString idCompaniaSede;
  QString Inv;
  QString Descripcion;
  QString Direccion;
  QString Telefonos;
  QStringList PieDoc{QString(), QString(), QString()};
  QStringList EncDoc{QString(), QString(), QString()};
  bool AplicaVelmoraWeb = false;
  QString Grupo;
};
