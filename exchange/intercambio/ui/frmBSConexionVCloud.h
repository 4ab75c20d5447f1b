#pragma once
#include "ui/backstage/frmPaginaBackstage.h"

// The backstage page "Conexion VelmoraCloud": a transmission started by
// hand (a background instance of the program with its progress window, for
// the current company) and the loading of an offline answer package.
class frmBSConexionVCloud : public frmPaginaBackstage {
  Q_OBJECT
 public:
  explicit frmBSConexionVCloud(QWidget* parent = nullptr);

  void bIniciarConexion_Click();
  void bCargarFueraDeLinea_Click();
};
