#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "reportes/ModeloReport.h"

// The report grid of a period's pre-entry lines: besides the framework's
// records, each row keeps its key ("1_", "2_"...) and whether the debits
// and credits listed up to it balance, which paints its text pure blue.
class ModeloListadoPreAsientos : public ModeloReport {
 public:
  explicit ModeloListadoPreAsientos(QObject* parent = nullptr) : ModeloReport(parent) {}

  // Removes every record with its key and mark.
  void Limpiar();
  // A record and its key, unmarked.
  RegistroReport& AgregarRenglon(const QString& clave);
  void MarcarRenglonCuadrado(int registro);
  bool EsCuadrado(int registro) const;
  QString Clave(int registro) const { return claves_.value(registro); }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QStringList claves_;
  std::vector<bool> cuadrados_;
};
