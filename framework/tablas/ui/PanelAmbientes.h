#pragma once
#include <QStringList>

#include "tablas/ui/PanelFichaTipo2.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The fields of the restaurant's ambients: type, default order area, own
// or borrowed touch panel, main variant, the workstations the ambient is
// kept to, and its service, courtesy and customer-name rules.
class PanelAmbientes : public PanelFichaTipo2 {
 public:
  static constexpr const char* kNinguna = "(Ninguna)";
  static constexpr const char* kOtroIgualAlCodigo =
      "El campo \"Otro Ambiente\" no puede coincidir con el código abierto";
  static constexpr const char* kOtroSinBotonera =
      "Debe seleccionarse un ambiente válido con Menu Board propio en el campo \"Otro Ambiente\"";

  explicit PanelAmbientes(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) override;

  // The workstation the program runs on, for its default ambient; until
  // set, the application's own.
  void EstablecerEstacion(const QString& idEstacion, const QString& nombreEquipo);

  void MostrarOtroAmbiente(bool mostrar);
  void LlenarOtrosAmbientes(const QString& ambiente);
  void CargarEstacionesAmbiente(const QString& codigo);
  // "&Predeterminar en este equipo".
  void bFijarAmbiente_Click();

 private:
  QStringList estacionesSeleccionadas() const;
  bool estacionActual(QString& id, QString& nombre) const;

  QLineEdit* descripcion_;
  QComboBox* tipo_;
  QComboBox* comandera_;
  QCheckBox* activo_;
  QRadioButton* botoneraPropia_;
  QRadioButton* botoneraOtro_;
  QLabel* lblOtro_;
  QComboBox* otro_;
  QComboBox* variante_;
  QPushButton* fijar_;
  QListWidget* estaciones_;
  QCheckBox* servicio_;
  QCheckBox* cortesia_;
  QCheckBox* nombreCliente_;
  bool nuevo_ = true;
  bool estacionFijada_ = false;
  QString idEstacion_;
  QString nombreEquipo_;
};
