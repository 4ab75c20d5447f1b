#pragma once
#include <QStringList>

#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The fields of a sales variant: its title, its two rules and the working
// copy of its options, which reach the database only with the save.
class PanelVariantesVenta : public PanelFichaTipo2 {
 public:
  explicit PanelVariantesVenta(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) override;

  // 0 up, 1 down, 2 remove the selected option, 3 add the typed one.
  void bListaVariantes_Click(int indice);
  void lVariantes_Click();
  QStringList Opciones() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ponerOpciones(const QStringList& opciones, int seleccion);

  QLineEdit* titulo_;
  QLabel* lblTitulo_;
  QCheckBox* requerido_;
  QCheckBox* multiple_;
  QListWidget* opciones_;
  QPushButton* botones_[4];
  QLineEdit* agregar_;
};
