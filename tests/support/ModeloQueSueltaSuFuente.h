#pragma once
// A proxy model that lets go of its source as it goes, as the program's
// lists of lines do: it resets on its own deletion, when a window's base
// deletes the window's children.
#include <QIdentityProxyModel>
#include <QStandardItemModel>

class ModeloQueSueltaSuFuente : public QIdentityProxyModel {
 public:
  explicit ModeloQueSueltaSuFuente(QObject* padre) : QIdentityProxyModel(padre), fuente_(0, 1) {
    setSourceModel(&fuente_);
  }
  ~ModeloQueSueltaSuFuente() override { setSourceModel(nullptr); }

 private:
  QStandardItemModel fuente_;
};
