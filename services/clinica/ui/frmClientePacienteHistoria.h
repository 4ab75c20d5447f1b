#pragma once
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "clinica/CamposFichaClinica.h"
#include "clinica/FichaClinica.h"

class EntornoClinica;
class FiltroCampos;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class clsDB;

// The clinical record of one patient: personal data and insurance, family
// and personal history, the examinations, diagnosis and plan, and the
// patient's initial and final dental charts chosen among the chart's
// versions. Whoever opens it calls CargarForm and shows it only when that
// succeeded. A save writes the whole record or nothing; a birth date the
// patient has not given stays empty until the user sets one.
class frmClientePacienteHistoria : public QDialog {
  Q_OBJECT

 public:
  // The right that opens the window.
  static constexpr qint32 kPermiso = 26179;
  // Pages of the tab control, in order.
  enum Pagina : int { Generales = 0, HistoriaFamiliar, HistoriaPersonal, ExamOral, OtrosExam, DiagPlan, Odontograma };
  static constexpr int kListas = 15;

  explicit frmClientePacienteHistoria(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr,
                                      QWidget* parent = nullptr);
  ~frmClientePacienteHistoria() override;

  // Keeps the keys and loads the record; false (told) when it could not be read.
  bool CargarForm(const QString& idCliente, const QString& idPaciente);
  // Validates and saves the record; false when nothing was written.
  bool GuardarForm();
  // True once a save of this window succeeded.
  bool SeGuardo() const { return guardado_; }

  // The chart editor, as "&Abrir odontograma" opens it (the clinic's own by
  // default): the chart the editor held last, 0 for none.
  std::function<qint32(const QString& idCliente, const QString& idPaciente, qint32 codigo, QWidget* dueno)>
      abrirOdontograma;

  // The chosen charts, as the next save writes them (0 for none).
  qint32 OdontogramaInicial() const { return inicial_; }
  qint32 OdontogramaFinal() const { return final_; }
  // The picture of the version shown.
  const QImage& ImagenOdontograma() const { return imagen_; }

  // Controls, for the opener and tests.
  QTabWidget* TabControl1() const { return tab_; }
  QLineEdit* txtT(int i) const { return txtT_[static_cast<size_t>(i)]; }
  // 0 marital status, 1 user type, 2 to 13 the family answers, 14 sex.
  QComboBox* cmb(int i) const { return cmb_[static_cast<size_t>(i)]; }
  QCheckBox* chkFechaNacimiento() const { return conFecha_; }
  QDateEdit* dtFechaNacimiento() const { return fecha_; }
  QPushButton* bSiguiente(int i) const { return siguiente_[static_cast<size_t>(i)]; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bEmitir() const { return emitir_; }
  QPushButton* bCerrar() const { return cerrar_; }
  QPushButton* bOdontograma(int i) const { return odontograma_[static_cast<size_t>(i)]; }
  QRadioButton* rbOdontoGrama(int i) const { return opcion_[static_cast<size_t>(i)]; }
  QListWidget* liOdontograma() const { return versiones_; }
  QLabel* pbOdontograma() const { return imagenVista_; }

  void bSiguiente_Click(int pagina);
  void bGuardar_Click();
  void bEmitir_Click();
  void bAbrirOdontograma_Click();
  void bEstablecerOdontograma_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construir();
  QWidget* paginaGenerales();
  QWidget* paginaFamilia();
  QWidget* paginaPersonal();
  QWidget* paginaOral();
  QWidget* paginaOtros();
  QWidget* paginaDiagnostico();
  QWidget* paginaOdontograma();
  QWidget* botonSiguiente(int pagina);
  QLineEdit* texto(int i);
  QComboBox* lista(int i, const QStringList& entradas);
  void llenarListas();

  void mostrarFicha(const FichaClinica& f);
  FichaClinica leerFicha() const;
  bool validar();
  void avisar(const QString& texto, int estilo);

  // The chart page.
  void llenarVersiones();
  void mostrarEleccion();
  void mostrarImagen();
  void pintarImagen();
  qint32 versionElegida() const;

  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  FiltroCampos* filtro_ = nullptr;
  QString idCliente_;
  QString idPaciente_;
  qint32 inicial_ = 0;
  qint32 final_ = 0;
  bool guardado_ = false;
  QImage imagen_;

  QTabWidget* tab_ = nullptr;
  std::array<QLineEdit*, CamposFichaClinica::kTextos> txtT_{};
  std::array<QComboBox*, kListas> cmb_{};
  std::array<QLabel*, kListas> etiquetas_{};
  QCheckBox* conFecha_ = nullptr;
  QDateEdit* fecha_ = nullptr;
  std::array<QPushButton*, 6> siguiente_{};
  QPushButton* guardar_ = nullptr;
  QPushButton* emitir_ = nullptr;
  QPushButton* cerrar_ = nullptr;
  std::array<QPushButton*, 2> odontograma_{};
  std::array<QRadioButton*, 2> opcion_{};
  QListWidget* versiones_ = nullptr;
  QLabel* imagenVista_ = nullptr;
};
