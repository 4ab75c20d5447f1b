#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "clinica/CitaEsp.h"

class EntornoClinica;
class QCalendarWidget;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class clsDB;

// "Citas programadas": the appointments of the day chosen in the calendar
// (at first the server's today) for the company, only the staff member's
// own when the user is tied to one. A double click on an appointment opens
// the clinical history of its patient, for a user who holds kPermiso; a
// first-time visitor has none yet.
class frmCitasEsp : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint32 kPermiso = 26197;
  static constexpr int kRolCliente = Qt::UserRole + 10;
  static constexpr int kRolPaciente = Qt::UserRole + 11;

  // Without a company or a staff code given, the session's.
  explicit frmCitasEsp(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr, QWidget* parent = nullptr,
                       const QString* compania = nullptr, const QString* servidor = nullptr);
  ~frmCitasEsp() override;

  QCalendarWidget* Calendario() const { return calendario_; }
  QListWidget* lCitas() const { return lista_; }
  QPushButton* bCerrar() const { return cerrar_; }

  void CargarCitas();
  void lCitas_DblClick(QListWidgetItem* item);

  // How the clinical history opens (VentanasClinica::AbrirHistorialClinico
  // unless a test puts its own).
  std::function<void(const QString& idCliente, const QString& idPaciente, QWidget* dueno)> abrirHistorial;

 private:
  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  QString compania_;
  QString servidor_;
  QCalendarWidget* calendario_ = nullptr;
  QListWidget* lista_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
