#pragma once
#include <QDialog>
#include <functional>

#include "clinica/CitaAgenda.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class clsDB;

// The appointment being booked ("Nueva Cita") or moved ("Mover Cita"): who
// comes (a patient chosen through the program's customer and patient
// choice, or a first-time visitor's name), the day, the hour and how long,
// the activity, the specialist and a note. Moving changes only the time.
// "&Guardar" accepts only an appointment that can be booked, and says what
// is missing otherwise.
class frmCita : public QDialog {
  Q_OBJECT

 public:
  enum class Modo { Nueva, Mover };
  static constexpr int kDuracionPredeterminada = 30;

  frmCita(clsDB& db, Modo modo, const CitaAgenda& cita, QWidget* parent = nullptr);

  // The appointment as the window holds it now.
  CitaAgenda Cita() const;

  // How the patient is chosen; true with both keys when one was.
  std::function<bool(QString& idCliente, QString& idPaciente, QWidget* dueno)> elegirPaciente;

  QPushButton* bElegirPaciente() const { return elegir_; }
  QCheckBox* chkPrimeraVez() const { return primeraVez_; }
  QLineEdit* txtNombrePrimeraVez() const { return nombre_; }
  QLabel* lblPaciente() const { return paciente_; }
  QDateEdit* dtFecha() const { return fecha_; }
  QTimeEdit* dtHora() const { return hora_; }
  QSpinBox* txtDuracion() const { return duracion_; }
  QComboBox* cmbActividad() const { return actividad_; }
  QComboBox* cmbEspecialista() const { return especialista_; }
  QLineEdit* txtNotas() const { return notas_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void ElegirPaciente();
  void Guardar();

 private:
  void llenar(QComboBox* combo, const QString& sql, const QString& ninguno, const QString& actual);
  void mostrarPaciente();

  clsDB& db_;
  Modo modo_;
  CitaAgenda cita_;
  QPushButton* elegir_ = nullptr;
  QCheckBox* primeraVez_ = nullptr;
  QLineEdit* nombre_ = nullptr;
  QLabel* paciente_ = nullptr;
  QDateEdit* fecha_ = nullptr;
  QTimeEdit* hora_ = nullptr;
  QSpinBox* duracion_ = nullptr;
  QComboBox* actividad_ = nullptr;
  QComboBox* especialista_ = nullptr;
  QLineEdit* notas_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
