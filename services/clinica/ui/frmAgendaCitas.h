#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "clinica/CitaAgenda.h"

class AgendaCitas;
class EntornoAtencion;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QTreeWidget;
class clsDB;
class frmCita;

// "Agenda de Citas": the company's appointments of the day chosen in the
// calendar (at first the server's today), every specialist's, in the order
// they start. From it the clinic books a new appointment, moves the chosen
// one to another day or hour and cancels it; one the reception has already
// registered, or settled, stays as it is.
class frmAgendaCitas : public QDialog {
  Q_OBJECT

 public:
  enum Columna { cHora, cFin, cPaciente, cCliente, cActividad, cEspecialista, cEstado };
  static constexpr int kRolCita = Qt::UserRole;

  // Without a company, branch or clock given, the session's.
  explicit frmAgendaCitas(clsDB& db, std::shared_ptr<EntornoAtencion> entorno, QWidget* parent = nullptr,
                          const QString* compania = nullptr, const QString* sede = nullptr);
  ~frmAgendaCitas() override;

  QCalendarWidget* Calendario() const { return calendario_; }
  QTreeWidget* lvCitas() const { return lista_; }
  QLabel* lblCitas() const { return rotulo_; }
  QPushButton* bNueva() const { return nueva_; }
  QPushButton* bMover() const { return mover_; }
  QPushButton* bCancelarCita() const { return cancelar_; }
  QPushButton* bCerrar() const { return cerrar_; }

  void CargarCitas();
  void NuevaCita();
  void MoverCita();
  void CancelarCita();
  // The appointment of the selected row; 0 for none.
  qint32 CitaSeleccionada() const;

  // How the appointment dialog is shown (modally unless a test scripts it);
  // true when it was accepted.
  std::function<bool(frmCita&)> mostrarCita;
  // The server's time; the session's clock unless a test gives one.
  std::function<QDateTime()> ahora;

 private:
  bool mostrar(frmCita& f);
  void avisar(const QString& texto);
  bool confirmar(const QString& texto);

  clsDB& db_;
  std::shared_ptr<EntornoAtencion> entorno_;
  std::unique_ptr<AgendaCitas> agenda_;
  std::vector<CitaAgenda> citas_;
  QCalendarWidget* calendario_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* rotulo_ = nullptr;
  QPushButton* nueva_ = nullptr;
  QPushButton* mover_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
