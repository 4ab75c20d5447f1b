#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <QList>
#include <QString>

#include "DiagnosticoConexion.h"

class QLabel;
class QPushButton;

// Shows, line by line, why this workstation cannot reach its database: the
// four tests of DiagnosticoConexion, each with its result and its details,
// and runs them again on request. It changes nothing.
class ZEL_DBCNXMANAGER_EXPORT frmDiagnosticoConexion : public QDialog {
  Q_OBJECT
 public:
  explicit frmDiagnosticoConexion(QWidget* parent = nullptr);

  QString CadenaConexion;

  // Clears the lines and runs every test (also on the first showing).
  void EjecutarDiagnostico();
  void ReiniciarPruebas();

  const QList<DiagnosticoConexion::Prueba>& Resultados() const { return resultados_; }
  QLabel* lblResultado(int numero) const { return lblResultado_[numero]; }
  QLabel* lblCampo(int numero) const { return lblCampo_[numero]; }
  QPushButton* bReintentar() const { return bReintentar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  void TiempoEsperaMs(int ms) { tiempoMs_ = ms; }
  // A run whose database test passes closes the window by itself
  // (accepted) after this many milliseconds, saying so.
  void EsperaCierreMs(int ms) { esperaCierreMs_ = ms; }
  static QString TextoContinua() {
    return QStringLiteral("El servidor responde: el programa continúa con el inicio de sesión.");
  }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void MostrarResultadoPrueba(const DiagnosticoConexion::Prueba& p);

  QLabel* lblResultado_[4];
  QLabel* lblCampo_[4];
  QLabel* lblServidor_;
  QPushButton* bReintentar_;
  QPushButton* bCancelar_;
  QList<DiagnosticoConexion::Prueba> resultados_;
  bool enCurso_ = false;
  bool mostrado_ = false;
  int tiempoMs_ = 3000;
  int esperaCierreMs_ = 1500;
};
