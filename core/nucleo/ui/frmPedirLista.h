#pragma once
#include <QDialog>

class ModeloPedirLista;
class QLabel;
class QListWidget;
class QPushButton;

// The small pick-one list: the texts of a query's rows, the prompt above
// them, Aceptar and Cancelar. It only presents the list it is given and
// writes the chosen row back into it on acceptance; accepting needs no
// check (any selection, even none, is accepted). With Cancelar disabled
// Esc does nothing and the close box accepts the current row.
class frmPedirLista : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 37022;
  static constexpr int kCadenaAceptar = 101;
  static constexpr int kCadenaCancelar = 102;

  // The list must outlive the window.
  explicit frmPedirLista(ModeloPedirLista& lista, QWidget* parent = nullptr);

  // An empty caption keeps "Seleccionar Categoría".
  void Caption(const QString& caption);
  void Prompt(const QString& texto);
  void PermitirCancelar(bool permitir);
  // Larger text and buttons for finger use.
  void ActivarTouch();
  bool SeCancelo() const { return seCancelo_; }

  QListWidget* liValores() const { return liValores_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QLabel* lblPrompt() const { return lblPrompt_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void aceptar();
  void cancelar();

  ModeloPedirLista& lista_;
  bool seCancelo_ = false;
  bool terminando_ = false;
  QLabel* lblPrompt_ = nullptr;
  QListWidget* liValores_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
