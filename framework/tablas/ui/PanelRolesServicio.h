/*
 * Declares the form for service roles, which the code-table card drives through the four
 * overridden methods.
 */
#pragma once
#include <QString>

#include "tablas/ui/PanelFichaTipo2.h"

class FiltroCampos;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The roles of the servers of a service line with their general
// commission parameters (card 64, table RolesServicio).
class PanelRolesServicio : public PanelFichaTipo2 {
 public:
  // Used both to register the panel and to fill Configuracion, so the two cannot drift apart.
  static constexpr qint32 kFicha = 64;
  // Held as plain bytes and decoded with QString::fromUtf8 in the constructor, so the source must
  // stay in UTF-8 for the accents to survive.
  static constexpr const char* kNota =
      "Nota: Los parámetros de comisiones en este Rol sólo aplican a los servidores que no tengan parámetros "
      "individuales. Los parámetros individuales de cada servidor se definen en la ficha \"Parámetros Individuales "
      "de Comisiones por Servicios\".";

  explicit PanelRolesServicio(QWidget* parent = nullptr);
  ~PanelRolesServicio() override;

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;

  // The accessors hand out the live controls; the panel owns them, so callers must not delete them
  // or keep them after the panel is gone.
  QLineEdit* txtDescripcion() const { return txtD0_; }
  QComboBox* cmbParticipacion() const { return cmbC0_4_; }
  QLineEdit* txtValorParticipacion() const { return txtCO3_; }
  QLineEdit* txtDeducirTDC() const { return txtCO2_; }
  QCheckBox* chkActivo() const { return chkC0_7_; }

 private:
  FiltroCampos* filtro_ = nullptr;
  QLineEdit* txtD0_ = nullptr;
  QComboBox* cmbC0_4_ = nullptr;
  QLineEdit* txtCO3_ = nullptr;
  QLineEdit* txtCO2_ = nullptr;
  QCheckBox* chkC0_7_ = nullptr;
};
