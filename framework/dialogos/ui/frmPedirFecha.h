#pragma once
#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class PictureBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TecladoTouch;

// The date prompt: a question picture, the prompt, a date picker and
// Aceptar / Cancelar. The caller sets the prompt and the starting date,
// shows it modally and reads the date and SeCancelo once it hides; the date
// is whatever the picker holds then, also after a cancel.
//
// The picker takes dates from 1 January 1601 to 31 December 9999; a date
// outside goes to the nearest end, and an invalid one leaves the picker as
// it was (today when the window is new).
class frmPedirFecha : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaAceptar = 101;
  static constexpr int kCadenaCancelar = 102;
  static constexpr int kImagenPregunta = 25001;
  // Twips per pixel of the window's design.
  static constexpr int kTwipsPorPixel = 15;

  explicit frmPedirFecha(QWidget* parent = nullptr);
  ~frmPedirFecha() override;

  static QDate FechaMinima() { return QDate(1601, 1, 1); }
  static QDate FechaMaxima() { return QDate(9999, 12, 31); }

  // The prompt above the picker; the controls below move with its height.
  void SetPrompt(const QString& texto);
  void EstablecerFecha(const QDate& fecha);
  QDate Fecha() const;
  // Whether the chosen date is accepted: always.
  bool Verificar() const { return true; }
  // The touch layout: the buttons keep their place and no keyboard shows.
  void PrepararTouch() {}
  bool SeCancelo() const { return seCancelo_; }

  QLabel* lblPrompt() const { return lblPrompt_; }
  QDateEdit* DTPicker1() const { return picker_; }
  QLabel* Label1() const { return lblFecha_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void aceptar();
  void disponer();

  PictureBox* pb_ = nullptr;
  QLabel* lblPrompt_ = nullptr;
  QDateEdit* picker_ = nullptr;
  QLabel* lblFecha_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  std::unique_ptr<TecladoTouch> teclado_;
  bool seCancelo_ = false;
};
