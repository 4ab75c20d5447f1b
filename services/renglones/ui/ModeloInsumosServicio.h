#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <functional>

#include "numeros/Monto.h"

class clsRenglonServicio;
struct typeCuotaServicio;

// The supplies or the instalments of every service line of a collection,
// as the service order windows list them; each row's key (RolClave) is
// "_" line "_" supply or instalment. The supplies' total is what the
// window shows under the list.
class ModeloInsumosServicio : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum class Lista { Insumos, Cuotas };
  static constexpr int RolClave = Qt::UserRole + 1;
  // The date an instalment was paid, as the list shows it (" " unpaid);
  // by default the collection's own (clsRenglonServicio::FechaPagoCuota).
  using FechaPago = std::function<QString(const typeCuotaServicio&)>;

  ModeloInsumosServicio(const clsRenglonServicio& renglones, Lista lista, QObject* padre = nullptr);
  void SetFechaPago(FechaPago f) { fechaPago_ = std::move(f); }

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

  // Every row again; paid instalments left out when asked.
  void Repintar(bool ocultarPagados = false);
  // Quantity times unit cost over every supply painted.
  const Monto& TotalInsumos() const { return total_; }

 private:
  struct Fila {
    qint32 renglon, elemento;
    QStringList textos;
  };
  const clsRenglonServicio& renglones_;
  Lista lista_;
  FechaPago fechaPago_;
  QVector<Fila> filas_;
  Monto total_;
};
