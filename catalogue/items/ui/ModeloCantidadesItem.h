#pragma once
#include <functional>

#include "reportes/ModeloReport.h"

// The report grid of the stock detail card: a ModeloReport whose one
// editable column (the shelf) is written through the card, cell by cell.
// A write the card refuses leaves the cell as it was.
class ModeloCantidadesItem : public ModeloReport {
  Q_OBJECT
 public:
  // Stores the new text of a record's cell; may change the text to what is
  // stored. False refuses the change.
  using Escritura = std::function<bool(int registro, QString& valor)>;

  explicit ModeloCantidadesItem(QObject* parent = nullptr) : ModeloReport(parent) {}

  // The column position that can be edited (-1: none), and whether it can
  // be edited now.
  void EstablecerColumnaEditable(int posicion, bool editable);
  bool EsEditable() const { return editable_ && columna_ >= 0; }
  void AlEscribir(Escritura escritura) { escritura_ = std::move(escritura); }

  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  int columna_ = -1;
  bool editable_ = false;
  Escritura escritura_;
};
