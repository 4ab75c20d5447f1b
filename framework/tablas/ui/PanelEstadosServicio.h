#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The fields of a service order's state: its title, the explanation the
// customer's notice carries, and who is told when an order takes it.
class PanelEstadosServicio : public PanelFichaTipo2 {
 public:
  explicit PanelEstadosServicio(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) override;
  QWidget* PrimerCampo() override;

  QLineEdit* Titulo() const { return titulo_; }
  QLineEdit* Explicacion() const { return explicacion_; }
  QCheckBox* NotificarCliente() const { return notificarCliente_; }
  QCheckBox* NotificarDirector() const { return notificarDirector_; }

 private:
  QLineEdit* titulo_;
  QLabel* lblTitulo_;
  QLineEdit* explicacion_;
  QCheckBox* notificarCliente_;
  QCheckBox* notificarDirector_;
};
