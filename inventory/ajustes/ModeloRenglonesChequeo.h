#pragma once
#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

class clsRenglonChequeo;

// The lines of a stock check as a table for the check window: one row per
// line, in line order (row 0 is line 1). Saving one count repaints only
// its row; a preload or a reopened check repaints the whole table.
class ModeloRenglonesChequeo : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna {
    ColCodigo,
    ColDescripcion,
    ColCostoUnitario,
    ColDeposito,
    ColUnidad,
    ColLote,
    ColCantidad,
    ColFisica,
    ColDiferencia,
    ColCostoTotal,
    NumColumnas
  };

  explicit ModeloRenglonesChequeo(const clsRenglonChequeo& renglones, QObject* parent = nullptr);

  // The lines changed as a whole (preload, reopened check, emptied).
  void Recargar();
  // Line n (from 1) changed; nothing happens outside the lines.
  void RenglonCambiado(int n);

  // Mask of the cost columns; "#,##0.00" unless set.
  void setMascaraMoneda(const QString& mascara) { mascara_ = mascara; }
  void setLocale(const QLocale& locale) { locale_ = locale; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  const clsRenglonChequeo& renglones_;
  QString mascara_ = QStringLiteral("#,##0.00");
  QLocale locale_;
};
