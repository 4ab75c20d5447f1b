#pragma once
#include "lineas/IConsultasRenglon.h"

class clsDB;

// The item master look-ups of adding a line, read through one database
// object (the sale's).
class ConsultasRenglonDB : public IConsultasRenglon {
 public:
  explicit ConsultasRenglonDB(clsDB& db) : db_(db) {}

  qint32 ClaseImpuestoItem(const QString& idItem) override;
  // The item's tax class (0 when it has none) and whether it is exempt. An
  // unknown item, or one that cannot be read, is class 0 and leaves
  // `exento` as the caller had it.
  qint32 ClaseImpuestoItem(const QString& idItem, bool& exento);
  bool EsServicio(const QString& idItem) override;
  bool CostoItem(const QString& idItem, const QString& idUnidad, const QString& capa, Costo& costo) override;
  QString CategoriaSerial(const QString& serial, bool& capturado, QString& siguiente) override;
  std::vector<ComponenteSerial> ComponentesConSerial(const QString& idItem) override;
  QString DescripcionPatron(const DatosPatron& patron) override;

 private:
  clsDB& db_;
};
