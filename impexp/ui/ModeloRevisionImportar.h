#pragma once
#include <QAbstractTableModel>
#include <QVector>

#include "importar/IClaseImportar.h"

// The review window's list: the rows of one group (tab) of an importer,
// in row order, with the eight columns of the review. The model keeps no
// row data of its own beyond what it last asked the importer for; every
// entry carries the key "_" and its row number (Qt::UserRole).
class ModeloRevisionImportar : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna : int { Excel, Velmora, Libre, Descripcion, Costo, PVP, Dif, Accion, kColumnas };

  explicit ModeloRevisionImportar(IClaseImportar& importador, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Row 0: every row of the group of tab `pestana`, afresh. Row n: only row
  // n, rewritten in place while it belongs to the group, removed when it no
  // longer does. True when row n left the list.
  bool Pintar(int renglon, int pestana);
  // The row number of a list entry; 0 for none.
  int Renglon(const QModelIndex& index) const;
  // The list entry of a row number; invalid when it is not shown.
  QModelIndex Indice(int renglon) const;
  // The entry's key: "_" and the row number.
  static QString Clave(int renglon) { return QStringLiteral("_") + QString::number(renglon); }

 private:
  IClaseImportar& importador_;
  QVector<IClaseImportar::Renglon> renglones_;
};
