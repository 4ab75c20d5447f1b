#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The rows of the hidden elements list: one key and six texts a row.
class ModeloElementosOcultos : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The key of a row, under Qt::UserRole of every column.
  static constexpr int RolClave = Qt::UserRole;

  struct Fila {
    QString Clave;
    QStringList Textos;
  };

  explicit ModeloElementosOcultos(QObject* parent = nullptr);

  static const QStringList& Encabezados();

  void Limpiar();
  void Agregar(const Fila& f);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QVector<Fila> filas_;
};
