#pragma once
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "ordenes/IHistoriaPaciente.h"

class EntornoClinica;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;
class clsDB;
class frmPaciente;

// Settles which clinical history a service belongs to: one of the
// customer's patients (or a new one through the patient card), one of the
// patient's open histories, a new number (taken over from the patient that
// holds it open, when the user says so) or none for now; it also closes the
// patient's open histories. The dialog hides itself; whoever opened it
// reads RespuestaOK and Historia and deletes it.
class frmNuevaHistoria : public QDialog {
  Q_OBJECT

 public:
  using Historia_t = IHistoriaPaciente::Historia;

  explicit frmNuevaHistoria(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr, QWidget* parent = nullptr);
  ~frmNuevaHistoria() override;

  void Historia(const Historia_t& h);
  const Historia_t& Historia() const { return historia_; }
  void PuedeCambiarPacienteSiExiste(bool v);
  bool CargadoOK() const { return cargadoOK_; }
  bool RespuestaOK = false;

  void VentanaPacientes();
  QString HistoriaExistenteSeleccionada() const;
  bool Verificar(bool OmitirCreacion, bool ForzarCreacion);
  // The number box normalised in place; empty when no number was given or
  // when it is out of range (fueraDeRango set).
  QString NormalizarNumeroHistoria(bool* fueraDeRango = nullptr);
  bool CrearHistoria();
  void LlenarPacientes(const QString& idCliente, const QString& idPaciente);
  void LlenarHistorias(const QString& idCliente, const QString& idPaciente, const QString& preseleccion);
  void MostrarUltimaHistoria();
  void FocoInicial();
  // The number of histories listed.
  int HistoriasListadas() const;

  void bGuardar_Click();
  void bCancelar_Click();
  void cmdNoGenerarHistoria_Click();
  void bCerrarHistoriaActiva_Click();

  // How the patient card is shown (modally by default); tests script it.
  std::function<void(frmPaciente&)> mostrarPaciente;
  // The options prompt (1 or 2, 0 when cancelled); tests script it.
  std::function<qint32(const QString& titulo, const QString& opcion1, const QString& opcion2)> promptOpciones;
  // A balloon over a box; tests record it.
  std::function<void(QWidget* campo, const QString& titulo, const QString& texto)> avisoCampo;

  QLineEdit* txtNombreCliente() const { return nombreCliente_; }
  QLabel* lblPaciente() const { return lblPaciente_; }
  QComboBox* cmbPaciente() const { return paciente_; }
  QToolButton* bAbrirPaciente() const { return abrirPaciente_; }
  QTreeWidget* lvHistorias() const { return historias_; }
  QWidget* pbNuevaHistoria() const { return panelNueva_; }
  QLineEdit* txtNuevaHistoria() const { return numero_; }
  QLabel* lblUltimaHistoria() const { return ultima_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* cmdNoGenerarHistoria() const { return tercero_; }
  QPushButton* bCerrarHistoriaActiva() const { return cerrar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void cargarHistoria();
  void actualizarTercerBoton();
  void aviso(QWidget* campo, const QString& titulo, const QString& texto);

  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  Historia_t historia_;
  bool cargadoOK_ = false;
  bool activado_ = false;
  // Only open histories are listed.
  bool soloAbiertas_ = true;
  bool llenando_ = false;
  QLineEdit* nombreCliente_ = nullptr;
  QLabel* lblPaciente_ = nullptr;
  QComboBox* paciente_ = nullptr;
  QToolButton* abrirPaciente_ = nullptr;
  QTreeWidget* historias_ = nullptr;
  QWidget* panelNueva_ = nullptr;
  QLineEdit* numero_ = nullptr;
  QLabel* ultima_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* tercero_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
