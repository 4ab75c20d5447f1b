#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/ConexionesVWEB.h"

// The connecting databases of the connections window, one row each in the
// order read. Each row keeps the connection's key as it was read; the
// window takes the selected connection from there, never from a cell.
class ModeloCandidatosVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Compania, Sucursal, Descripcion, Creado, UltimaConexion, Conex, Punto, Version, kColumnas };
  // The connection's key of a row, on every column.
  static constexpr int kRolClave = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces every row at once.
  void Establecer(const QList<ConexionesVWEB::Candidato>& filas);
  const QList<ConexionesVWEB::Candidato>& Filas() const { return filas_; }
  // The row of the connection; -1 when it is not listed.
  int FilaDe(const ConexionesVWEB::ClaveCandidato& clave) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<ConexionesVWEB::Candidato> filas_;
};

Q_DECLARE_METATYPE(ConexionesVWEB::ClaveCandidato)
