#pragma once
#include <QString>

#include "opciones/ui/PaginaOpciones.h"

class FiltroCampos;
class QLineEdit;
class QPushButton;

// Page 6 "Servidor VelmoraCloud": address and port of the exchange server
// (database variables kept by basB2B), the connection test, and the cloud
// actions that the test shows when they apply.
class PaginaServidorCloud : public PaginaOpciones {
  Q_OBJECT
 public:
  static constexpr int kNumero = 6;
  // What the last test found.
  enum EstadoCloud : int { eSinProbar = 0, eSesionSinOrganizacion = 1, eSinHomologar = 2, eHomologado = 3 };

  explicit PaginaServidorCloud(QWidget* parent = nullptr);
  ~PaginaServidorCloud() override;

  int numeroPagina() const override { return kNumero; }
  void Cargar(const ContextoOpciones& c) override;
  bool Validar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  int estadoCloud() const { return estado_; }
  void MostrarAccionesCloud(int estado);

 private:
  void bProbarConexionVWEB_Click();
  void bCloudHomologarCompania_Click();
  void bCloudMontarHistorico_Click();
  void bCloudDescargarCorteInv_Click();
  bool esUsuarioDEF();
  QString producto() const;

  QLineEdit* txtServidorVWeb = nullptr;
  QLineEdit* txtPuertoVWeb = nullptr;
  QPushButton* bProbarConexionVWEB = nullptr;
  QPushButton* bCloudHomologarCompania = nullptr;
  QPushButton* bCloudMontarHistorico = nullptr;
  QPushButton* bCloudDescargarCorteInv = nullptr;
  FiltroCampos* filtro_ = nullptr;
  int estado_ = eSinProbar;
  bool cargada_ = false;
  QString servidorConocido_;
  qint32 puertoConocido_ = 0;
  ContextoOpciones contexto_;
};
