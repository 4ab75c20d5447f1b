#pragma once
#include "lineas/IConsultasRenglon.h"

// The item look-ups of adding a line on the program's own database, found
// at each call (the connection may change after start-up); without one
// they answer as the plain defaults.
class ConsultasRenglonAplicacion : public IConsultasRenglon {
 public:
  qint32 ClaseImpuestoItem(const QString& idItem) override;
  bool EsServicio(const QString& idItem) override;
  bool CostoItem(const QString& idItem, const QString& idUnidad, const QString& capa, Costo& costo) override;
  QString CategoriaSerial(const QString& serial, bool& capturado, QString& siguiente) override;
  std::vector<ComponenteSerial> ComponentesConSerial(const QString& idItem) override;
  QString DescripcionPatron(const DatosPatron& patron) override;
};
