#pragma once
#include <QDate>
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Seguimiento de Servicios": the departments of the initial and of the
// control services, the days of absence and the history filter of the
// patient follow-up report. The dialog writes no SQL; its opener reads the
// answers.
class frmQrySeguimientoServicios : public QDialog {
  Q_OBJECT
 public:
  struct Respuesta {
    QString departamentoInicial;
    QString departamentoSeguimiento;
    QString descriptor;
    // The day of the cut-off, without a time.
    QDate fechaCorte;
    bool soloHistoriaActiva = true;
  };

  // departamentos: the codes of the service departments, as
  // SeguimientoServicios::ConsultaDepartamentos lists them.
  explicit frmQrySeguimientoServicios(const QStringList& departamentos, const QDate& hoy, QWidget* padre = nullptr);

  // Modal. True with the answers when accepted; false (untouched) when
  // cancelled, and without any window in an unattended run (logged).
  static bool Pedir(const QStringList& departamentos, const QDate& hoy, Respuesta& respuesta,
                    QWidget* padre = nullptr);

  bool Aceptado() const { return aceptado_; }
  Respuesta Respuestas() const;

  QComboBox* CmbDepartamento(int i) const { return cmb_[i]; }
  QLineEdit* TxtDias() const { return txtDias_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Validar();

  QComboBox* cmb_[3] = {};
  QLineEdit* txtDias_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* command1_ = nullptr;
  QDate hoy_;
  bool aceptado_ = false;
};
