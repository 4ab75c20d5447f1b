#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/ConexionesVWEB.h"

// The open sessions of the connections window, one row a point. A row's
// key is "_" followed by its point, as the window remembers it.
class ModeloSesionesVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Punto, Creado, Expira, UltimaConexion, TotalConexiones, kColumnas };
  static constexpr int kRolClave = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  void Establecer(const QList<ConexionesVWEB::Sesion>& filas);
  void Vaciar() { Establecer({}); }
  const QList<ConexionesVWEB::Sesion>& Filas() const { return filas_; }
  static QString ClaveDe(const QString& idPunto) { return u'_' + idPunto; }
  // The row of the key; -1 when none.
  int FilaDe(const QString& clave) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<ConexionesVWEB::Sesion> filas_;
};
