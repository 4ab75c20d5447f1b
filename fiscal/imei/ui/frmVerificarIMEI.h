#pragma once
#include <QDialog>
#include <memory>

class ConsultaIMEI;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Verificación de IMEI": a phone's IMEI, the country, and the registry's
// verdict (red for a reported phone). Venezuela is listed but has no
// registry yet. The check runs by itself once when the window first shows
// with an IMEI in it. Every way out only hides the window.
class frmVerificarIMEI : public QDialog {
  Q_OBJECT

 public:
  explicit frmVerificarIMEI(std::shared_ptr<ConsultaIMEI> consulta, QWidget* parent = nullptr);
  ~frmVerificarIMEI() override;

  bool ConsultaRealizada() const { return consultaRealizada_; }
  bool Positivo() const { return positivo_; }
  // "CO" picks Colombia; any other code Venezuela.
  void CodigoPais(const QString& codigo);

  QLineEdit* Text1() const { return text1_; }
  QComboBox* cmbPais() const { return pais_; }
  QLabel* lResultado() const { return resultado_; }
  QPushButton* bVerificar() const { return verificar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void Verificar();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void mostrar(const QString& texto, const QColor& color);

  std::shared_ptr<ConsultaIMEI> consulta_;
  QLineEdit* text1_ = nullptr;
  QComboBox* pais_ = nullptr;
  QLabel* resultado_ = nullptr;
  QPushButton* verificar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  bool consultaRealizada_ = false;
  bool positivo_ = false;
  bool activada_ = false;
};
