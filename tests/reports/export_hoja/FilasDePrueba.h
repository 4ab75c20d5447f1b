#pragma once
// Records of a report without a database: named fields, rows given as
// values or produced by a function (for very long reports).
#include <functional>

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "export/FilasExportacion.h"

class FilasDePrueba : public FilasExportacion {
 public:
  using Generador = std::function<QVariant(int fila, const QString& campo)>;

  // Rows of values by field name; a field a row lacks is null.
  FilasDePrueba(QStringList campos, QVector<QVariantHash> filas) : campos_(std::move(campos)), n_(filas.size()) {
    filas_ = std::move(filas);
    generador_ = [this](int f, const QString& c) { return filas_[f].value(c); };
  }
  FilasDePrueba(QStringList campos, int n, Generador g)
      : campos_(std::move(campos)), n_(n), generador_(std::move(g)) {}

  // From that row on the field is no longer there (a broken data source).
  void FaltaDesde(const QString& campo, int fila) {
    falta_ = campo;
    faltaDesde_ = fila;
  }

  void MoveFirst() override { pos_ = 0; }
  void MoveNext() override { ++pos_; }
  bool Eof() const override { return pos_ >= n_; }
  bool Leer(const QString& campo, QVariant& valor) const override {
    if (!campos_.contains(campo) || (campo == falta_ && pos_ >= faltaDesde_)) return false;
    valor = generador_(pos_, campo);
    return true;
  }

 private:
  QStringList campos_;
  QVector<QVariantHash> filas_;
  int n_ = 0;
  Generador generador_;
  QString falta_;
  int faltaDesde_ = 0;
  int pos_ = 0;
};
