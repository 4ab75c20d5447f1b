#pragma once
#include <QDate>

#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// The fields of one of the company's bank accounts: its bank, whether it
// is in use and takes the registers' deposits, and where it is offered.
class PanelCuentasBancos : public PanelFichaTipo2 {
 public:
  explicit PanelCuentasBancos(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) override;
  QWidget* PrimerCampo() override;

  // Opens the banks card for the bank list.
  void bAbrir_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  static QString compania();

  QComboBox* banco_;
  QPushButton* abrir_;
  QCheckBox* activo_;
  QCheckBox* recibeDesdeCaja_;
  QCheckBox* dvo_;
  QCheckBox* dpv_;
  QCheckBox* dcc_;
  QCheckBox* dcp_;
  QDate creacion_;
};
