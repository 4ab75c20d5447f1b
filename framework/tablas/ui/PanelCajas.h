#pragma once
#include "tablas/ui/PanelFichaTipo2.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Card 69: the cash desks: the account their cash is deposited to, the
// payment forms and points each desk is limited to, and the desk of the
// workstation the card runs on.
class PanelCajas : public PanelFichaTipo2 {
 public:
  static constexpr qint32 kFicha = 69;
  static constexpr qint32 kTitulo = 26108;
  static constexpr const char* kAsignadoA = "Este equipo está asignado a la caja ";
  static constexpr const char* kSinCaja = "Este equipo todavía no está asignado a ninguna caja.";
  static constexpr const char* kCierreAntes = "Favor haga primero un cierre de la caja actual de este equipo";

  explicit PanelCajas(QWidget* parent = nullptr);

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;
  bool DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) override;
  QWidget* PrimerCampo() override;

  // Fixes the desk on screen as this workstation's desk.
  void bFijarCaja_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QComboBox* cmbCuentaBanco() const { return cuenta_; }
  QListWidget* liMediosPago() const { return formas_; }
  QListWidget* liPuntosPago() const { return puntos_; }
  QLabel* lblCaja() const { return lblCaja_; }
  QPushButton* bFijarCaja() const { return fijar_; }

 private:
  void mostrarCajaEstacion(bool nuevo);

  QLineEdit* descripcion_ = nullptr;
  QComboBox* cuenta_ = nullptr;
  QListWidget* formas_ = nullptr;
  QListWidget* puntos_ = nullptr;
  QLabel* lblCaja_ = nullptr;
  QPushButton* fijar_ = nullptr;
};
