#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "ordenes/FilaBrowseServicio.h"

// The rows of the order browser. Rows arrive in batches from the reading
// thread and are kept; the view is given them a page at a time as it
// scrolls, so the first screen never waits for fifteen thousand rows.
class ModeloBrowseServicios : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Codigo, Recepcion, Cliente, Actor, Abi, Cer, Estado, Visitante, FechaVisita, NumColumnas };
  static constexpr int kPagina = 200;

  explicit ModeloBrowseServicios(QObject* padre = nullptr);

  void Limpiar();
  void Agregar(std::vector<FilaBrowseServicio>&& filas);
  void Reemplazar(int fila, const FilaBrowseServicio& f);
  // The rows held, shown or not yet.
  int Total() const { return static_cast<int>(filas_.size()); }
  const FilaBrowseServicio& Fila(int i) const { return filas_[static_cast<size_t>(i)]; }
  void TituloActor(const QString& t) { actor_ = t; }

  static QString FormatoFecha(const QDateTime& d);

  int rowCount(const QModelIndex& p = {}) const override;
  int columnCount(const QModelIndex& p = {}) const override;
  QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;
  bool canFetchMore(const QModelIndex& p) const override;
  void fetchMore(const QModelIndex& p) override;

 private:
  std::vector<FilaBrowseServicio> filas_;
  int visibles_ = 0;
  QString actor_;
};
