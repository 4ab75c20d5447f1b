#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <QVector>

class clsRenglonServicio;

// The lines of one kind of a service line collection as a list shows
// them: the item code first, then the columns the window asks for. Each
// row's key (RolClave) is "_" and its line's position; positions change
// when a line is removed, so the window paints the list again then.
class ModeloRenglonesServicio : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum class Columna { Descripcion, Lista, Cantidad, Precio, Descuento, Importe };
  static constexpr int RolClave = Qt::UserRole + 1;

  ModeloRenglonesServicio(const clsRenglonServicio& renglones, qint32 tipo, QVector<Columna> columnas,
                          QObject* padre = nullptr);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

  // Every line of the kind again; the row to select (the last one).
  QModelIndex Repintar();
  // The collection's last line, when it is of the kind; its row.
  QModelIndex AgregarUltimo();
  // Line id painted again, when it is listed; its row.
  QModelIndex RefrescarRenglon(qint32 id);
  // The row of key "_n", invalid when none.
  QModelIndex IndiceDeClave(const QString& clave) const;

 private:
  QString texto(qint32 renglon, int columna) const;

  const clsRenglonServicio& renglones_;
  qint32 tipo_;
  QVector<Columna> columnas_;
  QVector<qint32> filas_;
};
