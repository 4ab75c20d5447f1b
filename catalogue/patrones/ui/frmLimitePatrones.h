#pragma once
#include <QDialog>
#include <QString>

class clsDB;
class QLabel;
class QListWidget;
class QPushButton;

// The run of a pattern's cells an item uses: its first cell on the left,
// its last on the right, chosen independently (a first cell after the
// last is kept as chosen and read back swapped). Aceptar, Escape and the
// close box all end the dialog; the close box keeps the values passed in.
class frmLimitePatrones : public QDialog {
  Q_OBJECT
 public:
  explicit frmLimitePatrones(clsDB& db, QWidget* parent = nullptr);
  ~frmLimitePatrones() override;

  // False when the pattern has no master row.
  bool PrepararForm(const QString& idPatron, qint32 desde, qint32 hasta);
  // The chosen first and last cell; the values passed to PrepararForm
  // when the window was closed from its close box.
  qint32 li() const;
  qint32 LS() const;

  QListWidget* lTallasLI() const { return li_; }
  QListWidget* lTallasLS() const { return ls_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  static qint32 posicion(const QListWidget* l);

  clsDB& db_;
  QListWidget* li_ = nullptr;
  QListWidget* ls_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  qint32 desdeInicial_ = 0;
  qint32 hastaInicial_ = 0;
  bool cerrada_ = false;
};
