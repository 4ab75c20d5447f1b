#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "IClasificacionContable.h"

class QCloseEvent;
class QKeyEvent;
class QListWidget;
class QPushButton;

// The accounting classification of a document: a type among those offered
// and one of its subtypes. When it may not be cancelled (a purchase just
// saved must be classified) the cancel button is disabled and neither
// Escape nor closing the window leaves it. The opener reads SeAcepto,
// Tipo and SubTipo after it closes.
class dlgClasificacionContable : public QDialog {
  Q_OBJECT

 public:
  dlgClasificacionContable(const QList<IClasificacionContable::Tipo>& tipos,
                           std::function<QList<IClasificacionContable::SubTipo>(const QString&)> subtipos,
                           bool noCancelar, const QString& tipoActual = {}, const QString& subtipoActual = {},
                           QWidget* parent = nullptr);

  bool SeAcepto = false;
  QString Tipo() const { return tipo_; }
  QString SubTipo() const { return subtipo_; }

  QListWidget* listaTipos() const { return tipos_; }
  QListWidget* listaSubTipos() const { return subtipos_; }
  QPushButton* botonAceptar() const { return aceptar_; }
  QPushButton* botonCancelar() const { return cancelar_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void mostrarSubTipos(const QString& preferido);
  void aceptar();

  std::function<QList<IClasificacionContable::SubTipo>(const QString&)> leerSubTipos_;
  bool noCancelar_;
  QString tipo_;
  QString subtipo_;
  QListWidget* tipos_ = nullptr;
  QListWidget* subtipos_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
